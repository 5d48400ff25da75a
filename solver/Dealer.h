// Dealing puzzles with exactly one solution from a full solution grid, graded by level.
#pragma once

#include <cstdint>

#include "solver/Grid.h"

namespace solver {

// What a level asks of a deal: at least nBlanks empty cells (81: blank while the puzzle keeps one
// solution), a grade of at most nMaxGrade, and nWantGrade as the grade it tries to reach.
struct DealTarget {
    int nBlanks;
    int nMaxGrade;
    int nWantGrade;
};

// The target of level 0..4 (shown as Level1..Level5).
DealTarget GetDealTarget(int nLevel);

// Blanks the cells of a complete solution grid in an order drawn from nSeed while the puzzle keeps one
// solution and stays within the level's grade, up to the level's number of blanks. Among a few such orders
// it keeps the first that reaches the wanted grade, else the hardest. The same grid, level and seed give the
// same puzzle. The grid must be a complete solution.
Grid DealUnique(const Grid& solution, int nLevel, std::uint32_t nSeed);

}  // namespace solver
