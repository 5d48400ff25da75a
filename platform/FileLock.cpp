// flock on the file itself; a replacement by rename gives the path a new file, so the lock is taken again
// on that one.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileError.h"
#include "platform/FileReplace.h"

namespace platform {

CFileLock::CFileLock(const std::string& path) : m_path(FollowLinks(path)) {
    if (m_path.empty()) {
        SetLastFileError(FileError::Other);
        return;
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        struct stat st {};
        if (::stat(m_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            SetLastFileError(FileError::NotRegular);
            return;
        }
        int fd = ::open(m_path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        const bool bCreated = fd >= 0;
        if (fd < 0 && errno == EEXIST) {
            fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) continue;  // removed between the two opens
        }
        if (fd < 0) {
            SetLastFileError(FileErrorFromErrno(errno));
            return;
        }
        struct stat held {};
        struct stat now {};
        int locked = -1;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked == 0 && ::fstat(fd, &held) == 0 && !S_ISREG(held.st_mode)) {
            ::close(fd);
            SetLastFileError(FileError::NotRegular);
            return;
        }
        if (locked == 0 && ::stat(m_path.c_str(), &now) == 0 && now.st_ino == held.st_ino &&
            now.st_dev == held.st_dev) {
            m_fd = fd;
            m_bCreated = bCreated;
            return;
        }
        ::close(fd);  // the file was replaced or removed while this waited: lock the one there now
    }
    SetLastFileError(FileError::Other);
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) ::close(m_fd);
}

void CFileLock::Abandon() {
    if (m_fd < 0 || !m_bCreated) return;
    struct stat held {};
    struct stat now {};
    if (::fstat(m_fd, &held) == 0 && ::stat(m_path.c_str(), &now) == 0 && now.st_ino == held.st_ino &&
        now.st_dev == held.st_dev && now.st_size == 0) {
        ::unlink(m_path.c_str());
    }
    m_bCreated = false;
}

}  // namespace platform
