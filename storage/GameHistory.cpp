// "History.txt": one game a line, appended under the settings' kind of lock and replaced whole.
#include "storage/GameHistory.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "platform/FileLock.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "storage/SavedGame.h"
#include "storage/SettingsFile.h"

namespace {

// Keeps the games as lines of eight fields separated by spaces, and turns them back into entries
// with a strict check of every value. Formatting and parsing must agree on field order and ranges,
// because one bad line makes ParseHistory refuse the whole text. An append takes the lock, reads
// the file again, adds its games, trims the oldest and replaces the file. A load reads without the
// lock and takes it only when the file looks broken, since setting it aside must not collide with
// another copy's append.
constexpr const char* kHeader =
    "; Pelumo: the games played, oldest first, one a line: date, time, stage (0: a puzzle made in the "
    "editor),\n"
    "; level (1-5), puzzle (0: the usual deal, 1: one solution), seconds, hints taken (0 or 1), finished or\n"
    "; stopped\n";

const char* EndWord(GameEnd end) {
    return end == GameEnd::Finished ? "finished" : "stopped";
}

// The whole text must be the number: from_chars takes no leading space or plus sign, and ptr ==
// end refuses "12x". An overflow shows in ec. value may already be changed when the answer is
// false.
bool ParseNumber(std::string_view text, int nMin, int nMax, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end && value >= nMin && value <= nMax;
}

// "YYYY-MM-DD" and "HH:MM:SS", with numbers a calendar can hold.
bool IsDateAndTime(std::string_view date, std::string_view time) {
    int n = 0;
    // Each size is tested before the indexing and the substr calls that rely on it, as && goes
    // from left to right. Second 60 is let through because a leap second can be printed so.
    return date.size() == 10 && date[4] == '-' && date[7] == '-' &&
           ParseNumber(date.substr(0, 4), 1970, 9999, n) && ParseNumber(date.substr(5, 2), 1, 12, n) &&
           ParseNumber(date.substr(8, 2), 1, 31, n) && time.size() == 8 && time[2] == ':' && time[5] == ':' &&
           ParseNumber(time.substr(0, 2), 0, 23, n) && ParseNumber(time.substr(3, 2), 0, 59, n) &&
           ParseNumber(time.substr(6, 2), 0, 60, n);
}

// Reads "2026-12-17 10:01:36 3 2 1 245 0 finished" as stage 3, nLevel 1, a Unique puzzle, 245
// seconds, no hint, finished. On false the entry may be partly filled, so the caller must drop it.
bool ParseLine(std::string_view line, SHistoryEntry& entry) {
    std::vector<std::string_view> fields;
    // Two spaces in a row give an empty field, which the checks below refuse; a single space at
    // the end of the line adds none.
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    if (fields.size() != 8 || !IsDateAndTime(fields[0], fields[1])) return false;
    int nLevel = 0, nKind = 0, nHelped = 0;
    if (!ParseNumber(fields[2], 0, 10, entry.nStage) || !ParseNumber(fields[3], 1, 5, nLevel) ||
        !ParseNumber(fields[4], 0, 1, nKind) || !ParseNumber(fields[5], 0, 0x7FFFFFFF, entry.nSeconds) ||
        !ParseNumber(fields[6], 0, 1, nHelped))
        return false;
    if (fields[7] != EndWord(GameEnd::Finished) && fields[7] != EndWord(GameEnd::Stopped)) return false;
    entry.strWhen = std::string(fields[0]) + " " + std::string(fields[1]);
    // The file counts levels from 1 and the entry from 0; FormatHistoryLine adds the 1 back.
    entry.nLevel = nLevel - 1;
    entry.kind = static_cast<PuzzleKind>(nKind);
    entry.bHelped = nHelped == 1;
    entry.end = fields[7] == EndWord(GameEnd::Finished) ? GameEnd::Finished : GameEnd::Stopped;
    return true;
}

// Reads the file under the lock the caller holds: a broken one goes aside, and reads as no games.
bool ReadForUpdate(const std::string& path, std::vector<SHistoryEntry>& entries, SHistoryOutcome& outcome) {
    switch (ReadHistoryFile(path, entries, outcome.error)) {
        // A missing file counts as read: entries is empty then, and an append goes on to create
        // the file.
        case HistoryRead::Ok:
        case HistoryRead::Missing:
            return true;
        case HistoryRead::Unreadable:
            return false;
        case HistoryRead::Malformed:
            break;
    }
    // Never deleted, never written over: a file that cannot be moved aside stops the write.
    outcome.strSetAside = SetGameFileAside(path);
    if (outcome.strSetAside.empty()) {
        outcome.error = platform::GetLastFileError();
        // A false answer has to carry a reason, so None is turned into Other.
        if (outcome.error == platform::FileError::None) outcome.error = platform::FileError::Other;
        return false;
    }
    entries.clear();
    return true;
}

}  // namespace

