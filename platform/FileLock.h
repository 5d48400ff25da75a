// An advisory lock that copies of the game take on a file they read, merge and replace.
#pragma once

#include <string>

namespace platform {

class CFileLock {
public:
    // Takes an exclusive flock on the file at `path` (links followed), waiting for any other holder. A
    // missing file is created empty to carry the lock; a save that fails removes it again (Abandon).
    // The lock is always on the file that the path names when the lock is granted, even when another
    // holder replaced it meanwhile. Not locked, with the reason in GetLastFileError(), when the file
    // cannot be opened or is no regular file.
    explicit CFileLock(const std::string& path);
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    bool IsLocked() const { return m_fd >= 0; }
    // Whether this lock created the file; it is still empty then.
    bool CreatedTheFile() const { return m_bCreated; }
    // Removes the file again when this lock created it and it was not replaced meanwhile.
    void Abandon();

private:
    std::string m_path;
    int m_fd = -1;
    bool m_bCreated = false;
};

}  // namespace platform
