// The main window's size and place when it last closed, kept as "WindowLeft", "WindowTop", "WindowWidth" and
// "WindowHeight" in section "Option" of "Setting.ini", so that it opens there again.
#pragma once

#include <optional>

#include "storage/SettingsFile.h"

struct WindowPlace {
    int left = 0;  // the window's top-left corner on the desktop, and its inside's size, in pixels
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// The place kept; none when a key is missing or no number, a size is not above 0, or the file could not be
// read.
std::optional<WindowPlace> LoadWindowPlace();

// Keeps the place, writing the file only when it changes. false when the file could not be written.
bool SaveWindowPlace(const WindowPlace& place, SFileFailure& failure);
