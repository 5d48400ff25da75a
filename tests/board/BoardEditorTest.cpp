// The player's side of the board: pencil marks, undo and redo of cell changes, given cells and the pause.
#include <gtest/gtest.h>

#include "board/BoardEditor.h"

namespace {

class BoardEditorTest : public ::testing::Test {
protected:
    // Marks 5 and 7 in every empty cell of row 4, column 4 and block 4, and in one cell elsewhere.
    void MarkAround() {
        for (int i = 0; i < 9; ++i) {
            for (auto [x, y] : {std::pair{i, 4}, std::pair{4, i}, std::pair{3 + i % 3, 3 + i / 3}}) {
                if (!m_editor.Marks().Has(x, y, 5)) m_editor.ToggleMark(m_board, x, y, 5);
                if (!m_editor.Marks().Has(x, y, 7)) m_editor.ToggleMark(m_board, x, y, 7);
            }
        }
        m_editor.ToggleMark(m_board, 0, 0, 5);
    }
    CBoard m_board;
    CBoardEditor m_editor;
};

TEST_F(BoardEditorTest, ADigitTakesItsMarksOutOfItsUnitsAndOneUndoPutsAllBack) {
    MarkAround();
    const CPencilMarks before = m_editor.Marks();
    ASSERT_TRUE(m_editor.EnterDigit(m_board, 4, 4, 5));
    EXPECT_EQ(m_board.GetDigit(4, 4), 5);
    for (auto [x, y] :
         {std::pair{0, 4}, std::pair{8, 4}, std::pair{4, 0}, std::pair{4, 8}, std::pair{3, 5}}) {
        EXPECT_FALSE(m_editor.Marks().Has(x, y, 5)) << x << "," << y;
        EXPECT_TRUE(m_editor.Marks().Has(x, y, 7)) << x << "," << y;
    }
    EXPECT_TRUE(m_editor.Marks().Has(0, 0, 5));  // no unit shared with (4, 4)

    const CEditStep* step = m_editor.Undo(m_board);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->ChangesDigit());
    EXPECT_EQ(m_board.GetDigit(4, 4), 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(m_editor.Marks().Get(x, y), before.Get(x, y)) << x << "," << y;

    ASSERT_NE(m_editor.Redo(m_board), nullptr);
    EXPECT_EQ(m_board.GetDigit(4, 4), 5);
    EXPECT_FALSE(m_editor.Marks().Has(0, 4, 5));
    EXPECT_EQ(m_editor.Redo(m_board), nullptr);
}

TEST_F(BoardEditorTest, UndoWalksBackStepByStepAndANewEditEndsTheRedo) {
    m_editor.EnterDigit(m_board, 0, 0, 3);
    m_editor.CycleDigit(m_board, 0, 0);
    m_editor.ToggleMark(m_board, 1, 0, 9);
    m_editor.ClearCell(m_board, 0, 0);
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);

    ASSERT_NE(m_editor.Undo(m_board), nullptr);
    EXPECT_EQ(m_board.GetDigit(0, 0), 4);
    const CEditStep* marks = m_editor.Undo(m_board);
    ASSERT_NE(marks, nullptr);
    EXPECT_FALSE(marks->ChangesDigit());
    EXPECT_FALSE(m_editor.Marks().Has(1, 0, 9));
    m_editor.Undo(m_board);
    EXPECT_EQ(m_board.GetDigit(0, 0), 3);

    m_editor.EnterDigit(m_board, 2, 2, 1);
    EXPECT_FALSE(m_editor.CanRedo());
    m_editor.Undo(m_board);
    m_editor.Undo(m_board);
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);
    EXPECT_EQ(m_editor.Undo(m_board), nullptr);
}

TEST_F(BoardEditorTest, GivenAndFilledCellsAndThePauseRefuseEdits) {
    m_board.SetDigit(0, 0, 6);
    m_board.SetGiven(0, 0, 1);
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 0, 0, 2));
    EXPECT_FALSE(m_editor.CycleDigit(m_board, 0, 0));
    EXPECT_FALSE(m_editor.ClearCell(m_board, 0, 0));
    EXPECT_FALSE(m_editor.ToggleMark(m_board, 0, 0, 2));
    EXPECT_EQ(m_board.GetDigit(0, 0), 6);

    m_editor.EnterDigit(m_board, 1, 0, 8);
    EXPECT_FALSE(m_editor.ToggleMark(m_board, 1, 0, 2));  // marks only in empty cells
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 1, 0, 8));  // the same digit again is no step
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 2, 0, 0));
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 2, 0, 10));

    // An empty cell's Delete clears its marks.
    m_editor.ToggleMark(m_board, 2, 0, 1);
    m_editor.ToggleMark(m_board, 2, 0, 9);
    EXPECT_EQ(m_editor.Marks().Get(2, 0), 0x101);
    EXPECT_TRUE(m_editor.ClearCell(m_board, 2, 0));
    EXPECT_EQ(m_editor.Marks().Get(2, 0), 0);

    m_editor.SetPaused(true);
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 3, 0, 4));
    EXPECT_FALSE(m_editor.ToggleMark(m_board, 3, 0, 4));
    EXPECT_EQ(m_editor.Undo(m_board), nullptr);
    EXPECT_EQ(m_board.GetDigit(1, 0), 8);

    m_editor.StartSession();
    EXPECT_FALSE(m_editor.IsPaused());
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_editor.Marks().Any());
}

}  // namespace
