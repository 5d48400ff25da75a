// Marks every digit that repeats in a row, a column or a block, and tells whether the board is solved.
#pragma once

#include "board/Board.h"

class CRuleChecker {
public:
    virtual ~CRuleChecker() = default;

    // Runs all 27 unit tests, setting conflict marks (never clearing them). TRUE when no cell is empty and no
    // row, column or block holds a digit twice.
    bool CheckBoard(CBoard* pBoard);

    // TRUE when the block has no empty cell; its repeats are marked but do not change the answer.
    bool CheckBlock(CBlock* pBlock);
    // apBlocks: one block column from top to bottom; tests the column x = bx * 3 + cx.
    bool CheckColumn(CBlock* apBlocks[3], int cx);
    // apBlocks: one block row from left to right; tests the row y = by * 3 + cy.
    bool CheckRow(CBlock* apBlocks[3], int cy);

private:
    struct UnitResult {
        bool bFull;
        bool bRepeat;
    };
    static UnitResult CheckUnit(CBlock* const apBlocks[9], const int anCells[9]);
    static UnitResult CheckBlockUnit(CBlock* pBlock);
};
