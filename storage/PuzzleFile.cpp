// The puzzle file of a board: section "bxby" per block, key "cxcy" per cell, the digit as decimal text.
#include "storage/PuzzleFile.h"

#include <string>

#include "board/Board.h"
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

// The 81 values are applied to the file's text in memory and the file is replaced once: a crash or a failed
// write never leaves a board half saved, and a save costs one sync, not 81.
int CBoard::SaveToFile(std::string strPath) const {
    CProfileFile file(strPath);
    if (file.Snapshot() < 0) return -1;  // a file that cannot be read whole cannot keep its other content
    int result = 0;
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        if (file.WriteValue(section, key, std::to_string(GetDigit(x, y)), 1) != 0) result = -1;
    });
    if (result != 0) return -1;
    return file.Commit();
}

// The file is read once. A refused or unreadable file leaves the board as it was; a missing one empties it.
int CBoard::LoadFromFile(std::string strPath) {
    CProfileFile file(strPath);
    const int read = file.Snapshot();
    if (read < 0) return -1;
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        std::string value;
        file.ReadValue(section, key, value);  // a missing value reads as "", which is an empty cell
        SetDigit(x, y, TextToInt(value));     // a number outside 0..9 leaves the cell as it was
    });
    return read == 0 ? 0 : -1;
}

platform::FileError LoadPuzzleFile(const std::string& path, CBoard& board) {
    CProfileFile file(path);
    const int read = file.Snapshot();
    if (read < 0) return file.GetLastError();
    if (read == 0) {
        bool bAny = false;
        std::string value;
        ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int, int) {
            bAny = bAny || file.ReadValue(section, key, value) == 0;
        });
        if (!bAny) return platform::FileError::NoPuzzle;
    }
    ForEachCellInFileOrder([&](const std::string& section, const std::string& key, int x, int y) {
        std::string value;
        file.ReadValue(section, key, value);
        board.SetDigit(x, y, TextToInt(value));
    });
    return read == 0 ? platform::FileError::None : platform::FileError::Missing;
}
