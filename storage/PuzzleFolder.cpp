// The puzzle files' folder in "Setting.ini".
#include "storage/PuzzleFolder.h"

#include "storage/ProfileFile.h"

namespace {

// Keeps one setting, the puzzle folder, through callbacks that the settings file functions run on
// an open CProfileFile. A save passes Keepable first, then compares with the stored value before
// it writes.
constexpr size_t kLongestValue = 398;  // a read returns at most 399 bytes: one more would be cut

bool Keepable(const std::string& folder) {
    if (folder.empty() || folder.size() > kLongestValue) return false;
    if (folder.find_first_of("\r\n") != std::string::npos) return false;
    const auto trimmed = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return !trimmed(folder.front()) && !trimmed(folder.back());
}

}  // namespace

std::string LoadPuzzleFolder() {
    std::string folder;
    SFileFailure failure;
    ReadSettingsFile([&](CProfileFile& file) { file.ReadValue("Option", "Folder", folder); }, failure);
    return folder;
}

bool SavePuzzleFolder(const std::string& strFolder, SFileFailure& failure) {
    if (!Keepable(strFolder)) return true;
    return UpdateSettingsFile(
        [&](CProfileFile& file) {
            std::string old;
            file.ReadValue("Option", "Folder", old);
            // Comment keeping is off because a folder name may contain ';': with 1, replacing
            // "/a;b" by "/c" would store "/c  ;b".
            return old == strFolder || file.WriteValue("Option", "Folder", strFolder, 0) == 0;
        },
        failure);
}
