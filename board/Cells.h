// Positions on the 9 x 9 board shared by the board's classes and the layers above: whether (x, y) lies on the
// board, and a cell's place in an array of the 81 cells kept row by row.
#pragma once

inline constexpr int kBoardCells = 81;

constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < 9 && y >= 0 && y < 9;
}

// Row by row: (0, 0) is 0, (8, 0) is 8, (0, 1) is 9.
constexpr int BoardIndex(int x, int y) {
    return y * 9 + x;
}
