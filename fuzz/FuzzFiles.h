// A scratch folder for one fuzzing process, and whole-file writes.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// In memory where the machine has /dev/shm: every save syncs its data to disk, which would slow fuzzing
// tenfold.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        // mkdtemp writes the folder's real name over the X's of the array it is given and returns
        // that same array, so both templates are writable locals, not literals.
        char inMemory[] = "/dev/shm/pelumo-fuzz-XXXXXX";
        char onDisk[] = "/tmp/pelumo-fuzz-XXXXXX";
        const char* made = ::mkdtemp(inMemory);
        if (made == nullptr) made = ::mkdtemp(onDisk);
        if (made == nullptr) std::abort();
        // The exit handler captures nothing, so the path it removes must be static. It is built
        // before atexit is called and is therefore destroyed only after the handler has run.
        static std::string removeAtExit;
        removeAtExit = made;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        return std::string(made);
    }();
    return folder;
}

// An older file at the path is replaced. With size 0 the write is skipped and an empty file
// remains, so data may then be null.
inline void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// The do/while makes the check one statement, so it can stand unbraced under an if or for.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
