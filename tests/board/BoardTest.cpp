// The board model: addressing, cursor wrap-around, digits and marks, assignment.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "board/Board.h"

namespace {

// Checks the board model through its public arrays as well as its methods: a test often writes by
// one way and reads by the other, so the storage layout is itself under test. Blocks and the cells
// inside them are both numbered down the columns first. The text form carries digits only, so
// conflict marks, given marks and the cursor are looked at separately. Sum adds up one nine-cell
// array of a block.
int Sum(const int (&values)[9]) {
    int sum = 0;
    for (int v : values) sum += v;
    return sum;
}

TEST(Board, NewBoardIsEmptyWithCursorAtOrigin) {
    CBoard board;
    for (const CBlock& block : board.m_blocks) {
        EXPECT_EQ(Sum(block.m_nDigit) + Sum(block.m_nConflict) + Sum(block.m_nGiven), 0);
    }
    EXPECT_EQ(board.m_nCursorX, 0);
    EXPECT_EQ(board.m_nCursorY, 0);
    EXPECT_EQ(CBoard::GetSize(), 9);
    EXPECT_EQ(CBlock::GetSize(), 3);
}

TEST(Board, CellsAreAddressedColumnMajor) {
    struct Case {
        int x, y, block, cell;
    };
    // (4, 7) lies in block column 1, row 2, so block 1 * 3 + 2 = 5, and inside it at column 1, row
    // 1, so cell 1 * 3 + 1 = 4. Counting along the rows would give block 7 instead.
    for (const Case c :
         {Case{4, 7, 5, 4}, Case{8, 0, 6, 6}, Case{0, 8, 2, 2}, Case{0, 0, 0, 0}, Case{8, 8, 8, 8}}) {
        CBoard board;
        board.SetDigit(c.x, c.y, 7);
        EXPECT_EQ(board.m_blocks[c.block].m_nDigit[c.cell], 7) << c.x << "," << c.y;
        EXPECT_EQ(board.GetBlock(c.x / 3, c.y / 3), &board.m_blocks[c.block]);
        EXPECT_EQ(CellIndex(c.x / 3, c.y / 3), c.block);
        EXPECT_EQ(CellIndex(c.x % 3, c.y % 3), c.cell);
    }
}

TEST(Board, GetBlockOutsideTheBoardIsNull) {
    CBoard board;
    // Block coordinates run from 0 to 2, so 3 is the first one past the edge.
    EXPECT_EQ(board.GetBlock(3, 0), nullptr);
    EXPECT_EQ(board.GetBlock(0, -1), nullptr);
    EXPECT_EQ(board.GetBlock(-1, 2), nullptr);
}

TEST(Board, CursorWrapsOnEachAxisWithoutCarrying) {
    CBoard board;
    board.MoveLeft();
    EXPECT_EQ(board.m_nCursorX, 8);
    EXPECT_EQ(board.m_nCursorY, 0);
    board.MoveRight();
    EXPECT_EQ(board.m_nCursorX, 0);
    board.MoveUp();
    EXPECT_EQ(board.m_nCursorY, 8);
    EXPECT_EQ(board.m_nCursorX, 0);
    board.MoveDown();
    EXPECT_EQ(board.m_nCursorY, 0);

    board.m_nCursorX = 4;
    board.m_nCursorY = 6;
    // Nine steps on a ring of nine end where they began. From (4, 6) each direction crosses an
    // edge on the way, so a move that stopped there or carried into the other axis would show.
    for (void (CBoard::*move)() :
         {&CBoard::MoveLeft, &CBoard::MoveRight, &CBoard::MoveUp, &CBoard::MoveDown}) {
        for (int i = 0; i < 9; ++i) (board.*move)();
        EXPECT_EQ(board.m_nCursorX, 4);
        EXPECT_EQ(board.m_nCursorY, 6);
    }
}

TEST(Board, SetDigitKeepsDigitsInRangeAndIgnoresPositionsOffTheBoard) {
    CBoard board;
    board.SetDigit(2, 3, 5);
    // A digit out of range is dropped, not clamped: the 5 stays. 0 is in range and empties the
    // cell.
    board.SetDigit(2, 3, 10);
    board.SetDigit(2, 3, -1);
    EXPECT_EQ(board.GetDigit(2, 3), 5);
    board.SetDigit(2, 3, 0);
    EXPECT_EQ(board.GetDigit(2, 3), 0);

    const CBoard before = board;
    board.SetDigit(9, 0, 1);
    board.SetDigit(-1, 0, 1);
    board.SetGiven(0, 9, 1);
    EXPECT_EQ(BoardToText(board), BoardToText(before));
}

TEST(Board, SetGivenStoresAnyValue) {
    CBoard board;
    board.SetGiven(1, 1, 5);
    // (1, 1) is cell 1 * 3 + 1 = 4 of block 0, and the 5 is stored as it came, not turned into 1.
    EXPECT_EQ(board.GetBlock(0, 0)->m_nGiven[4], 5);
    board.MarkAllGiven();
    // Each cell now holds 1, empty ones included. Had the earlier 5 stayed, block 0 would add up
    // to 13.
    for (const CBlock& block : board.m_blocks) EXPECT_EQ(Sum(block.m_nGiven), 9);
}

TEST(Board, MarkQueriesReadTheirOwnCellOnly) {
    CBoard board;
    board.m_blocks[5].m_nGiven[4] = 1;     // cell (4, 7)
    board.m_blocks[6].m_nConflict[6] = 1;  // cell (8, 0)
    // The loops run one cell past each edge, where both queries have to answer false.
    for (int y = -1; y <= 9; ++y)
        for (int x = -1; x <= 9; ++x) {
            EXPECT_EQ(board.IsGiven(x, y), x == 4 && y == 7) << x << "," << y;
            EXPECT_EQ(board.IsConflict(x, y), x == 8 && y == 0) << x << "," << y;
        }
    board.SetGiven(0, 0, 5);  // any nonzero value marks the cell
    EXPECT_TRUE(board.IsGiven(0, 0));
}

TEST(Board, AssignmentCopiesCellsButKeepsTheCursor) {
    CBoard src = BoardFromText(kSolvedRows);
    src.m_blocks[4].m_nConflict[2] = 1;
    src.SetGiven(3, 3, 1);
    src.m_nCursorX = 7;

    CBoard dst;
    // The cursor differs from the source's (7, 0) on both axes, so copying either one would show.
    dst.m_nCursorX = 2;
    dst.m_nCursorY = 5;
    dst = src;
    EXPECT_EQ(BoardToText(dst), kSolvedRows);
    EXPECT_EQ(dst.m_blocks[4].m_nConflict[2], 1);
    // SetGiven(3, 3) landed here: block 1 * 3 + 1 = 4, cell 0.
    EXPECT_EQ(dst.m_blocks[4].m_nGiven[0], 1);
    EXPECT_EQ(dst.m_nCursorX, 2);
    EXPECT_EQ(dst.m_nCursorY, 5);

    CBoard& self = dst;
    // Assigning a board to itself has to leave its digits whole.
    dst = self;
    EXPECT_EQ(BoardToText(dst), kSolvedRows);
}

TEST(Board, ResetEmptiesEverything) {
    CBoard board = BoardFromText(kSolvedRows);
    board.MarkAllGiven();
    board.m_nCursorX = 3;
    board.Reset();
    EXPECT_EQ(BoardToText(board), BoardToText(CBoard()));
    // The text above says nothing of given marks, so the last cell stands for them here.
    EXPECT_EQ(board.m_blocks[8].m_nGiven[8], 0);
    EXPECT_EQ(board.m_nCursorX, 0);
}

}  // namespace

