// Reading the painted board back: cell rectangles, grabbed frames and the colours inside a cell.
#pragma once

#include <QImage>
#include <set>

#include "WindowFixture.h"

namespace pixels {

const QColor kBackground(250, 250, 250);
const QColor kGiven(204, 0, 0);
const QColor kDigit(38, 38, 38);
const QColor kMark(0x50, 0x50, 0x50);

inline QImage Grab(QWidget* widget) {
    QApplication::processEvents();
    return widget->grab().toImage();
}

// Colours found strictly inside the rectangle, away from its frame.
inline std::set<QRgb> Inside(const QImage& image, const CRect& rc) {
    std::set<QRgb> colours;
    for (int y = rc.top + 3; y < rc.bottom - 2; ++y)
        for (int x = rc.left + 3; x < rc.right - 2; ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

inline bool Shows(const QImage& image, const CRect& rc, const QColor& colour) {
    return Inside(image, rc).count(colour.rgb() & 0xFFFFFF) != 0;
}

// Some pixel inside lies within `tolerance` of the colour on every channel: small, smoothed text rarely hits
// its colour exactly.
inline bool ShowsNear(const QImage& image, const CRect& rc, const QColor& colour, int tolerance) {
    for (QRgb rgb : Inside(image, rc)) {
        const QColor c(rgb);
        if (std::abs(c.red() - colour.red()) <= tolerance &&
            std::abs(c.green() - colour.green()) <= tolerance &&
            std::abs(c.blue() - colour.blue()) <= tolerance)
            return true;
    }
    return false;
}

inline bool Blank(const QImage& image, const CRect& rc) {
    return Inside(image, rc) == std::set<QRgb>{kBackground.rgb() & 0xFFFFFF};
}

inline QPoint Centre(const CRect& rc) {
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

}  // namespace pixels
