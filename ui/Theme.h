// The board's colours, light or dark, and how the window tells a dark desktop from a light one.
#pragma once

#include <QColor>
#include <QPalette>

#include "ui/DcPainter.h"

// Every colour the board, the pencil sign, the hint's box and the title picture are painted in (0x00BBGGRR).
struct CBoardColours {
    COLORREF background;
    COLORREF cellFrame;
    COLORREF cursorFrame;
    COLORREF conflictFrame;
    COLORREF givenDigit;
    COLORREF userDigit;  // also the paused board's word and the hint's sentence
    COLORREF mark;
    COLORREF struckMark;  // candidates the hint takes away
    COLORREF pencilOn;
    COLORREF pencilOnText;
    COLORREF pencilOff;
    COLORREF pencilOffText;
    COLORREF cursorUnits;  // the cursor's row, column and block
    COLORREF sameDigit;    // the cells holding the cursor's digit
    COLORREF unitShade;    // the hint's shades
    COLORREF basisShade;
    COLORREF targetShade;
    COLORREF wrongShade;
    COLORREF centreShade;
    COLORREF chainLine;
    COLORREF hintBack;
    COLORREF hintFrame;
    COLORREF titleBack;
    COLORREF titleShadow;
    COLORREF titleText;
};

// The board as it always was: dark digits on a near-white board.
const CBoardColours& LightColours();
// Light digits on a near-black board, every pair of text and its background at least 4.5:1 apart in
// contrast, each shade still told from the others by its hue.
const CBoardColours& DarkColours();

// The desktop asks for dark windows: its window colour is darker than its text.
bool IsDarkPalette(const QPalette& palette);
// The window's palette on a light desktop when the player chose the dark board.
QPalette DarkWindowPalette();
