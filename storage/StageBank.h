// The stage puzzles the game ships with, read from data/ beside the executable.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"

inline constexpr int kStageCount = 10;

// The file of stage `nStage`, 1 to kStageCount: "stage<n>.ini" in the folder data/ of the executable's.
std::string GetStagePath(int nStage);

// Loads every stage into its board of `bank` (stage n into bank[n - 1]). A file that cannot be read leaves
// its board as it was; their paths are answered, in stage order.
std::vector<std::string> LoadStageBank(CBoard (&bank)[kStageCount]);
