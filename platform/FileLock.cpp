// flock on a lock file of the player's own beside the file; the lock file is never removed, so every holder
// locks the same inode.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/FileError.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"

namespace platform {

namespace {

std::string LockNameOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return "." + (slash == std::string::npos ? target : target.substr(slash + 1)) + ".lock";
}

// Opens the lock file at `lockPath`, creating it private to the player; -1 with errno set when it is no
// regular file of the player's own.
int OpenLockFile(const std::string& lockPath) {
    const int fd =
        ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

}  // namespace

std::string LockFilePath(const std::string& path) {
    const std::string target = FollowLinks(path);
    if (target.empty()) return {};
    const std::size_t slash = target.rfind('/');
    return (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + LockNameOf(target);
}

CFileLock::CFileLock(const std::string& path, std::chrono::milliseconds wait,
                     const std::function<bool()>& giveUp) {
    const std::string lockPath = LockFilePath(path);
    if (lockPath.empty()) return;
    int fd = OpenLockFile(lockPath);
    if (fd < 0 && errno != ENOENT) {
        // Another user's file (or anything else) at the name: the player's data folder holds the lock
        // instead. Its name tells the files of different folders apart.
        std::string whole = lockPath;
        for (char& c : whole)
            if (c == '/') c = '%';
        const std::string own = UserDataDirectory();
        if (!own.empty() && CreateDirectories(own + "pelumo"))
            fd = OpenLockFile(own + "pelumo/" + TemporaryNamePrefix(whole) + "lock");
    }
    if (fd < 0) {
        SetLastFileError(FileErrorFromErrno(errno));
        return;
    }
    // flock cannot wait with a deadline: the lock is tried again until the wait runs out.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            SetLastFileError(FileErrorFromErrno(errno));
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline || (giveUp && giveUp())) {
            SetLastFileError(FileError::Busy);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace platform
