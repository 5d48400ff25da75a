// A history file or a pasted puzzle of arbitrary bytes: what a read accepts is in range, and written again it
// reads back the same.
#include <string>

#include "FuzzFiles.h"
#include "play/PuzzleText.h"
#include "storage/GameHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<SHistoryEntry> entries;
    if (ParseHistory(text, entries)) {
        for (const SHistoryEntry& entry : entries) {
            FUZZ_CHECK(entry.nStage >= 0 && entry.nStage <= 10);
            FUZZ_CHECK(entry.nLevel >= 0 && entry.nLevel <= 4);
            FUZZ_CHECK(entry.nSeconds >= 0);
        }
        std::vector<SHistoryEntry> again;
        FUZZ_CHECK(ParseHistory(FormatHistory(entries), again));
        FUZZ_CHECK(again == entries);
    }
    solver::Grid grid{};
    if (ParsePuzzleText(text, grid) == PuzzleTextRead::Ok) {
        solver::Grid again{};
        FUZZ_CHECK(ParsePuzzleText(PuzzleLine(grid), again) == PuzzleTextRead::Ok);
        FUZZ_CHECK(again == grid);
    }
    return 0;
}
