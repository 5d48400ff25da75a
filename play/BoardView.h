// What the window shows of the game, as one value: every cell, the cursor, the mode and the time. Painting,
// assistive technology and tests read this and nothing else of the board.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The screen modes of the window; 2 is never used.
enum ScreenMode : int { kTitleMode = 0, kCreateMode = 1, kPlayMode = 3 };

// How a hint shades a cell.
enum HintShade : std::uint8_t {
    kNoShade = 0,
    kShadeUnit,    // a row, column or block the step rests on
    kShadeBasis,   // a cell the reasoning rests on
    kShadeTarget,  // the cell a digit goes into
    kShadeWrong,   // a digit or marks that contradict the solution
    kShadeCentre,  // the centre of a wing, from which its arms reach out
};

// The settings' highlights, behind a cell's frame and digit while no hint shows.
enum CellHighlight : std::uint8_t {
    kNoHighlight = 0,
    kHighlightUnit,   // in the cursor's row, column or block
    kHighlightDigit,  // holds the cursor's digit
};

struct CCellView {
    int nDigit = 0;            // the digit shown, 0 for none
    bool bGiven = false;       // shown as dealt with the puzzle (only with a digit)
    bool bConflict = false;    // framed as a repeat
    std::uint16_t wMarks = 0;  // pencil marks shown, bit d - 1 for digit d
    std::uint8_t nShade = kNoShade;
    std::uint16_t wStruck = 0;  // candidates the hint takes away, shown apart from the marks
    std::uint16_t wShown = 0;   // candidates the hint's sentence names, shown as marks are
    std::uint8_t nHighlight = kNoHighlight;

    bool operator==(const CCellView&) const = default;
};

// A link of the hint's chain, drawn as a line between two small candidate digits: solid when strong (one of
// the two is true), dashed when weak (not both are true). A group of cells stands by its cell nearest the
// other end.
struct CLinkView {
    std::uint8_t nFromCell = 0;
    std::uint8_t nFromDigit = 0;
    std::uint8_t nToCell = 0;
    std::uint8_t nToDigit = 0;
    bool bStrong = false;

    bool operator==(const CLinkView&) const = default;
};

struct CBoardView {
    int nMode = kTitleMode;
    bool bBoard = false;      // the board area is drawn (create and play mode)
    bool bRunning = false;    // a game runs
    bool bPaused = false;     // the board hides behind the pause: no cell, frame or cursor shows
    bool bCompleted = false;  // the last game's board, complete, stays on show
    bool bPencilMode = false;
    int nCursorX = 0;
    int nCursorY = 0;
    int nSeconds = 0;  // as the clock was last read
    std::array<CCellView, 81> cells{};
    std::string strHint;           // the hint's sentence beside the board; empty when no hint shows
    std::string strHintCells;      // for assistive technology: the hint's shaded cells by row and column
    std::vector<CLinkView> links;  // the hint's chain, in the order its sentence walks it

    const CCellView& Cell(int x, int y) const { return cells[y * 9 + x]; }
    bool IsCursor(int x, int y) const { return x == nCursorX && y == nCursorY; }
    bool operator==(const CBoardView&) const = default;
};

// The view as text, for test failures: nine rows of digits (given ones in brackets, '.' for none, '*' after a
// repeat) and the state around them.
std::string DescribeView(const CBoardView& view);
// GoogleTest prints a view with this.
void PrintTo(const CBoardView& view, std::ostream* os);
