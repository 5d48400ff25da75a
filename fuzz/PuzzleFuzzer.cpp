// A puzzle file of arbitrary bytes: loaded, saved into a copy of itself and loaded back, the 81 digits stay.
#include <filesystem>

#include "FuzzFiles.h"
#include "board/Board.h"
#include "platform/FileReplace.h"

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
    return 0;
}
