// Exhaustive search: how many solutions a puzzle has (stopping early) and the first of them.
#pragma once

#include <atomic>

#include "solver/Grid.h"

namespace solver {

// What a count (or a grade) answers when it was stopped before it knew.
inline constexpr int kCancelled = -1;

// 0, 1, or nLimit when there are at least nLimit solutions (nLimit >= 1). A puzzle whose givens already
// repeat a digit has none. With pStop, kCancelled once *pStop is seen true: another thread may set it at any
// time, and it is read as the search starts and then every 1024 branch points (well under a millisecond).
int CountSolutions(const Grid& puzzle, int nLimit = 2, const std::atomic<bool>* pStop = nullptr);

// What a count cost the search: the answer as CountSolutions gives it and the number of branch points it
// visited, each candidate that it tried on its own when it probed counted as one, the measure by which
// benchmarks and fuzzing find the boards that are hardest for it. The count is kCancelled when it would have
// needed more than nMaxBranches.
struct CountCost {
    int nCount;
    long nBranches;
};
CountCost CountSolutionsCost(const Grid& puzzle, int nLimit = 2, long nMaxBranches = -1);

// The first solution in the search order, into solution; false when there is none.
bool Solve(const Grid& puzzle, Grid& solution);

// True when the puzzle has a solution in which cell nCell does not hold nDigit. Removing a given keeps a
// puzzle unique exactly when this is false for the removed digit.
bool HasSolutionWithout(const Grid& puzzle, int nCell, int nDigit);

}  // namespace solver
