// The 9 x 9 board: nine blocks by value, indexed bx * 3 + by, and the cursor. x is the column, y the row.
#pragma once

#include <string>

#include "board/Block.h"

class CBoard {
public:
    CBoard();
    CBoard(const CBoard& src) = default;
    virtual ~CBoard() = default;

    static int GetSize() { return 3 * CBlock::GetSize(); }

    void Reset();
    // Copies the blocks; the cursor stays where it is.
    CBoard& operator=(const CBoard& src);

    CBlock* GetBlock(int bx, int by);  // nullptr outside 0..2
    const CBlock* GetBlock(int bx, int by) const;

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

    // The cursor's block column and row, and its cell column and row inside that block.
    int GetCursorBlockX() const { return m_nCursorX / CBlock::GetSize(); }
    int GetCursorBlockY() const { return m_nCursorY / CBlock::GetSize(); }
    int GetCursorCellX() const { return m_nCursorX % CBlock::GetSize(); }
    int GetCursorCellY() const { return m_nCursorY % CBlock::GetSize(); }
    // The cursor's block; nullptr when the cursor lies off the board.
    CBlock* GetCursorBlock() { return GetBlock(GetCursorBlockX(), GetCursorBlockY()); }

    // Both ignore a position outside 0..8; SetDigit also ignores a digit outside 0..9.
    void SetDigit(int x, int y, int nDigit);
    void SetGiven(int x, int y, int nGiven);
    int GetDigit(int x, int y) const;  // 0 outside the board
    // The cell's marks; false outside the board.
    bool IsGiven(int x, int y) const;
    bool IsConflict(int x, int y) const;

    void MarkAllGiven();
    void ClearConflicts();

    // Defined in the storage layer (storage/PuzzleFile.cpp, library pelumo_storage): the board itself does no
    // I/O, and a program that calls these links that library.
    // The puzzle file: nine sections "bxby" of nine keys "cxcy", the digits only. SaveToFile answers -1 when
    // the file could not be written, 0 otherwise. LoadFromFile answers -1 when the file could not be read:
    // a missing file still empties the board, a refused or unreadable one leaves it as it was. The reason
    // of a -1 is in platform::GetLastFileError().
    int SaveToFile(std::string strPath) const;
    int LoadFromFile(std::string strPath);

    CBlock m_blocks[9];
    int m_nCursorX;
    int m_nCursorY;
};
