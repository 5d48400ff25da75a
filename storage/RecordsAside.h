// Best times that could not reach "Setting.ini" because another copy of the game held its lock: each copy
// keeps them in a file of its own beside it ("UnsavedRecords-<process id>.ini"), written whole in one
// rename, until a save of any copy merges them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Best times by kind (0 "Score", 1 "UniqueScore") and level; 0 is no record.
struct SAsideTimes {
    int best[2][5] = {};
};

struct SAsideFile {
    std::string strPath;
    pid_t pid = 0;  // the copy that wrote it
    SAsideTimes times;
};

// This copy's file beside the settings file at `settingsPath`.
std::string AsideRecordsPath(const std::string& settingsPath);

// Adds `times` to this copy's file (the better time of each level, by BetterBest, wins over what the file
// holds). false, with the file as it was, when it could not be written.
bool KeepRecordsAside(const std::string& settingsPath, const SAsideTimes& times);

// Every copy's file beside the settings file that could be read.
std::vector<SAsideFile> ReadAsideRecords(const std::string& settingsPath);

// After a save that merged `files`: removes those of this copy and of copies no longer running. A running
// copy's file stays for that copy to remove (it may be writing it again).
void RemoveMergedAsideRecords(const std::vector<SAsideFile>& files);
