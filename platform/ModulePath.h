// The folder of the running executable, where the settings file and the stage folder live.
#pragma once

#include <string>

namespace platform {

// The executable's folder ending in '/', whatever its length, or "" when it cannot be found.
std::string ExecutableDirectory();

// The player's own data folder ending in '/': $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share. "" when there is no home folder either.
std::string UserDataDirectory();

// Whether the player may create files in `directory`: false only for a folder that exists and is closed to
// the player (no permission, a read-only file system, or a path too long to name). A folder that does not
// exist is no reason to go elsewhere: writing there fails and says so.
bool IsWritableDirectory(const std::string& directory);

// Creates `directory` and the folders on its way, each new one private to the player (mode 0700). false, with
// the reason in GetLastFileError(), when it does not exist afterwards.
bool CreateDirectories(const std::string& directory);

// Makes ExecutableDirectory answer `directory` (tests); an empty text brings back the real folder.
void SetExecutableDirectoryForTesting(const std::string& directory);

// Makes the real folder be read from the link at `link` instead of /proc/self/exe (tests: a link that cannot
// be read is what the system answers for an executable whose path is longer than it can name). An empty text
// brings back /proc/self/exe.
void SetExecutableLinkForTesting(const std::string& link);

}  // namespace platform
