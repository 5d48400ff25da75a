// Grading steps through the logical engine (Logic.h) as a person would, easiest technique first; the grade is
// the hardest technique it needed. Deductions only ever narrow the board, so whatever order the steps of a
// grade come in, the same puzzles finish within it.
#include "solver/Grader.h"

#include <algorithm>

#include "solver/Logic.h"
#include "solver/Solver.h"

namespace solver {

int GradeByLogic(const Grid& puzzle, int nMaxGrade) {
    nMaxGrade = nMaxGrade < 1 ? 1 : nMaxGrade > 4 ? 4 : nMaxGrade;
    Candidates board(puzzle);
    if (board.Contradicts()) return 0;
    int nUsed = 1;
    // A puzzle without a solution is never solved: its steps run out.
    while (!board.IsSolved()) {
        const Step step = FindStepUnchecked(board, nMaxGrade);
        if (step.technique == Technique::None) return 0;
        nUsed = std::max(nUsed, GradeOf(step.technique));
        ApplyStep(board, step);
    }
    return nUsed;
}

int Grade(const Grid& puzzle, const std::atomic<bool>* pStop) {
    const int count = CountSolutions(puzzle, 2, pStop);
    if (count == kCancelled) return kCancelled;
    if (count != 1) return 0;
    const int nGrade = GradeByLogic(puzzle, 4);
    return nGrade != 0 ? nGrade : kMaxGrade;
}

int Rate(const Grid& puzzle, const std::atomic<bool>* pStop) {
    const int count = CountSolutions(puzzle, 2, pStop);
    if (count == kCancelled) return kCancelled;
    if (count != 1) return 0;
    Candidates board(puzzle);
    int nRating = 0;
    while (!board.IsSolved()) {
        const Step step = FindStepUnchecked(board, kMaxGrade, true);
        if (step.technique == Technique::None) return kBeyondLogic;
        nRating = std::max(nRating, RatingOf(step));
        ApplyStep(board, step);
    }
    return nRating;
}

}  // namespace solver
