// The board's digits as the solver's grid and back: the one place where the board and the solver meet.
#pragma once

#include "board/Board.h"
#include "solver/Grid.h"

// The digits of the board, row by row; marks and the cursor are left behind.
solver::Grid GridOf(const CBoard& board);

// Puts the grid's digits into the board; its marks and cursor stay.
void SetDigits(CBoard& board, const solver::Grid& grid);
