// The editor's verdict on a puzzle.
#include "solver/Verdict.h"

#include "solver/Grader.h"
#include "solver/Solver.h"

namespace solver {

Verdict JudgeSolutions(const Grid& puzzle) {
    const int count = CountSolutions(puzzle, 2);
    return {count, count == 1 ? Grade(puzzle) : 0};
}

}  // namespace solver
