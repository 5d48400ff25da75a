// The stage puzzles beside the executable.
#include "storage/StageBank.h"

#include "board/RuleChecker.h"
#include "platform/FileError.h"
#include "storage/ProfileFile.h"

std::string GetStagePath(int nStage) {
    const std::string folder = GetModuleDirectory();
    // Without the executable's folder the stages are missing, not looked for in the working folder.
    return folder.empty() ? std::string() : folder + "data/stage" + std::to_string(nStage) + ".ini";
}

platform::FileError LoadStage(const std::string& path, CBoard& board) {
    CBoard loaded;
    if (path.empty() || loaded.LoadFromFile(path) != 0) {
        const platform::FileError error =
            path.empty() ? platform::FileError::Missing : platform::GetLastFileError();
        board.Reset();
        return error;
    }
    // A stage with an empty cell or a repeated digit deals a game that cannot be won.
    CBoard checked = loaded;
    if (!CRuleChecker().CheckBoard(&checked)) {
        board.Reset();
        return platform::FileError::BadStage;
    }
    board = loaded;
    return platform::FileError::None;
}

std::vector<std::pair<std::string, platform::FileError>> LoadStageBank(CBoard (&bank)[kStageCount]) {
    std::vector<std::pair<std::string, platform::FileError>> failed;
    for (int n = 1; n <= kStageCount; ++n) {
        const std::string path = GetStagePath(n);
        const platform::FileError error = LoadStage(path, bank[n - 1]);
        if (error != platform::FileError::None) failed.emplace_back(path, error);
    }
    return failed;
}
