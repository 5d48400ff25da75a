// The deal options in "Setting.ini".
#include "storage/DealOptions.h"

#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

namespace {

bool IsOne(const std::string& text) {
    return TextToInt(text) == 1;
}

}  // namespace

bool LoadDealOptions(DealOptions& options, SFileFailure& failure) {
    return ReadSettingsFile(
        [&](CProfileFile& file) {
            std::string value;
            file.ReadValue("Option", "Puzzle", value);
            options.kind = IsOne(value) ? PuzzleKind::Unique : PuzzleKind::Classic;
            file.ReadValue("Option", "Shuffle", value);
            options.bShuffle = IsOne(value);
        },
        failure);
}

bool SaveDealOptions(const DealOptions& options, SFileFailure& failure) {
    return UpdateSettingsFile(
        [&](CProfileFile& file) {
            std::string value;
            const bool inFile = file.ReadValue("Option", "Puzzle", value) == 0 ||
                                file.ReadValue("Option", "Shuffle", value) == 0;
            if (!inFile && options == DealOptions{}) return true;
            const bool ok =
                file.WriteValue("Option", "Puzzle", options.kind == PuzzleKind::Unique ? "1" : "0", 1) == 0;
            return file.WriteValue("Option", "Shuffle", options.bShuffle ? "1" : "0", 1) == 0 && ok;
        },
        failure);
}
