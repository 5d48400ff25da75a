// The stage puzzles beside the executable.
#include "storage/StageBank.h"

#include "storage/ProfileFile.h"

std::string GetStagePath(int nStage) {
    const std::string folder = GetModuleDirectory();
    // Without the executable's folder the stages are missing, not looked for in the working folder.
    return folder.empty() ? std::string() : folder + "data/stage" + std::to_string(nStage) + ".ini";
}

std::vector<std::pair<std::string, platform::FileError>> LoadStageBank(CBoard (&bank)[kStageCount]) {
    std::vector<std::pair<std::string, platform::FileError>> failed;
    for (int n = 1; n <= kStageCount; ++n) {
        const std::string path = GetStagePath(n);
        if (bank[n - 1].LoadFromFile(path) != 0) failed.emplace_back(path, platform::GetLastFileError());
    }
    return failed;
}
