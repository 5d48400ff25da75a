// The executable's folder from /proc/self/exe.
#include "platform/ModulePath.h"

#include <unistd.h>

#include <mutex>

namespace platform {

namespace {

std::mutex g_overrideLock;
std::string g_override;

std::string RealDirectory() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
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

void SetExecutableDirectoryForTesting(const std::string& directory) {
    std::lock_guard<std::mutex> lock(g_overrideLock);
    g_override = directory;
    if (!g_override.empty() && g_override.back() != '/') g_override.push_back('/');
}

}  // namespace platform
