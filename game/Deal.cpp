// The deals of a game.
#include "game/Deal.h"

#include <cstdlib>
#include <random>

#include "solver/Dealer.h"
#include "solver/Shuffle.h"

namespace {

solver::Grid GridOf(const CBoard& board) {
    solver::Grid grid{};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) grid[y * 9 + x] = static_cast<std::uint8_t>(board.GetDigit(x, y));
    return grid;
}

void SetDigits(CBoard& board, const solver::Grid& grid) {
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board.SetDigit(x, y, grid[y * 9 + x]);
}

}  // namespace

void DealClassic(CBoard& board, int nHoles, unsigned nSeed) {
    std::srand(nSeed);
    board.MarkAllGiven();
    for (int i = 0; i < nHoles; ++i) {
        const int x = std::rand() % CBoard::GetSize();
        const int y = std::rand() % CBoard::GetSize();
        board.SetDigit(x, y, 0);
        board.SetGiven(x, y, 0);
    }
}

PuzzleKind DealPuzzle(CBoard& board, int nLevel, const DealOptions& options, std::uint32_t nSeed) {
    solver::Grid grid = GridOf(board);
    std::mt19937 rng(nSeed);
    if (options.bShuffle) {
        grid = solver::Shuffle(grid, rng);
        SetDigits(board, grid);
    }
    if (options.kind != PuzzleKind::Unique || !solver::IsCompleteSolution(grid)) {
        DealClassic(board, ClassicHoleCount(nLevel), nSeed);
        return PuzzleKind::Classic;
    }
    const solver::Grid puzzle = solver::DealUnique(grid, nLevel, static_cast<std::uint32_t>(rng()));
    board.MarkAllGiven();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (puzzle[y * 9 + x] == 0) {
                board.SetDigit(x, y, 0);
                board.SetGiven(x, y, 0);
            }
    return PuzzleKind::Unique;
}