namespace {

// The cursor's block and its cell inside it, as the editing keys find the cursor cell.
TEST(BoardCursor, BlockAndCellOfTheCursor) {
    struct Case {
        int x, y, bx, by, cx, cy;
    };
    // For the cursor at (8, 3) the block is (8 / 3, 3 / 3) = (2, 1) and the cell inside it (8 % 3,
    // 3 % 3) = (2, 0).
    const Case cases[] = {{0, 0, 0, 0, 0, 0}, {4, 7, 1, 2, 1, 1}, {8, 3, 2, 1, 2, 0}, {2, 5, 0, 1, 2, 2}};
    for (const Case& c : cases) {
        CBoard board;
        board.m_nCursorX = c.x;
        board.m_nCursorY = c.y;
        EXPECT_EQ(board.GetCursorBlockX(), c.bx) << c.x << "," << c.y;
        EXPECT_EQ(board.GetCursorBlockY(), c.by) << c.x << "," << c.y;
        EXPECT_EQ(board.GetCursorCellX(), c.cx) << c.x << "," << c.y;
        EXPECT_EQ(board.GetCursorCellY(), c.cy) << c.x << "," << c.y;
        board.SetDigit(c.x, c.y, 6);
        ASSERT_NE(board.GetCursorBlock(), nullptr);
        // The cell index counts down the columns here too: (8, 3) is cell 2 * 3 + 0 = 6.
        EXPECT_EQ(board.GetCursorBlock()->m_nDigit[board.GetCursorCellX() * 3 + board.GetCursorCellY()], 6);
    }
    CBoard off;
    // The moves wrap and never get here, but the field can be set directly. 9 / 3 gives block
    // column 3, which is off the board.
    off.m_nCursorX = 9;
    EXPECT_EQ(off.GetCursorBlock(), nullptr);
}

}  // namespace
