// The files of best times kept aside, one per copy of the game.
#include "storage/RecordsAside.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>

#include "storage/ProfileFile.h"
#include "storage/RecordStore.h"
#include "storage/TextNumber.h"

namespace {

// Parks best times that could not be saved in a file beside the settings file, named after the
// process id. KeepRecordsAside writes this process's file, ReadAsideRecords gathers those of all
// processes in the folder, and RemoveMergedAsideRecords deletes them. The id parsed from the name
// travels along in SAsideFile and decides what may be deleted. Removal must wait until the
// gathered times have been saved.
constexpr const char* kPrefix = "UnsavedRecords-";
constexpr const char* kSuffix = ".ini";
constexpr const char* kSections[2] = {"Score", "UniqueScore"};

std::string FolderOf(const std::string& path) {
    // Without a '/', rfind gives npos, and adding 1 wraps to 0, which yields an empty folder.
    return path.substr(0, path.rfind('/') + 1);
}

// The process id in a name of an aside file, 0 for any other name.
pid_t PidOfName(const std::string& name) {
    const std::string prefix = kPrefix, suffix = kSuffix;
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    pid_t pid = 0;
    const auto [ptr, ec] = std::from_chars(first, last, pid);
    // The whole middle part must be a positive number: "UnsavedRecords-4711.ini" gives 4711, while
    // "47x" stops before last and gives 0.
    return ec == std::errc() && ptr == last && pid > 0 ? pid : 0;
}

std::string Key(int nLevel) {
    return "Score" + std::to_string(nLevel + 1);
}

}  // namespace

std::string AsideRecordsPath(const std::string& settingsPath) {
    return FolderOf(settingsPath) + kPrefix + std::to_string(::getpid()) + kSuffix;
}

bool KeepRecordsAside(const std::string& settingsPath, const SAsideTimes& times) {
    CProfileFile file(AsideRecordsPath(settingsPath));
    if (file.Snapshot() < 0) return false;
    std::string value;
    for (int nKind = 0; nKind < 2; ++nKind) {
        for (int nLevel = 0; nLevel < 5; ++nLevel) {
            const int kept = file.ReadValue(kSections[nKind], Key(nLevel), value) == 0 ? TextToInt(value) : 0;
            // Merged with what the file already holds, so a repeated call never replaces a better
            // time with a worse one.
            const int best = BetterBest(kept, times.best[nKind][nLevel]);
            // Levels without a record are not written. A failure returns before Commit, so the
            // file on disk stays as it was.
            if (best != 0 && file.WriteValue(kSections[nKind], Key(nLevel), std::to_string(best), 0) != 0)
                return false;
        }
    }
    return file.Commit() == 0;
}

std::vector<SAsideFile> ReadAsideRecords(const std::string& settingsPath) {
    std::vector<SAsideFile> files;
    const std::string folder = FolderOf(settingsPath);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                                  &::closedir);
    if (dir == nullptr) return files;
    while (const dirent* entry = ::readdir(dir.get())) {
        SAsideFile aside;
        aside.pid = PidOfName(entry->d_name);
        if (aside.pid == 0) continue;
        aside.strPath = folder + entry->d_name;
        CProfileFile file(aside.strPath);
        if (file.Snapshot() != 0) continue;  // gone meanwhile, or no file to read: left as it is
        std::string value;
        for (int nKind = 0; nKind < 2; ++nKind)
            for (int nLevel = 0; nLevel < 5; ++nLevel)
                if (file.ReadValue(kSections[nKind], Key(nLevel), value) == 0)
                    aside.times.best[nKind][nLevel] = TextToInt(value);
        files.push_back(aside);
    }
    return files;
}

void RemoveMergedAsideRecords(const std::vector<SAsideFile>& files) {
    for (const SAsideFile& aside : files) {
        const bool bOwn = aside.pid == ::getpid();
        // Signal 0 only tests whether the process exists. ESRCH alone counts as gone; a process
        // that may not be signalled gives EPERM and keeps its file.
        const bool bGone = !bOwn && ::kill(aside.pid, 0) != 0 && errno == ESRCH;
        // Another running copy's file stays, as it may have gained times since it was read. ENOENT
        // means it is already gone, which is the wanted result.
        if ((bOwn || bGone) && std::remove(aside.strPath.c_str()) != 0 && errno != ENOENT)
            std::fprintf(stderr, "pelumo: %s could not be removed\n", aside.strPath.c_str());
    }
}
