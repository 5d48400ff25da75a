// The editor's verdict on a puzzle.
#include "solver/Verdict.h"

#include "solver/Grader.h"
#include "solver/Solver.h"

namespace solver {

// Counts up to two solutions and grades only a puzzle with exactly one; a stop in either step
// comes out as kCancelled with grade 0.
Verdict JudgeSolutions(const Grid& puzzle, const std::atomic<bool>* pStop) {
    const int count = CountSolutions(puzzle, 2, pStop);
    if (count != 1) return {count, 0};
    const int grade = Grade(puzzle, pStop);
    return grade == kCancelled ? Verdict{kCancelled, 0} : Verdict{1, grade};
}

}  // namespace solver
