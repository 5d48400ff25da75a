// Dealing puzzles with one solution.
#include "solver/Dealer.h"

#include <algorithm>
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
// Swaps of a given and a blank cell per order, tried when an order falls short of the wanted grade. A deal
// whose orders all fall short (about one in five at level 4) tries 8 x 60 of them: the slowest deals.
constexpr int kClimbSteps = 60;
// From this grade on, grading a puzzle costs more than asking the search whether it has one solution.
constexpr int kCheckFirstGrade = 4;

struct Candidate {
    Grid puzzle;
    int nBlanks;
    int nGrade;
};

Candidate Attempt(const Grid& solution, const DealTarget& target, std::mt19937& rng) {
    int order[81];
    RandomOrder(order, 81, rng);
    Candidate out{solution, 0, 0};
    for (int c : order) {
        if (out.nBlanks >= target.nBlanks) break;
        out.puzzle[c] = 0;
        // Up to grade 3 grading is cheap and seldom fails. Beyond, the search says first, and at a fraction
        // of a grading's cost, whether the puzzle keeps one solution: logic never finishes a puzzle with two.
        bool keep;
        if (target.nMaxGrade == kMaxGrade)
            keep = !HasSolutionWithout(out.puzzle, c, solution[c]);
        else if (target.nMaxGrade >= kCheckFirstGrade)
            keep = !HasSolutionWithout(out.puzzle, c, solution[c]) &&
                   GradeByLogic(out.puzzle, target.nMaxGrade) != 0;
        else
            keep = GradeByLogic(out.puzzle, target.nMaxGrade) != 0;
        if (keep)
            ++out.nBlanks;
        else
            out.puzzle[c] = solution[c];
    }
    if (target.nMaxGrade == kMaxGrade) {
        out.nGrade = Grade(out.puzzle);
        return out;
    }
    // A walk among puzzles with as many blanks: a given and a blank cell swap places while the grade stays
    // within the level and does not fall, until the wanted grade is reached.
    out.nGrade = GradeByLogic(out.puzzle, target.nMaxGrade);
    int givens[81], blanks[81], nGivens = 0, nBlanks = 0;
    for (int c = 0; c < 81; ++c) {
        if (out.puzzle[c] != 0)
            givens[nGivens++] = c;
        else
            blanks[nBlanks++] = c;
    }
    for (int step = 0; step < kClimbSteps && out.nGrade < target.nWantGrade && nBlanks > 0; ++step) {
        int& given = givens[Draw(rng, nGivens)];
        int& blank = blanks[Draw(rng, nBlanks)];
        Grid trial = out.puzzle;
        trial[given] = 0;
        trial[blank] = solution[blank];
        // Most swaps leave a second solution (about seven in ten at level 4). Any other solution differs at
        // the freed cell: with its digit back, the puzzle holds out.puzzle's givens and more, and out.puzzle
        // has one solution.
        if (target.nMaxGrade >= kCheckFirstGrade && HasSolutionWithout(trial, given, solution[given]))
            continue;
        const int grade = GradeByLogic(trial, target.nMaxGrade);
        if (grade == 0 || grade < out.nGrade) continue;
        out.puzzle = trial;
        out.nGrade = grade;
        std::swap(given, blank);
    }
    return out;
}

// More blanks up to the target first (a target of 0: any number), then the higher grade.
bool Better(const Candidate& a, const Candidate& b, int nTargetBlanks) {
    const int blanksA = std::min(a.nBlanks, nTargetBlanks), blanksB = std::min(b.nBlanks, nTargetBlanks);
    if (blanksA != blanksB) return blanksA > blanksB;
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
        if (reached || Better(next, best, target.nBlanks < kCells ? target.nBlanks : 0)) best = next;
        if (reached) break;
    }
    return best.puzzle;
}

}  // namespace solver
