// A puzzle file of arbitrary bytes: loaded, saved into a copy of itself and loaded back, the 81 digits stay;
// taken as a stage, it is used only as a complete and valid grid.
#include <filesystem>

#include "FuzzFiles.h"
#include "board/Board.h"
#include "board/RuleChecker.h"
#include "platform/FileReplace.h"
#include "storage/StageBank.h"

namespace {

// A board that no stage load may leave as it was.
CBoard BoardOfSevens() {
    CBoard board;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board.SetDigit(x, y, 7);
    return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > platform::kMaxFileSize) return 0;  // refused unread, as the tests show
    const std::string original = ScratchFolder() + "/p.ini";
    const std::string copy = ScratchFolder() + "/q.ini";
    WriteBytes(original, data, size);
    WriteBytes(copy, data, size);
    CBoard board;
    board.LoadFromFile(original);
    FUZZ_CHECK(board.SaveToFile(copy) == 0);
    CBoard again;
    again.LoadFromFile(copy);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) FUZZ_CHECK(again.GetDigit(x, y) == board.GetDigit(x, y));

    CBoard stage = BoardOfSevens();
    const platform::FileError error = LoadStage(original, stage);
    CBoard checked = stage;
    if (error == platform::FileError::None) {
        FUZZ_CHECK(CRuleChecker().CheckBoard(&checked));
    } else {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) FUZZ_CHECK(stage.GetDigit(x, y) == 0);
    }
    return 0;
}
