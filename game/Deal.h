// Turning a stage board into the puzzle of a game: the classic deal of random draws, or a deal with exactly
// one solution graded by level, either from the stage's grid or from a random symmetry of it.
#pragma once

#include <cstdint>

#include "board/Board.h"
#include "storage/DealOptions.h"

// The classic deal: the generator seeded with nSeed, every cell given, then nHoles draws of a column and a
// row whose cell is emptied (a cell drawn twice is emptied once).
void DealClassic(CBoard& board, int nHoles, unsigned nSeed);

// The deal of a game at level 0..4 on a stage board. With bShuffle the grid first gets a random symmetry.
// PuzzleKind::Unique needs a complete solution; any other board gets the classic deal instead. The same
// board, level, options and seed give the same puzzle.
PuzzleKind DealPuzzle(CBoard& board, int nLevel, const DealOptions& options, std::uint32_t nSeed);

// (nLevel + 1) * 10: the classic deal's number of draws.
inline int ClassicHoleCount(int nLevel) {
    return (nLevel + 1) * 10;
}
