// One 3 x 3 block of the board: per cell a digit, a conflict mark and a given mark, indexed cx * 3 + cy.
#pragma once

// Where cell (cx, cy) of a block lies in the block's arrays, each coordinate 0..2; the board keeps its blocks
// in the same order, so it is also where block (bx, by) lies in the board's.
constexpr int CellIndex(int cx, int cy) {
    return cx * 3 + cy;
}

class CBlock {
public:
    CBlock();
    CBlock(const CBlock& src) = default;
    virtual ~CBlock() = default;

    static int GetSize() { return 3; }

    void Clear();
    CBlock& operator=(const CBlock& src);
    void ClearConflicts();
    void ClearDigit(int cx, int cy);  // cx and cy in 0..2
    void MarkAllGiven();

    int m_nDigit[9];     // 0 = empty, 1..9 = the digit
    int m_nConflict[9];  // 1 = the digit repeats in one of the cell's units
    int m_nGiven[9];     // nonzero = dealt with the puzzle, protected against editing
};
