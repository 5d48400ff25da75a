// Reading and replacing "Setting.ini" under the lock its writers share.
#include "storage/SettingsFile.h"

#include <sys/stat.h>

#include "platform/FileLock.h"
#include "platform/ModulePath.h"
#include "storage/ProfileFile.h"

namespace {

std::string BesideExecutable() {
    return GetModuleDirectory() + "Setting.ini";
}

// A file that is missing or empty holds no settings yet (an empty one is what a first save that crashed
// leaves behind).
bool HoldsNothing(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0);
}

bool Failed(SFileFailure& failure, const std::string& path, platform::FileError nError) {
    failure = {path, nError};
    return false;
}

}  // namespace

std::string SettingsFilePath() {
    const std::string beside = BesideExecutable();
    if (platform::IsWritableDirectory(GetModuleDirectory())) return beside;
    const std::string data = platform::UserDataDirectory();
    return data.empty() ? beside : data + "pelumo/Setting.ini";
}

bool ReadSettingsFile(const std::function<void(CProfileFile&)>& read, SFileFailure& failure) {
    std::string path = SettingsFilePath();
    if (path != BesideExecutable() && HoldsNothing(path)) path = BesideExecutable();
    CProfileFile file(path);
    if (file.Snapshot() < 0) return Failed(failure, path, file.GetLastError());
    read(file);
    return true;
}

bool UpdateSettingsFile(const std::function<bool(CProfileFile&)>& update, SFileFailure& failure) {
    const std::string path = SettingsFilePath();
    const std::string beside = BesideExecutable();
    if (path != beside) {
        const std::string folder = path.substr(0, path.rfind('/'));
        if (!platform::CreateDirectories(folder))
            return Failed(failure, folder, platform::GetLastFileError());
    }
    // Another copy of the game, or another save of this one, may write meanwhile: what it wrote is read
    // again under the lock.
    platform::CFileLock fileLock(path);
    if (!fileLock.IsLocked()) return Failed(failure, path, platform::GetLastFileError());
    CProfileFile file(path);
    int read = -1;
    if (path != beside && HoldsNothing(path)) read = file.SnapshotOf(beside);  // the shipped values, if any
    if (read < 0) read = file.Snapshot();
    if (read < 0 || !update(file) || file.Commit() != 0) {
        fileLock.Abandon();
        return Failed(failure, path, file.GetLastError());
    }
    fileLock.Abandon();  // a save that wrote nothing leaves no empty file of the lock behind
    return true;
}
