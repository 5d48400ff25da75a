// Reading and replacing "Setting.ini" under the lock its writers share.
#include "storage/SettingsFile.h"

#include <sys/stat.h>

#include "platform/FileLock.h"
#include "platform/ModulePath.h"
#include "storage/ProfileFile.h"

namespace {

thread_local bool t_bLockAttemptOnly = false;

// "" when the executable's folder cannot be found: a bare name would put the file in the working folder.
std::string BesideExecutable() {
    const std::string folder = GetModuleDirectory();
    return folder.empty() ? std::string() : folder + "Setting.ini";
}

std::string PerUser() {
    const std::string data = platform::UserDataDirectory();
    return data.empty() ? std::string() : data + "pelumo/Setting.ini";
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
    if (!beside.empty() && platform::IsWritableDirectory(GetModuleDirectory())) return beside;
    const std::string own = PerUser();
    return own.empty() ? beside : own;
}

std::string OtherSettingsFilePath() {
    const std::string path = SettingsFilePath();
    const std::string other = path == BesideExecutable() ? PerUser() : BesideExecutable();
    return other.empty() || other == path || HoldsNothing(other) ? std::string() : other;
}

bool ReadSettingsFile(const std::function<void(CProfileFile&)>& read, SFileFailure& failure) {
    std::string path = SettingsFilePath();
    // The shipped file only when there is one: a folder named by a path too long to open gives no file to
    // read, which is no failure.
    const std::string beside = BesideExecutable();
    if (path != beside && HoldsNothing(path) && !beside.empty() && !HoldsNothing(beside)) path = beside;
    if (path.empty()) return Failed(failure, path, platform::FileError::Missing);
    CProfileFile file(path);
    if (file.Snapshot() < 0) return Failed(failure, path, file.GetLastError());
    read(file);
    return true;
}

bool UpdateSettingsFile(const std::function<bool(CProfileFile&)>& update, SFileFailure& failure,
                        const std::function<bool()>& giveUp) {
    const std::string path = SettingsFilePath();
    const std::string beside = BesideExecutable();
    if (path.empty()) return Failed(failure, path, platform::FileError::Missing);
    if (path != beside) {
        const std::string folder = path.substr(0, path.rfind('/'));
        if (!platform::CreateDirectories(folder))
            return Failed(failure, folder, platform::GetLastFileError());
    }
    // Another copy of the game, or another save of this one, may write meanwhile: what it wrote is read
    // again under the lock. A copy that holds the lock for too long (stopped, or stuck on a slow disk) makes
    // this save fail rather than wait.
    platform::CFileLock fileLock(
        path, t_bLockAttemptOnly ? std::chrono::milliseconds(0) : platform::kLockWait, giveUp);
    if (!fileLock.IsLocked()) return Failed(failure, path, platform::GetLastFileError());
    CProfileFile file(path);
    int read = -1;
    if (path != beside && !beside.empty() && HoldsNothing(path))
        read = file.SnapshotOf(beside);  // the shipped values, if any
    if (read < 0) read = file.Snapshot();
    if (read < 0 || !update(file) || file.Commit() != 0) return Failed(failure, path, file.GetLastError());
    return true;
}

CSettingsLockAttempt::CSettingsLockAttempt() : m_bOuter(t_bLockAttemptOnly) {
    t_bLockAttemptOnly = true;
}

CSettingsLockAttempt::~CSettingsLockAttempt() {
    t_bLockAttemptOnly = m_bOuter;
}
