// The stage puzzles beside the executable.
#include "storage/StageBank.h"

#include <unistd.h>

#include "storage/ProfileFile.h"

std::string GetStagePath(int nStage) {
    return GetModuleDirectory() + "data/stage" + std::to_string(nStage) + ".ini";
}

std::vector<std::string> LoadStageBank(CBoard (&bank)[kStageCount]) {
    std::vector<std::string> missing;
    for (int n = 1; n <= kStageCount; ++n) {
        const std::string path = GetStagePath(n);
        if (::access(path.c_str(), R_OK) != 0) missing.push_back(path);
        bank[n - 1].LoadFromFile(path);
    }
    return missing;
}
