// The folder of the running executable, where the settings file and the stage folder live.
#pragma once

#include <string>

namespace platform {

// The executable's folder ending in '/', or "" when it cannot be found.
std::string ExecutableDirectory();

// Makes ExecutableDirectory answer `directory` (tests); an empty text brings back the real folder.
void SetExecutableDirectoryForTesting(const std::string& directory);

}  // namespace platform
