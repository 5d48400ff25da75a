// Boards and solver grids.
#include "game/BoardGrid.h"

#include "board/Cells.h"

// BoardIndex places cells here exactly as in SetDigits, so a grid taken from a board and put back
// returns each digit to its cell.
solver::Grid GridOf(const CBoard& board) {
    solver::Grid grid{};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) grid[BoardIndex(x, y)] = static_cast<std::uint8_t>(board.GetDigit(x, y));
    return grid;
}

void SetDigits(CBoard& board, const solver::Grid& grid) {
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board.SetDigit(x, y, grid[BoardIndex(x, y)]);
}
