// The unit tests count the digits of nine cells and mark every cell whose digit is counted twice or more.
#include "board/RuleChecker.h"

CRuleChecker::UnitResult CRuleChecker::CheckUnit(CBlock* const apBlocks[9], const int anCells[9]) {
    int counts[10] = {};
    for (int i = 0; i < 9; ++i) ++counts[apBlocks[i]->m_nDigit[anCells[i]]];
    bool bRepeat = false;
    for (int d = 1; d <= 9; ++d) {
        if (counts[d] <= 1) continue;
        bRepeat = true;
        for (int i = 0; i < 9; ++i) {
            if (apBlocks[i]->m_nDigit[anCells[i]] == d) apBlocks[i]->m_nConflict[anCells[i]] = 1;
        }
    }
    return {counts[0] == 0, bRepeat};
}

CRuleChecker::UnitResult CRuleChecker::CheckBlockUnit(CBlock* pBlock) {
    CBlock* const blocks[9] = {pBlock, pBlock, pBlock, pBlock, pBlock, pBlock, pBlock, pBlock, pBlock};
    static constexpr int kCells[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return CheckUnit(blocks, kCells);
}

bool CRuleChecker::CheckBlock(CBlock* pBlock) {
    return CheckBlockUnit(pBlock).bFull;
}

bool CRuleChecker::CheckColumn(CBlock* apBlocks[3], int cx) {
    CBlock* blocks[9];
    int cells[9];
    for (int i = 0; i < 9; ++i) {
        blocks[i] = apBlocks[i / 3];
        cells[i] = CellIndex(cx, i % 3);
    }
    const UnitResult result = CheckUnit(blocks, cells);
    return result.bFull && !result.bRepeat;
}

bool CRuleChecker::CheckRow(CBlock* apBlocks[3], int cy) {
    CBlock* blocks[9];
    int cells[9];
    for (int i = 0; i < 9; ++i) {
        blocks[i] = apBlocks[i / 3];
        cells[i] = CellIndex(i % 3, cy);
    }
    const UnitResult result = CheckUnit(blocks, cells);
    return result.bFull && !result.bRepeat;
}

namespace {

// Calls visit(block index, cell index, x, y) for every cell; the loops need no division.
template <typename Visit>
inline void ForEachCell(Visit visit) {
    for (int bx = 0; bx < 3; ++bx)
        for (int by = 0; by < 3; ++by)
            for (int cx = 0; cx < 3; ++cx)
                for (int cy = 0; cy < 3; ++cy)
                    visit(CellIndex(bx, by), CellIndex(cx, cy), bx * 3 + cx, by * 3 + cy);
}

}  // namespace

// One pass over the 81 cells keeps, per row, column and block, a bit per digit seen and a bit per digit seen
// twice (bit 0 stands for empty cells). The marks are the same as those of the 27 unit tests run one by one:
// a cell is marked when its digit repeats in any of its three units, and empty cells never are.
bool CRuleChecker::CheckBoard(CBoard* pBoard) {
    unsigned rowSeen[9] = {}, rowTwice[9] = {}, colSeen[9] = {}, colTwice[9] = {}, blkSeen[9] = {},
             blkTwice[9] = {};
    ForEachCell([&](int b, int c, int x, int y) {
        const unsigned bit = 1u << pBoard->m_blocks[b].m_nDigit[c];
        rowTwice[y] |= rowSeen[y] & bit;
        rowSeen[y] |= bit;
        colTwice[x] |= colSeen[x] & bit;
        colSeen[x] |= bit;
        blkTwice[b] |= blkSeen[b] & bit;
        blkSeen[b] |= bit;
    });
    constexpr unsigned kEmpty = 1u;
    unsigned seen = 0, twice = 0;
    for (int i = 0; i < 9; ++i) {
        seen |= rowSeen[i];
        twice |= rowTwice[i] | colTwice[i] | blkTwice[i];
    }
    twice &= ~kEmpty;
    if (twice != 0) {
        ForEachCell([&](int b, int c, int x, int y) {
            CBlock& block = pBoard->m_blocks[b];
            const unsigned repeated = (rowTwice[y] | colTwice[x] | blkTwice[b]) & ~kEmpty;
            if (repeated & (1u << block.m_nDigit[c])) block.m_nConflict[c] = 1;
        });
    }
    // A block that holds a digit twice is no solution, even when its rows and columns are free of repeats.
    return (seen & kEmpty) == 0 && twice == 0;
}
