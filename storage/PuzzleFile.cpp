// The puzzle file of a board: section "bxby" per block, key "cxcy" per cell, the digit as decimal text.
#include <string>

#include "board/Board.h"
#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

namespace {

std::string TwoDigits(int a, int b) { return std::string{static_cast<char>('0' + a), static_cast<char>('0' + b)}; }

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

int CBoard::SaveToFile(std::string strPath) const {
    CProfileFile file(strPath);
    int result = 0;
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        // A failed write does not stop the others: as much of the board as possible reaches the file.
        if (file.WriteValue(section, key, std::to_string(GetDigit(x, y)), 1) != 0) result = -1;
    });
    return result;
}

int CBoard::LoadFromFile(std::string strPath) {
    CProfileFile file(strPath);
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        std::string value;
        file.ReadValue(section, key, value);  // a missing value reads as "", which is an empty cell
        SetDigit(x, y, TextToInt(value));  // a number outside 0..9 leaves the cell as it was
    });
    return 0;
}
