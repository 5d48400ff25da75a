// The rule checker: conflict marks for every repeat, and when a board counts as solved.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "board/RuleChecker.h"

namespace {

bool Conflict(CBoard& board, int x, int y) {
    return board.IsConflict(x, y);
}

int ConflictCount(CBoard& board) {
    int count = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) count += Conflict(board, x, y);
    return count;
}

bool Check(CBoard& board) {
    board.ClearConflicts();
    return CRuleChecker().CheckBoard(&board);
}

TEST(RuleChecker, EmptyBoardIsUnsolvedAndUnmarked) {
    CBoard board;
    EXPECT_FALSE(Check(board));
    EXPECT_EQ(ConflictCount(board), 0);
}

TEST(RuleChecker, SolvedBoardAnswersTrueWithoutMarks) {
    CBoard board = BoardFromText(kSolvedRows);
    board.MarkAllGiven();
    EXPECT_TRUE(Check(board));
    EXPECT_EQ(ConflictCount(board), 0);
}

TEST(RuleChecker, RepeatsInARowAreAllMarkedEmptyCellsNever) {
    CBoard board;
    board.SetDigit(0, 4, 5);
    board.SetDigit(7, 4, 5);
    EXPECT_FALSE(Check(board));
    EXPECT_TRUE(Conflict(board, 0, 4));
    EXPECT_TRUE(Conflict(board, 7, 4));
    EXPECT_EQ(ConflictCount(board), 2);

    board.SetDigit(4, 4, 5);  // also repeats nothing else: own block and column hold no 5
    board.SetGiven(4, 4, 1);  // given cells are checked like any other
    Check(board);
    EXPECT_TRUE(Conflict(board, 4, 4));
    EXPECT_EQ(ConflictCount(board), 3);
}

TEST(RuleChecker, UnitTestsAnswerForTheirUnitAlone) {
    CBoard board = BoardFromText(kSolvedRows);
    CRuleChecker checker;
    CBlock* column[3] = {board.GetBlock(1, 0), board.GetBlock(1, 1), board.GetBlock(1, 2)};
    CBlock* row[3] = {board.GetBlock(0, 2), board.GetBlock(1, 2), board.GetBlock(2, 2)};
    EXPECT_TRUE(checker.CheckColumn(column, 2));  // x = 5
    EXPECT_TRUE(checker.CheckRow(row, 1));        // y = 7

    board.SetDigit(5, 0, board.GetDigit(5, 8));  // column 5 now repeats, and so do row 0 and block (1, 0)
    EXPECT_FALSE(checker.CheckColumn(column, 2));
    EXPECT_TRUE(checker.CheckBlock(board.GetBlock(1, 0)));  // a block answers only for empty cells

    board.SetDigit(5, 7, 0);
    EXPECT_FALSE(checker.CheckRow(row, 1));
    EXPECT_FALSE(checker.CheckBlock(board.GetBlock(1, 2)));
}

// Rows and columns are free of repeats, but block 0 (and so every block in its band) holds a digit twice:
// every row and column is a permutation, yet this is no solution.
const char* const kLatinSquareRows =
    "123456789\n"
    "234567891\n"
    "345678912\n"
    "456789123\n"
    "567891234\n"
    "678912345\n"
    "789123456\n"
    "891234567\n"
    "912345678\n";

TEST(RuleChecker, RepeatInsideABlockIsMarkedAndIsNoSolution) {
    CBoard board = BoardFromText(kLatinSquareRows);
    EXPECT_FALSE(Check(board));
    // Block 0 holds 2 twice (at (1,0) and (0,1)), 3 three times, and so on.
    EXPECT_TRUE(Conflict(board, 1, 0));
    EXPECT_TRUE(Conflict(board, 0, 1));
    EXPECT_FALSE(Conflict(board, 0, 0));  // 1 stands once in block 0
}

TEST(RuleChecker, FullBoardWithARowRepeatMarksEveryUnitOfIt) {
    CBoard board = BoardFromText(kSolvedRows);
    board.SetDigit(0, 0, 6);  // was 5: 6 now stands twice in row 0, in column 0 and in block 0
    EXPECT_FALSE(Check(board));
    EXPECT_TRUE(Conflict(board, 0, 0));
    EXPECT_TRUE(Conflict(board, 3, 0));  // the other 6 of row 0
    EXPECT_TRUE(Conflict(board, 0, 1));  // the other 6 of column 0 and of block 0
    EXPECT_EQ(ConflictCount(board), 3);
}

TEST(RuleChecker, OldMarksStayUntilCleared) {
    CBoard board;
    board.SetDigit(0, 0, 3);
    board.SetDigit(0, 5, 3);
    Check(board);
    board.SetDigit(0, 5, 4);
    CRuleChecker().CheckBoard(&board);
    EXPECT_TRUE(Conflict(board, 0, 0));  // stale
    Check(board);
    EXPECT_EQ(ConflictCount(board), 0);
}

}  // namespace
