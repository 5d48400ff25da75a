// Dealing puzzles with one solution.
#include "solver/Dealer.h"

#include <random>

#include "solver/Grader.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"

namespace solver {

namespace {

constexpr DealTarget kTargets[5] = {
    {40, 1, 1}, {46, 2, 2}, {50, 3, 3}, {54, 4, 4}, {81, 5, 5},
};

// Orders tried per deal before the hardest so far is taken.
constexpr int kAttempts = 8;

struct Candidate {
    Grid puzzle;
    int nBlanks;
    int nGrade;
};

Candidate Attempt(const Grid& solution, const DealTarget& target, std::mt19937& rng) {
    int order[81];
    for (int i = 0; i < 81; ++i) order[i] = i;
    for (int i = 80; i > 0; --i) {
        const int j = Draw(rng, i + 1);
        const int t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
    Candidate out{solution, 0, 0};
    for (int c : order) {
        if (out.nBlanks >= target.nBlanks) break;
        out.puzzle[c] = 0;
        const bool keep = target.nMaxGrade < kMaxGrade ? GradeByLogic(out.puzzle, target.nMaxGrade) != 0
                                                       : !HasSolutionWithout(out.puzzle, c, solution[c]);
        if (keep)
            ++out.nBlanks;
        else
            out.puzzle[c] = solution[c];
    }
    out.nGrade =
        target.nMaxGrade < kMaxGrade ? GradeByLogic(out.puzzle, target.nMaxGrade) : Grade(out.puzzle);
    return out;
}

bool Better(const Candidate& a, const Candidate& b) {
    if (a.nGrade != b.nGrade) return a.nGrade > b.nGrade;
    return a.nBlanks > b.nBlanks;
}

}  // namespace

DealTarget GetDealTarget(int nLevel) {
    return kTargets[nLevel < 0 ? 0 : nLevel > 4 ? 4 : nLevel];
}

Grid DealUnique(const Grid& solution, int nLevel, std::uint32_t nSeed) {
    const DealTarget target = GetDealTarget(nLevel);
    std::mt19937 rng(nSeed);
    Candidate best{solution, -1, -1};
    for (int i = 0; i < kAttempts; ++i) {
        Candidate next = Attempt(solution, target, rng);
        const bool reached =
            next.nGrade >= target.nWantGrade && (next.nBlanks >= target.nBlanks || target.nBlanks >= kCells);
        if (reached || Better(next, best)) best = next;
        if (reached) break;
    }
    return best.puzzle;
}

}  // namespace solver
