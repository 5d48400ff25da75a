// The main window's place within the screens.
#include "ui/WindowPlace.h"

#include <algorithm>

QRect PlaceWithinScreens(const QRect& kept, QSize least, const std::vector<QRect>& screens) {
    if (screens.empty()) return kept;
    // Stays the choice when nothing overlaps, since an area must exceed 0 to replace it.
    QRect screen = screens.front();
    long long most = 0;
    for (const QRect& s : screens) {
        const QRect shared = s.intersected(kept);
        const long long area =
            shared.isEmpty() ? 0 : static_cast<long long>(shared.width()) * shared.height();
        if (area > most) most = area, screen = s;
    }
    // The inner max keeps clamp's upper bound from falling below its lower one, which would be
    // undefined; on a screen smaller than `least`, `least` wins.
    const int width = std::clamp(kept.width(), least.width(), std::max(least.width(), screen.width()));
    const int height = std::clamp(kept.height(), least.height(), std::max(least.height(), screen.height()));
    // QRect's right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window 800
    // wide kept at 1500 moves to 1120.
    const int left =
        std::clamp(kept.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    const int top =
        std::clamp(kept.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
    return QRect(left, top, width, height);
}
