// The player's files as the window sees them: the best times, the stage files, the options of 設定 and the
// puzzle files' folder. The window asks here, never the storage below.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "platform/FileError.h"
#include "storage/DealOptions.h"
#include "storage/SettingsFile.h"
#include "storage/WindowPlace.h"

namespace playerfiles {

inline constexpr int kStageCount = 10;

// The best time of a level (0..4) among the records of a kind of puzzle; 0 when there is none.
int GetBestTime(int nKind, int nLevel);
// Where the records are kept: beside the game, or in the player's data folder.
std::string GetRecordsPath();

// The file of stage 1..10.
std::string GetStagePath(int nStage);
// Reads the ten stage files into `bank`; answers those that could not be used, and why.
std::vector<std::pair<std::string, platform::FileError>> LoadStages(CBoard (&bank)[kStageCount]);

// The options of 設定; a file that cannot be read gives the defaults (the records' load tells of it).
DealOptions LoadOptions();
// Saves them without waiting for another copy's lock; false, with the reason in `failure`, when they could
// not be written.
bool SaveOptions(const DealOptions& options, SFileFailure& failure);

// The folder of the puzzle file last opened or saved, "" when none is kept; and keeping it, a convenience
// that goes without a word when it fails and never waits for another copy's lock.
std::string GetPuzzleFolder();
void KeepPuzzleFolder(const std::string& strFolder);

// The main window's size and place when it last closed, if kept; and keeping it, a convenience like the
// folder's: without a word when it fails, and without waiting for another copy's lock.
std::optional<WindowPlace> GetWindowPlace();
void KeepWindowPlace(const WindowPlace& place);

}  // namespace playerfiles
