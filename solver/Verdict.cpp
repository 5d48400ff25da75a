// The editor's verdict on a puzzle.
#include "solver/Verdict.h"

#include "solver/Grader.h"
#include "solver/Solver.h"

namespace solver {

std::string DescribeSolutions(const Grid& puzzle) {
    const int count = CountSolutions(puzzle, 2);
    if (count == 0) return kNoSolution;
    if (count > 1) return kManySolutions;
    return std::string("解は一つです（難易度: ") + GradeName(Grade(puzzle)) + "）";
}

}  // namespace solver
