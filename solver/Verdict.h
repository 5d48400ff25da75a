// What the editor learns of a puzzle: whether it has no solution, several, or one, and then how hard it is.
#pragma once

#include <atomic>

#include "solver/Grid.h"

namespace solver {

struct Verdict {
    int nSolutions = 0;  // 0, 1, or 2 for two or more; kCancelled (Solver.h) when stopped
    int nGrade = 0;      // 1..5 (Grader.h) when there is one solution, otherwise 0
};

// A puzzle whose digits repeat has no solution. With pStop, nSolutions is kCancelled once *pStop is seen
// true.
Verdict JudgeSolutions(const Grid& puzzle, const std::atomic<bool>* pStop = nullptr);

}  // namespace solver
