// The stage puzzles the game ships with, read from data/ beside the executable.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "platform/FileError.h"

inline constexpr int kStageCount = 10;

// The file of stage `nStage`, 1 to kStageCount: "stage<n>.ini" in the folder data/ of the executable's.
std::string GetStagePath(int nStage);

// Loads every stage into its board of `bank` (stage n into bank[n - 1]). Answers, in stage order, the files
// that could not be read with the reason (Missing for a file that is not there). A missing file empties its
// board, as a missing puzzle file does; a refused one leaves its board as it was.
std::vector<std::pair<std::string, platform::FileError>> LoadStageBank(CBoard (&bank)[kStageCount]);
