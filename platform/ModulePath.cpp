// The executable's folder from /proc/self/exe.
#include "platform/ModulePath.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/FileError.h"

namespace platform {

namespace {

std::mutex g_overrideLock;
std::string g_override;
std::string g_link = "/proc/self/exe";

// The folder of the path the program was started by, made whole with the working folder. The kernel names
// /proc/self/exe only up to a page (4 KiB); a program started deeper than that (by a relative path, the only
// way to start it there) is found this way. The working folder is the one of the first call, which comes at
// start-up, before anything could change it.
std::string StartedFromDirectory() {
    static const std::string folder = [] {
        const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
        if (started == nullptr || started[0] == '\0') return std::string();
        std::string path = started;
        if (path[0] != '/') {
            // glibc's getcwd names a working folder of any depth when given no buffer.
            const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
            if (cwd == nullptr) return std::string();
            while (path.rfind("./", 0) == 0) path.erase(0, 2);
            std::string base = cwd.get();
            if (base.back() != '/') base.push_back('/');
            path = base + path;
        }
        const std::size_t slash = path.rfind('/');
        return path.substr(0, slash + 1);
    }();
    return folder;
}

std::string RealDirectory() {
    std::string link;
    {
        std::lock_guard<std::mutex> lock(g_overrideLock);
        link = g_link;
    }
    // Any length the kernel gives: the buffer grows until the whole name fits.
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), path.data(), path.size());
        if (n < 0 && errno == ENAMETOOLONG) return StartedFromDirectory();
        if (n <= 0) return {};
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string ExecutableDirectory() {
    {
        std::lock_guard<std::mutex> lock(g_overrideLock);
        if (!g_override.empty()) return g_override;
    }
    return RealDirectory();
}

std::string UserDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') {
        std::string folder = data;
        if (folder.back() != '/') folder.push_back('/');
        return folder;
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] == '/') {
        home = env;
    } else if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_dir != nullptr) {
        home = entry->pw_dir;
    }
    if (home.empty()) return {};
    if (home.back() != '/') home.push_back('/');
    return home + ".local/share/";
}

bool IsWritableDirectory(const std::string& directory) {
    if (::faccessat(AT_FDCWD, directory.empty() ? "." : directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    // A folder named by a path longer than the system takes cannot be written by its name either.
    return errno != EACCES && errno != EPERM && errno != EROFS && errno != ENAMETOOLONG;
}

bool CreateDirectories(const std::string& directory) {
    for (std::size_t end = directory.find('/', 1);; end = directory.find('/', end + 1)) {
        const std::string part = directory.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            SetLastFileError(FileErrorFromErrno(errno));
            return false;
        }
        if (end == std::string::npos || end + 1 >= directory.size()) break;
    }
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastFileError(FileError::NotRegular);
        return false;
    }
    return true;
}

void SetExecutableDirectoryForTesting(const std::string& directory) {
    std::lock_guard<std::mutex> lock(g_overrideLock);
    g_override = directory;
    if (!g_override.empty() && g_override.back() != '/') g_override.push_back('/');
}

void SetExecutableLinkForTesting(const std::string& link) {
    std::lock_guard<std::mutex> lock(g_overrideLock);
    g_link = link.empty() ? "/proc/self/exe" : link;
}

}  // namespace platform
