// Standard error caught in a temporary file.
#include "support/StandardError.h"

#include <unistd.h>

#include <cstdio>

// Points descriptor 2 at a temporary file while `body` runs, then restores it and reads the file
// back.
std::string CaptureStandardError(const std::function<void()>& body) {
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* capture = std::tmpfile();
    ::dup2(::fileno(capture), 2);
    body();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // At most 65536 bytes are returned; the rest is dropped.
    std::string text(1 << 16, '\0');
    std::rewind(capture);
    text.resize(std::fread(text.data(), 1, text.size(), capture));
    std::fclose(capture);
    return text;
}
