// Where the main window opens again: its kept size and place, brought within the screens it can show on.
#pragma once

#include <QRect>
#include <vector>

// The kept rectangle (the window's inside, in desktop pixels) moved and shrunk so that it lies wholly on one
// screen's available area: the screen it overlapped most, or the first when it lies off every screen. The
// size stays at least `least`.
QRect PlaceWithinScreens(const QRect& kept, QSize least, const std::vector<QRect>& screens);
