// Any board: the first 81 bytes, '1'..'9' a given and every other byte an empty cell. The count agrees with a
// plain backtracking count (whenever that one finishes within its step budget), the first solution obeys the
// rules and keeps the givens, and a board with one solution has no solution without any of its digits.
#include <cstdint>
#include <cstring>

#include "FuzzFiles.h"
#include "solver/Solver.h"

namespace {

using solver::Grid;

// Counts up to two solutions by trying each digit in the open cell with the fewest, checking the rules
// directly; -1 when the budget of steps runs out first.
class Reference {
public:
    int Count(Grid& grid) {
        if (!solver::HasNoRepeats(grid)) return 0;
        Step(grid);
        return m_nSteps > kBudget ? -1 : m_nFound;
    }

    Grid first{};

private:
    static constexpr long kBudget = 20000;

    static bool Allowed(const Grid& grid, int c, int d) {
        const int y = c / 9, x = c % 9, by = y / 3 * 3, bx = x / 3 * 3;
        for (int i = 0; i < 9; ++i)
            if (grid[y * 9 + i] == d || grid[i * 9 + x] == d || grid[(by + i / 3) * 9 + bx + i % 3] == d)
                return false;
        return true;
    }

    void Step(Grid& grid) {
        if (m_nFound >= 2 || ++m_nSteps > kBudget) return;
        int best = -1, bestCount = 10;
        for (int c = 0; c < 81 && bestCount > 1; ++c) {
            if (grid[c] != 0) continue;
            int n = 0;
            for (int d = 1; d <= 9; ++d) n += Allowed(grid, c, d);
            if (n < bestCount) best = c, bestCount = n;
        }
        if (best < 0) {
            if (m_nFound++ == 0) first = grid;
            return;
        }
        for (int d = 1; d <= 9; ++d) {
            if (!Allowed(grid, best, d)) continue;
            grid[best] = static_cast<std::uint8_t>(d);
            Step(grid);
            grid[best] = 0;
        }
    }

    int m_nFound = 0;
    long m_nSteps = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Grid board{};
    for (std::size_t c = 0; c < size && c < 81; ++c)
        if (data[c] >= '1' && data[c] <= '9') board[c] = static_cast<std::uint8_t>(data[c] - '0');

    const int count = solver::CountSolutions(board);
    FUZZ_CHECK(count >= 0 && count <= 2);
    Grid scratch = board;
    Reference reference;
    const int expected = reference.Count(scratch);
    if (expected >= 0) FUZZ_CHECK(count == expected);

    Grid solution{};
    FUZZ_CHECK(solver::Solve(board, solution) == (count > 0));
    if (count == 0) return 0;
    FUZZ_CHECK(solver::IsCompleteSolution(solution));
    for (int c = 0; c < 81; ++c) FUZZ_CHECK(board[c] == 0 || board[c] == solution[c]);
    if (count == 1) {
        if (expected == 1) FUZZ_CHECK(solution == reference.first);
        for (int c = 0; c < 81; ++c)
            if (board[c] == 0) FUZZ_CHECK(!solver::HasSolutionWithout(board, c, solution[c]));
    }
    return 0;
}
