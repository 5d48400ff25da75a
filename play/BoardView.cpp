// The view as text, so that a failing test shows the board it saw.
#include "play/BoardView.h"

// Writes one state line, nine board rows and any hint sentence; marks, shading and links are left
// out, so unequal views can print alike.
std::string DescribeView(const CBoardView& view) {
    // Cursor coordinates print from 1: nCursorX 0 and nCursorY 8 give 1,9.
    std::string text = "mode " + std::to_string(view.nMode) + (view.bRunning ? ", running" : "") +
                       (view.bPaused ? ", paused" : "") + (view.bCompleted ? ", completed" : "") +
                       (view.bPencilMode ? ", pencil" : "") + ", " + std::to_string(view.nSeconds) +
                       " s, cursor " + std::to_string(view.nCursorX + 1) + "," +
                       std::to_string(view.nCursorY + 1) + "\n";
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const CCellView& cell = view.Cell(x, y);
            const char digit = cell.nDigit == 0 ? '.' : static_cast<char>('0' + cell.nDigit);
            // Four characters per cell keep columns aligned; without std::string, literal plus
            // char would be pointer arithmetic.
            text += cell.bGiven ? std::string("[") + digit + "]" : std::string(" ") + digit + " ";
            text += cell.bConflict ? "*" : " ";
        }
        text += "\n";
    }
    if (!view.strHint.empty()) text += view.strHint + "\n";
    return text;
}

void PrintTo(const CBoardView& view, std::ostream* os) {
    *os << "\n" << DescribeView(view);
}
