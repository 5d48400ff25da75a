// Random minimal puzzles from the exhaustive solver.
#include "tools/MinimalPuzzles.h"

#include <random>

#include "solver/Shuffle.h"
#include "solver/Solver.h"

namespace {

// A complete grid: a random first row and up to a few random digits elsewhere that repeat nothing, filled in
// by the solver, then shuffled so that the solver's search order leaves no mark on it.
solver::Grid RandomSolution(std::mt19937& rng) {
    for (;;) {
        solver::Grid seed{};
        int order[9];
        solver::RandomOrder(order, 9, rng);
        for (int x = 0; x < 9; ++x) seed[x] = static_cast<std::uint8_t>(order[x] + 1);
        for (int i = 0; i < 8; ++i) {
            const int cell = 9 + solver::Draw(rng, 72);
            seed[cell] = static_cast<std::uint8_t>(1 + solver::Draw(rng, 9));
            if (!solver::HasNoRepeats(seed)) seed[cell] = 0;
        }
        solver::Grid solution{};
        if (solver::Solve(seed, solution)) return solver::Shuffle(solution, rng);
    }
}

}  // namespace

std::vector<solver::Grid> RandomMinimalPuzzles(int nCount, std::uint32_t nSeed) {
    std::mt19937 rng(nSeed);
    std::vector<solver::Grid> puzzles;
    for (int n = 0; n < nCount; ++n) {
        const solver::Grid solution = RandomSolution(rng);
        solver::Grid puzzle = solution;
        int order[81];
        solver::RandomOrder(order, 81, rng);
        // A given that cannot go now never can later: fewer givens only allow more solutions.
        for (int cell : order) {
            puzzle[cell] = 0;
            if (solver::HasSolutionWithout(puzzle, cell, solution[cell])) puzzle[cell] = solution[cell];
        }
        puzzles.push_back(puzzle);
    }
    return puzzles;
}