std::string HistoryFilePath() {
    const std::string settings = SettingsFilePath();
    return settings.substr(0, settings.rfind('/') + 1) + "History.txt";
}

std::string HistoryTime(std::time_t when) {
    // A clock set before 1970 or past 9999 still gives a line that reads back.
    std::tm local{};
    // tm_year counts from 1900, so 70 is 1970 and 8099 is 9999, the same years IsDateAndTime
    // accepts. A year outside them would make ParseHistory refuse the whole file later.
    if (::localtime_r(&when, &local) == nullptr || local.tm_year < 70 || local.tm_year > 9999 - 1900)
        return "1970-01-01 00:00:00";
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string FormatHistoryLine(const SHistoryEntry& entry) {
    std::string line = entry.strWhen;
    // The order here is the one ParseLine expects in fields 2 to 6; strWhen has already supplied
    // fields 0 and 1 with the space inside it.
    for (const int n : {entry.nStage, entry.nLevel + 1, static_cast<int>(entry.kind), entry.nSeconds,
                        entry.bHelped ? 1 : 0}) {
        line += ' ';
        line += std::to_string(n);
    }
    line += ' ';
    line += EndWord(entry.end);
    return line;
}

std::string FormatHistory(const std::vector<SHistoryEntry>& entries) {
    std::string text = kHeader;
    for (const SHistoryEntry& entry : entries) {
        text += FormatHistoryLine(entry);
        text += '\n';
    }
    return text;
}

bool ParseHistory(const std::string& text, std::vector<SHistoryEntry>& entries) {
    entries.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The last line may lack its newline. Then end is npos, and end + 1 would wrap to 0,
        // remove nothing and loop forever, so the rest is dropped instead.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Lines ending in "\r\n" are accepted too; a '\r' left on would spoil the last field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        SHistoryEntry entry;
        if (!ParseLine(line, entry)) {
            entries.clear();
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

HistoryRead ReadHistoryFile(const std::string& path, std::vector<SHistoryEntry>& entries,
                            platform::FileError& error) {
    // Emptied before the read, so a missing or unreadable file leaves no games from an earlier
    // call.
    entries.clear();
    std::string text;
    switch (platform::ReadWholeFile(path, text)) {
        case platform::ReadResult::Missing:
            return HistoryRead::Missing;
        case platform::ReadResult::Failed:
            error = platform::GetLastFileError();
            // A folder, a device or a huge file is no history the game can ever read: it is broken.
            return error == platform::FileError::NotRegular || error == platform::FileError::TooLarge
                       ? HistoryRead::Malformed
                       : HistoryRead::Unreadable;
        case platform::ReadResult::Ok:
            break;
    }
    return ParseHistory(text, entries) ? HistoryRead::Ok : HistoryRead::Malformed;
}

bool AppendHistory(const std::string& path, const std::vector<SHistoryEntry>& entries,
                   SHistoryOutcome& outcome, const std::function<bool()>& giveUp) {
    outcome = {};
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!folder.empty() && !platform::CreateDirectories(folder)) {
        outcome.error = platform::GetLastFileError();
        return false;
    }
    // The lock is held until the function returns, over both the read and the replace. Without
    // that, two copies could read the same list, and the later replace would lose the other's
    // games.
    platform::CFileLock lock(path, platform::kLockWait, giveUp);
    if (!lock.IsLocked()) {
        outcome.error = platform::GetLastFileError();
        return false;
    }
    std::vector<SHistoryEntry> all;
    if (!ReadForUpdate(path, all, outcome)) return false;
    all.insert(all.end(), entries.begin(), entries.end());
    // With 998 games in the file and 5 added, all has 1003 and the first 3 go. The size test also
    // keeps the subtraction from reaching before the start of a shorter list.
    if (all.size() > kMaxHistoryEntries)
        all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
    if (!platform::ReplaceFile(path, FormatHistory(all))) {
        outcome.error = platform::GetLastFileError();
        return false;
    }
    return true;
}

bool LoadHistory(const std::string& path, std::vector<SHistoryEntry>& entries, SHistoryOutcome& outcome) {
    outcome = {};
    switch (ReadHistoryFile(path, entries, outcome.error)) {
        case HistoryRead::Ok:
        case HistoryRead::Missing:
            return true;
        case HistoryRead::Unreadable:
            return false;
        case HistoryRead::Malformed:
            break;
    }
    // Another copy may be replacing the file right now: it is judged again under the lock.
    platform::CFileLock lock(path);
    if (!lock.IsLocked()) {
        outcome.error = platform::GetLastFileError();
        return false;
    }
    // If another copy has put a good file there meanwhile, this second read fills entries and
    // nothing is set aside.
    return ReadForUpdate(path, entries, outcome);
}
