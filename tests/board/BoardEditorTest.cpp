// The player's side of the board: pencil marks, undo and redo of cell changes, given cells, and a history put
// back.
#include <gtest/gtest.h>

#include "board/BoardEditor.h"

namespace {

// Drives a CBoardEditor against a separate CBoard and checks digits, marks and history after the
// edits. The board is passed in with each edit and each undo, while the marks and the steps are
// read from the editor, so the two have to be kept in pace. GoogleTest builds a new fixture for
// each test, which therefore starts with a fresh board and a fresh editor. The last test hands the
// steps of one editor to others.
class BoardEditorTest : public ::testing::Test {
protected:
    // Marks 5 and 7 in every empty cell of row 4, column 4 and block 4, and in one cell elsewhere.
    void MarkAround() {
        for (int i = 0; i < 9; ++i) {
            // The third pair walks block 4: i = 5 gives (3 + 2, 3 + 1), the cell (5, 4).
            for (auto [x, y] : {std::pair{i, 4}, std::pair{4, i}, std::pair{3 + i % 3, 3 + i / 3}}) {
                // The units overlap, and (4, 4) comes up three times at i = 4 alone. Without the
                // check a mark already set would be toggled again.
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
    // Both ends of row 4, both ends of column 4, and (3, 5), which shares only the block with (4,
    // 4), so each unit is tested on its own.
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
    // One step was undone, so the first Redo used up all there was.
    EXPECT_EQ(m_editor.Redo(m_board), nullptr);
}

TEST_F(BoardEditorTest, UndoWalksBackStepByStepAndANewEditEndsTheRedo) {
    // Four steps: (0, 0) becomes 3, the cycle makes it 4, (1, 0) gets mark 9, and (0, 0) is
    // emptied. The undos below meet them in reverse.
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

    // Three undone steps wait here, the cycle, the mark and the clearing, and an edit in another
    // cell is enough to drop them.
    m_editor.EnterDigit(m_board, 2, 2, 1);
    EXPECT_FALSE(m_editor.CanRedo());
    // Only the entries of 3 and 1 are left, so two undos empty the history and a third answers
    // null.
    m_editor.Undo(m_board);
    m_editor.Undo(m_board);
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);
    EXPECT_EQ(m_editor.Undo(m_board), nullptr);
}

TEST_F(BoardEditorTest, GivenAndFilledCellsRefuseEdits) {
    // Written straight to the board, so the editor has no step for it.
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
    // Only 1 to 9 can be entered; 0 does not serve as a way to clear a cell.
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 2, 0, 0));
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 2, 0, 10));

    // An empty cell's Delete clears its marks.
    m_editor.ToggleMark(m_board, 2, 0, 1);
    m_editor.ToggleMark(m_board, 2, 0, 9);
    // Digit d is bit d - 1: mark 1 is 0x001 and mark 9 is 0x100.
    EXPECT_EQ(m_editor.Marks().Get(2, 0), 0x101);
    EXPECT_TRUE(m_editor.ClearCell(m_board, 2, 0));
    EXPECT_EQ(m_editor.Marks().Get(2, 0), 0);

    // The edits accepted above left steps to undo, and a new session drops them.
    m_editor.StartSession();
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_editor.Marks().Any());
}

