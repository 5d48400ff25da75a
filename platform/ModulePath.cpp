// The executable's folder from /proc/self/exe.
#include "platform/ModulePath.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/FileError.h"

namespace platform {

namespace {

std::mutex g_overrideLock;
std::string g_override;
std::string g_link = "/proc/self/exe";

std::string RealDirectory() {
    std::string link;
    {
        std::lock_guard<std::mutex> lock(g_overrideLock);
        link = g_link;
    }
    // A path that fills the buffer may have been cut: no folder is better than a wrong one.
    char path[4097];
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return {};
    const std::string full(path, static_cast<std::size_t>(n));
    const std::size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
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
    return errno != EACCES && errno != EPERM && errno != EROFS;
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
