// The deals of a game.
#include "game/Deal.h"

#include <cstdlib>
#include <random>

#include "board/Cells.h"
#include "game/BoardGrid.h"
#include "solver/Dealer.h"
#include "solver/Shuffle.h"

void DealClassic(CBoard& board, int nHoles, unsigned nSeed) {
    std::srand(nSeed);
    board.MarkAllGiven();
    for (int i = 0; i < nHoles; ++i) {
        // The column is drawn before the row: swapping the two would turn the same seed into
        // another puzzle. At level 2 there are 30 draws, so at most 30 cells are emptied.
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
    // By now a shuffled grid is already on the board, so the classic deal that stands in here
    // starts from the shuffled digits too. The returned kind tells the caller which deal was made.
    if (options.kind != PuzzleKind::Unique || !solver::IsCompleteSolution(grid)) {
        DealClassic(board, ClassicHoleCount(nLevel), nSeed);
        return PuzzleKind::Classic;
    }
    const solver::Grid puzzle = solver::DealUnique(grid, nLevel, static_cast<std::uint32_t>(rng()));
    board.MarkAllGiven();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (puzzle[BoardIndex(x, y)] == 0) {
                // Only the holes are written, since the board already holds the digits of the grid
                // the puzzle was dealt from.
                board.SetDigit(x, y, 0);
                board.SetGiven(x, y, 0);
            }
    return PuzzleKind::Unique;
}