// A load replaces given marks too, in the same step: Undo brings back the givens as they were.
TEST_F(BoardEditorTest, ReplacingTheBoardTakesTheGivenMarksAlongInOneStep) {
    m_board.SetDigit(0, 0, 6);
    m_board.SetGiven(0, 0, 1);
    m_editor.ToggleMark(m_board, 1, 1, 4);
    CBoard loaded;  // no givens
    loaded.SetDigit(8, 8, 2);
    ASSERT_TRUE(m_editor.ReplaceAll(m_board, loaded));
    EXPECT_FALSE(m_board.IsGiven(0, 0));
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);
    EXPECT_TRUE(m_editor.EnterDigit(m_board, 0, 0, 3));  // editable now

    // This takes back the 3 entered after the load; the next Undo reaches the load itself.
    m_editor.Undo(m_board);
    const CEditStep* load = m_editor.Undo(m_board);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->ChangesDigit());
    EXPECT_TRUE(m_board.IsGiven(0, 0));
    EXPECT_EQ(m_board.GetDigit(0, 0), 6);
    EXPECT_EQ(m_board.GetDigit(8, 8), 0);
    EXPECT_TRUE(m_editor.Marks().Has(1, 1, 4));
    EXPECT_FALSE(m_editor.EnterDigit(m_board, 0, 0, 3));  // given again
}

// A game put back takes its history only when the steps lead to its board and marks.
TEST_F(BoardEditorTest, AHistoryIsTakenOnlyWhenItLeadsToTheBoard) {
    m_editor.EnterDigit(m_board, 0, 0, 3);
    m_editor.ToggleMark(m_board, 5, 5, 7);
    m_editor.EnterDigit(m_board, 1, 0, 4);
    m_editor.Undo(m_board);  // one step to redo
    // At this point the undo steps are the 3 in (0, 0) and mark 7 in (5, 5), and the redo step is
    // the 4 in (1, 0).
    const std::vector<CEditStep> undo = m_editor.History().UndoSteps();
    const std::vector<CEditStep> redo = m_editor.History().RedoSteps();
    ASSERT_EQ(undo.size(), 2u);
    ASSERT_EQ(redo.size(), 1u);

    struct Case {
        const char* name;
        std::vector<CEditStep> undo;
        std::vector<CEditStep> redo;
        bool bTaken;
    };
    std::vector<Case> cases = {{"as kept", undo, redo, true}, {"none", {}, {}, true}};
    Case wrongAfter{"an undo step that did not end on this board", undo, redo, false};
    // The changed cells hold 3 and nothing on the board, so a step that ends in 5 fits neither.
    wrongAfter.undo[0].changes[0].nDigitAfter = 5;
    cases.push_back(wrongAfter);
    Case wrongBefore{"a redo step that does not start from it", undo, redo, false};
    // (1, 0) is empty once the 4 is undone, so its redo has to start from 0.
    wrongBefore.redo[0].changes[0].nDigitBefore = 2;
    cases.push_back(wrongBefore);
    Case offBoard{"a cell off the board", undo, redo, false};
    offBoard.undo[1].changes[0].x = 9;
    cases.push_back(offBoard);
    Case empty{"an empty step", undo, redo, false};
    // A step without changes would alter nothing, yet it makes the whole history refused.
    empty.undo[1].changes.clear();
    cases.push_back(empty);

    for (const Case& c : cases) {
        CBoardEditor editor;
        // SetHistory is given only the board, so the marks have to be in the editor first; the
        // mark step ends with a 7 in (5, 5).
        editor.SetMarks(m_editor.Marks());
        EXPECT_EQ(editor.SetHistory(m_board, c.undo, c.redo), c.bTaken) << c.name;
        // A refused history leaves nothing behind, not even the steps that were in order.
        EXPECT_EQ(editor.CanUndo(), c.bTaken && !c.undo.empty()) << c.name;
        if (!c.bTaken || c.undo.empty()) continue;
        // Redo and Undo change the board they are given, and the later cases still need m_board as
        // it is.
        CBoard board = m_board;
        ASSERT_NE(editor.Redo(board), nullptr);
        EXPECT_EQ(board.GetDigit(1, 0), 4);
        // Three undos take back the 4 just redone, then mark 7, then the 3.
        editor.Undo(board);
        editor.Undo(board);
        editor.Undo(board);
        EXPECT_EQ(board.GetDigit(0, 0), 0) << c.name;
        EXPECT_FALSE(editor.Marks().Has(5, 5, 7)) << c.name;
    }
}

}  // namespace
