// An advisory lock that copies of the game take around a read, merge and replace of a file.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// How long a save waits for another copy of the game to let go of the lock.
inline constexpr std::chrono::milliseconds kLockWait{1500};

class CFileLock {
public:
    // Takes an exclusive flock on the lock file of the file at `path` (LockFilePath), waiting at most `wait`
    // for another holder and giving up as soon as `giveUp` answers true. The lock file is the player's own
    // (mode 0600, never followed through a link), so nobody else can take the lock and keep a save waiting.
    // Not locked, with the reason in GetLastFileError() (Busy when the wait ran out or was given up), when
    // the lock file cannot be had.
    explicit CFileLock(const std::string& path, std::chrono::milliseconds wait = kLockWait,
                       const std::function<bool()>& giveUp = {});
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The lock file of `path`: ".<name>.lock" beside the file that the links at `path` lead to. When another user
// owns that one, a lock file of the same name in the player's data folder stands in. "" with the reason in
// GetLastFileError() when a link may not be followed.
std::string LockFilePath(const std::string& path);

}  // namespace platform
