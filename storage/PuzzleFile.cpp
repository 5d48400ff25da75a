// The puzzle file of a board: section "bxby" per block, key "cxcy" per cell, the digit as decimal text.
#include <string>

#include "board/Board.h"
#include "platform/FileDraft.h"
#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

namespace {

std::string TwoDigits(int a, int b) {
    return std::string{static_cast<char>('0' + a), static_cast<char>('0' + b)};
}

// Visits the 81 cells in file order: block rows, blocks, cell rows, cells, each from top or left.
template <typename Visit>
void ForEachCellInFileOrder(Visit visit) {
    const int n = CBlock::GetSize();
    for (int by = 0; by < n; ++by) {
        for (int bx = 0; bx < n; ++bx) {
            const std::string section = TwoDigits(bx, by);
            for (int cy = 0; cy < n; ++cy) {
                for (int cx = 0; cx < n; ++cx) visit(section, TwoDigits(cx, cy), bx * n + cx, by * n + cy);
            }
        }
    }
}

}  // namespace

// The 81 values go into a draft of the file, which replaces it only when all of them were written: a crash or
// a failed write never leaves a board half saved.
int CBoard::SaveToFile(std::string strPath) const {
    platform::CFileDraft draft(strPath);
    if (!draft.IsOpen()) return -1;
    CProfileFile file(draft.GetPath());
    int result = 0;
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        if (file.WriteValue(section, key, std::to_string(GetDigit(x, y)), 1) != 0) result = -1;
    });
    if (result != 0) return -1;
    return draft.Commit() ? 0 : -1;
}

int CBoard::LoadFromFile(std::string strPath) {
    CProfileFile file(strPath);
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        std::string value;
        file.ReadValue(section, key, value);  // a missing value reads as "", which is an empty cell
        SetDigit(x, y, TextToInt(value));     // a number outside 0..9 leaves the cell as it was
    });
    return 0;
}
