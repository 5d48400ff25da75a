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

// Loads the stage file at `path` into `board`. A stage is used only when it is a complete and valid grid: a
// file that is missing, refused or holds anything else empties the board and answers the reason (Missing,
// the read's reason, or BadStage); None when the stage is good.
platform::FileError LoadStage(const std::string& path, CBoard& board);

// Loads every stage into its board of `bank` (stage n into bank[n - 1]). Answers, in stage order, the files
// that could not be used with the reason; their boards are empty.
std::vector<std::pair<std::string, platform::FileError>> LoadStageBank(CBoard (&bank)[kStageCount]);
