// The games played, one line each, in "History.txt" beside "Setting.ini": when, which stage, level and kind
// of puzzle, how long, whether a hint was taken, and whether the game was finished or stopped. Copies of the
// game append under one lock and each append replaces the file once, so a kill leaves the old or the new
// file; the file keeps the newest kMaxHistoryEntries games.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "storage/DealOptions.h"

enum class GameEnd { Finished, Stopped };

struct SHistoryEntry {
    std::string strWhen;  // local date and time, "2026-12-17 10:01:36"
    int nStage = 0;       // 1..10, or 0 for a puzzle made in the editor
    int nLevel = 0;       // 0..4
    PuzzleKind kind = PuzzleKind::Classic;
    int nSeconds = 0;
    bool bHelped = false;  // a hint was taken or a cell revealed
    GameEnd end = GameEnd::Finished;

    bool operator==(const SHistoryEntry&) const = default;
};

// The oldest games go once the file holds this many.
constexpr std::size_t kMaxHistoryEntries = 1000;

// The file in the folder of the settings file.
std::string HistoryFilePath();

// The calendar second `when` as SHistoryEntry::strWhen, in local time.
std::string HistoryTime(std::time_t when);

// One line, without its end.
std::string FormatHistoryLine(const SHistoryEntry& entry);
// The whole file: a comment naming the fields, then the games, oldest first.
std::string FormatHistory(const std::vector<SHistoryEntry>& entries);
// false, with `entries` empty, when any line is neither a comment, blank, nor a game with every value in
// range.
bool ParseHistory(const std::string& text, std::vector<SHistoryEntry>& entries);

enum class HistoryRead { Ok, Missing, Unreadable, Malformed };
HistoryRead ReadHistoryFile(const std::string& path, std::vector<SHistoryEntry>& entries,
                            platform::FileError& error);

// What an append or a load did besides reading: the name a broken file was set aside under, and why a write
// failed.
struct SHistoryOutcome {
    std::string strSetAside;  // "" when nothing was set aside
    platform::FileError error = platform::FileError::None;
};

// Under the lock other copies of the game take too: reads the file again, sets a broken one aside (as
// ".refused", never over another file) and starts a new one, adds `entries` at the end, drops the oldest
// games over the bound, and replaces the file once. false, with the file as it was, when it could not be read
// or written or the lock not be had (platform::kLockWait, or until `giveUp` answers true).
bool AppendHistory(const std::string& path, const std::vector<SHistoryEntry>& entries,
                   SHistoryOutcome& outcome, const std::function<bool()>& giveUp = {});

// Reads the file for showing it: a missing file is no game yet, a broken one is set aside under the lock and
// reads as empty. false when the file could not be read (outcome.error says why).
bool LoadHistory(const std::string& path, std::vector<SHistoryEntry>& entries, SHistoryOutcome& outcome);
