// Whole-file reads and atomic whole-file replacement.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `text`. A file that does not exist is Missing and leaves `text` empty.
ReadResult ReadWholeFile(const std::string& path, std::string& text);

// Writes `text` to a new file in the folder of `path` and renames it over `path`, keeping the permissions of
// the file it replaces. On failure the old file is untouched and no temporary file is left behind.
bool ReplaceFile(const std::string& path, std::string_view text);

// Writes `text` to a new file in the folder of `path`, with the permissions of the file at `path` when there
// is one, and names it in `tempPath`. Nothing is left behind on failure.
bool WriteTemporaryCopy(const std::string& path, std::string_view text, std::string& tempPath);

}  // namespace platform
