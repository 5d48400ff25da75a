// Exhaustive search: how many solutions a puzzle has (stopping early) and the first of them.
#pragma once

#include "solver/Grid.h"

namespace solver {

// 0, 1, or nLimit when there are at least nLimit solutions (nLimit >= 1). A puzzle whose givens already
// repeat a digit has none.
int CountSolutions(const Grid& puzzle, int nLimit = 2);

// The first solution in the search order, into solution; false when there is none.
bool Solve(const Grid& puzzle, Grid& solution);

// True when the puzzle has a solution in which cell nCell does not hold nDigit. Removing a given keeps a
// puzzle unique exactly when this is false for the removed digit.
bool HasSolutionWithout(const Grid& puzzle, int nCell, int nDigit);

}  // namespace solver
