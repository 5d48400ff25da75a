// Whole-file reads and replacements over POSIX calls, with a seam through which tests fail any of them.
#include "platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "platform/FileError.h"

namespace platform {

namespace {

std::mutex g_hookLock;
FileOpHook g_hook;
std::atomic<bool> g_hookSet{false};

// 0, or the errno value with which the test seam fails this call.
int Fault(FileOp op, std::size_t& size) {
    if (!g_hookSet.load(std::memory_order_acquire)) return 0;
    FileOpHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        hook = g_hook;
    }
    return hook ? hook(op, size) : 0;
}

int Fault(FileOp op) {
    std::size_t unused = 0;
    return Fault(op, unused);
}

int SysOpen(const char* path, int flags, mode_t mode = 0) {
    if (const int error = Fault(FileOp::Open)) {
        errno = error;
        return -1;
    }
    return ::open(path, flags, mode);
}

ssize_t SysRead(int fd, char* buffer, std::size_t size) {
    if (const int error = Fault(FileOp::Read)) {
        errno = error;
        return -1;
    }
    return ::read(fd, buffer, size);
}

ssize_t SysWrite(int fd, const char* data, std::size_t size) {
    std::size_t allowed = size;
    if (const int error = Fault(FileOp::Write, allowed)) {
        errno = error;
        return -1;
    }
    return ::write(fd, data, allowed < size ? allowed : size);
}

int SysSync(int fd, bool bDataOnly) {
    if (const int error = Fault(FileOp::Sync)) {
        errno = error;
        return -1;
    }
    return bDataOnly ? ::fdatasync(fd) : ::fsync(fd);
}

int SysRename(const char* from, const char* to) {
    if (const int error = Fault(FileOp::Rename)) {
        errno = error;
        return -1;
    }
    return ::rename(from, to);
}

bool Fail(FileError error) {
    SetLastFileError(error);
    return false;
}

bool FailWithErrno(int error) {
    return Fail(FileErrorFromErrno(error));
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = SysWrite(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The folder part of a path, ending in '/', or "" for a bare name in the working folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 64-bit FNV-1a: tells the temporary files of one target from those of another with the same beginning.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex16(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::uint64_t RandomValue() {
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == sizeof value) return value;
    static std::atomic<std::uint64_t> counter{0};
    return NameHash(std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
                    std::to_string(reinterpret_cast<std::uintptr_t>(&value)));
}

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kUniqueLength = 16;

bool IsTemporaryOf(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kUniqueLength + kTemporarySuffix.size() &&
           name.starts_with(prefix) && name.ends_with(kTemporarySuffix);
}

// Removes temporary files that crashed saves of the same target left in `folder`. A running save holds a
// lock on its temporary file from its creation to its rename, so a file whose lock can be taken is dead.
void RemoveLeftovers(const std::string& folder, std::string_view prefix) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryOf(name, prefix)) continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        struct stat now {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == held.st_ino &&
            now.st_dev == held.st_dev) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates a fresh temporary file for `target` and locks it; -1 with errno set when that fails. A name that
// is taken is never a reason to fail: another random name is tried.
int CreateTemporary(const std::string& target, std::string& tempPath) {
    const std::string stem = FolderOf(target) + TemporaryNamePrefix(NameOf(target));
    for (int attempt = 0; attempt < 64; ++attempt) {
        tempPath = stem + Hex16(RandomValue()) + std::string(kTemporarySuffix);
        const int fd = SysOpen(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // A save that cleans leftovers may have taken this file for one before the lock was ours; it then
        // removed it, and another name is needed.
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Whether `target` (no link) may be replaced; `exists` and `st` describe it.
bool CheckTarget(const std::string& target, bool& exists, struct stat& st) {
    exists = false;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return FailWithErrno(errno);
    }
    exists = true;
    if (!S_ISREG(st.st_mode)) return Fail(FileError::NotRegular);
    if ((st.st_mode & S_IWUSR) == 0) return Fail(FileError::ReadOnly);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return FailWithErrno(errno);
    return true;
}

}  // namespace

void SetFileOpHookForTesting(FileOpHook hook) {
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_hook = std::move(hook);
    g_hookSet.store(static_cast<bool>(g_hook), std::memory_order_release);
}

ReadResult ReadWholeFile(const std::string& path, std::string& text) {
    text.clear();
    // The kind and size are known before the file is opened: opening a device or a FIFO may block or act.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        SetLastFileError(FileErrorFromErrno(error));
        return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxFileSize) {
        SetLastFileError(S_ISREG(st.st_mode) ? FileError::TooLarge : FileError::NotRegular);
        return ReadResult::Failed;
    }

    // Something else may stand at the path by now: what was opened is looked at again.
    const int fd = SysOpen(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        SetLastFileError(FileErrorFromErrno(error));
        return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    FileError error = FileError::None;
    if (::fstat(fd, &st) != 0) {
        error = FileErrorFromErrno(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = FileError::NotRegular;
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxFileSize) {
        error = FileError::TooLarge;
    }
    if (error == FileError::None) {
        text.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[16384];
        for (;;) {
            const ssize_t n = SysRead(fd, chunk, sizeof chunk);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                error = FileErrorFromErrno(errno);
                break;
            }
            text.append(chunk, static_cast<std::size_t>(n));
            if (text.size() > kMaxFileSize) {  // it grew while being read
                error = FileError::TooLarge;
                break;
            }
        }
    }
    ::close(fd);
    if (error != FileError::None) {
        text.clear();
        SetLastFileError(error);
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

namespace {

// Whether the kernel would follow the link described by `link` in the folder of `path`
// (fs.protected_symlinks): in a folder that is sticky and writable by all, only a link of the follower's own
// or of the folder's owner.
bool MayFollow(const std::string& path, const struct stat& link) {
    const std::string folder = FolderOf(path);
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return false;
    const bool bShared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !bShared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        if (!MayFollow(current, st)) {
            SetLastFileError(FileError::UnsafeLink);
            return {};
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) {
            SetLastFileError(FileError::Other);
            return {};
        }
        const std::string next(target, static_cast<std::size_t>(n));
        current = next.front() == '/' ? next : FolderOf(current) + next;
    }
    SetLastFileError(FileError::Other);
    return {};
}

bool IsReplaceable(const std::string& path) {
    const std::string target = FollowLinks(path);
    if (target.empty()) return false;
    bool exists = false;
    struct stat st {};
    return CheckTarget(target, exists, st);
}

std::string TemporaryNamePrefix(const std::string& fileName) {
    // A readable beginning of the name, cut whole characters of UTF-8, and the hash of the whole name.
    std::size_t keep = fileName.size() < 64 ? fileName.size() : 64;
    while (keep > 0 && keep < fileName.size() &&
           (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::string.
    std::string prefix(".");
    prefix.append(fileName, 0, keep).append(".").append(Hex16(NameHash(fileName))).append(".");
    return prefix;
}

bool ReplaceFile(const std::string& path, std::string_view text) {
    const std::string target = FollowLinks(path);
    if (target.empty()) return false;
    bool exists = false;
    struct stat old {};
    if (!CheckTarget(target, exists, old)) return false;
    // A file that the next load would refuse is not written: the old one stays.
    if (text.size() > kMaxFileSize) return Fail(FileError::TooLarge);

    RemoveLeftovers(FolderOf(target), TemporaryNamePrefix(NameOf(target)));
    std::string tempPath;
    const int fd = CreateTemporary(target, tempPath);
    if (fd < 0) return FailWithErrno(errno);

    bool ok = true;
    if (exists) {
        // Root saving a player's file gives it back to the player; for anyone else this is a no-op or fails.
        if (::geteuid() == 0 && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
            [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, text);
    // The data must be on disk before the rename makes it the file, or a power cut could leave it empty.
    ok = ok && SysSync(fd, true) == 0;
    ok = ok && SysRename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        ::close(fd);
        return FailWithErrno(error);
    }
    // The new name is only durable once the folder's entry is on disk. File systems that cannot sync a
    // folder say EINVAL; that is no failure.
    const std::string folder = FolderOf(target);
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        if (SysSync(dirFd, false) != 0 && errno != EINVAL) ok = FailWithErrno(errno);
        ::close(dirFd);
    }
    ::close(fd);  // ends the lock that told other saves this temporary file was alive
    return ok;
}

}  // namespace platform
