// How the program presents itself to the desktop: its name, its desktop entry, its language and fonts.
#pragma once

// Call once, right after the QApplication is made.
void SetUpDesktopApplication();
