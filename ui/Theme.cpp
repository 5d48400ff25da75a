// The two sets of board colours and the dark window palette.
#include "ui/Theme.h"

namespace {

// 0xRRGGBB, as colours are usually written, to 0x00BBGGRR.
constexpr COLORREF Rgb(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

constexpr CBoardColours kLight{
    .background = 0x00FAFAFA,
    .cellFrame = 0x00262626,
    .cursorFrame = 0x000000CC,
    .conflictFrame = 0x00CC000C,
    .givenDigit = 0x000000CC,
    .userDigit = 0x00262626,
    .mark = 0x00505050,  // dark enough to read at their size, lighter than the digits
    .struckMark = 0x000000D0,
    .pencilOn = 0x0000A0F0,  // amber
    .pencilOnText = 0x00262626,
    .pencilOff = 0x00E0E0E0,
    .pencilOffText = 0x00808080,
    .cursorUnits = 0x00F4EAE2,  // a light blue-grey
    .sameDigit = 0x0096E4FC,    // a light amber, stronger than the shade
    .unitShade = 0x00FAEDDC,    // pale blue
    .basisShade = 0x00A8F0FF,   // pale yellow
    .targetShade = 0x00C0EEC0,  // pale green
    .wrongShade = 0x00C8C8FF,   // pale red
    .centreShade = 0x0090C8FF,  // pale orange
    .chainLine = 0x00AA2896,    // violet: dark on every shade, apart from the red and grey marks
    .hintBack = 0x00E8FCFF,
    .hintFrame = 0x0060B0D0,
    .titleBack = 0x00FFFFFF,
    .titleShadow = 0x00808080,
    .titleText = 0x00FF0000,
};

// The shades are dark tints of the light board's hues, each dark enough that the red of the givens and the
// struck candidates stays above 5.7:1 on it, and the grey of the marks above 5.9:1.
constexpr CBoardColours kDark{
    .background = Rgb(0x1C1D20),
    .cellFrame = Rgb(0x8C9098),
    .cursorFrame = Rgb(0xFF6B5E),
    .conflictFrame = Rgb(0x5AA9FF),
    .givenDigit = Rgb(0xFF9E94),
    .userDigit = Rgb(0xE8E8E8),
    .mark = Rgb(0xB8BCC4),
    .struckMark = Rgb(0xFF9E94),
    .pencilOn = Rgb(0xE8A317),
    .pencilOnText = Rgb(0x141414),
    .pencilOff = Rgb(0x3A3D42),
    .pencilOffText = Rgb(0xC8CCD2),
    .cursorUnits = Rgb(0x263445),
    .sameDigit = Rgb(0x45370A),
    .unitShade = Rgb(0x1B3556),
    .basisShade = Rgb(0x3D380B),
    .targetShade = Rgb(0x1A4023),
    .wrongShade = Rgb(0x5A1E24),
    .centreShade = Rgb(0x573110),
    .chainLine = Rgb(0xD27BFF),
    .hintBack = Rgb(0x2C2A1C),
    .hintFrame = Rgb(0x8C7A3C),
    .titleBack = Rgb(0x202124),
    .titleShadow = Rgb(0x000000),
    .titleText = Rgb(0x6FA8FF),
};

}  // namespace

const CBoardColours& LightColours() {
    return kLight;
}

const CBoardColours& DarkColours() {
    return kDark;
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette DarkWindowPalette() {
    // The buttons' colour and the window's; Qt derives the bevels from them.
    QPalette palette(QColor(0x3A, 0x3D, 0x42), QColor(0x2B, 0x2D, 0x31));
    const QColor text(0xE8, 0xE8, 0xE8), muted(0x80, 0x84, 0x8A);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x1C, 0x1D, 0x20));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x28, 0x2C));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6D, 0xB5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3A, 0x3D, 0x42));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    return palette;
}
