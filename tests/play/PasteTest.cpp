// Puzzles as text: the clipboard's text pasted into create mode as one undoable change or refused with the
// board kept, the board copied as a line, and 読み込み of a text file that holds a line.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/PuzzleText.h"

namespace {

// Texts joined by appending (GCC 12 takes a literal + std::string at -O3 for an overlapping copy).
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part;
    return text;
}

// A puzzle with 30 givens and no repeats, as a line and as nine lines.
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kRows =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";

TEST(PuzzleText, ALineOrNineLinesIsAPuzzleAndAnythingElseIsNot) {
    std::string zeros = kLine;
    for (char& c : zeros)
        if (c == '.') c = '0';
    std::string repeated = kLine;
    repeated[2] = '5';  // 5 twice in the first row
    struct Case {
        const char* name;
        std::string text;
        PuzzleTextRead read;
    };
    const Case cases[] = {
        {"a line with dots", kLine, PuzzleTextRead::Ok},
        {"a line with zeros", zeros, PuzzleTextRead::Ok},
        {"nine lines", kRows, PuzzleTextRead::Ok},
        {"nine lines, CR LF",
         "53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n"
         ".6....28.\r\n...419..5\r\n....8..79\r\n",
         PuzzleTextRead::Ok},
        {"white space around, a byte order mark", Join({"\xEF\xBB\xBF  \n", kLine, " \t\n\n"}),
         PuzzleTextRead::Ok},
        {"rows with spaces at their ends",
         " 53..7....\t\n6..195... \n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
         ".6....28.\n...419..5\n....8..79",
         PuzzleTextRead::Ok},
        {"an empty board", std::string(81, '.'), PuzzleTextRead::Ok},
        {"repeats", repeated, PuzzleTextRead::Repeats},
        {"empty", "", PuzzleTextRead::NoPuzzle},
        {"too short", kLine.substr(0, 80), PuzzleTextRead::NoPuzzle},
        {"too long", kLine + "1", PuzzleTextRead::NoPuzzle},
        {"a letter", Join({"x", kLine.substr(1)}), PuzzleTextRead::NoPuzzle},
        {"spaces inside the line", kLine.substr(0, 40) + " " + kLine.substr(41), PuzzleTextRead::NoPuzzle},
        {"eight lines", kRows.substr(0, 80), PuzzleTextRead::NoPuzzle},
        {"ten lines", kRows + "123456789\n", PuzzleTextRead::NoPuzzle},
        {"a blank line among the rows", kRows.substr(0, 40) + "\n" + kRows.substr(40),
         PuzzleTextRead::NoPuzzle},
        {"a row of ten", Join({"53..7....1\n", kRows.substr(10)}), PuzzleTextRead::NoPuzzle},
        {"a sentence", "ぺるもの問題です。", PuzzleTextRead::NoPuzzle},
        {"a document", std::string(kMaxPuzzleText - kLine.size() + 1, ' ') + kLine, PuzzleTextRead::NoPuzzle},
    };
    for (const Case& c : cases) {
        solver::Grid grid{};
        grid[0] = 9;
        EXPECT_EQ(ReadPuzzleText(c.text, grid), c.read) << c.name;
        if (c.read == PuzzleTextRead::Ok && c.text != std::string(81, '.')) {
            EXPECT_EQ(PuzzleLine(grid), kLine) << c.name;
        }
        if (c.read != PuzzleTextRead::Ok) {
            EXPECT_EQ(grid[0], 9) << c.name;  // untouched
        }
    }
}

class PasteTest : public PlayFixture {
protected:
    void Type(int x, int y, int digit) {
        m_play.MoveCursorTo(x, y);
        m_play.Perform(Action::Digit, digit);
    }
    std::string Line() { return *m_play.BoardLine(); }
};

// A paste is one step that Ctrl+Z takes back whole (digits, given marks, pencil marks); the board is an
// unsaved edit until saved. What is no puzzle leaves the board, its marks and its history as they were.
TEST_F(PasteTest, APasteIsOneUndoableStepAndWhatIsNoPuzzleLeavesTheBoard) {
    // The givens of the last game are on the board in create mode: a paste makes every cell editable.
    m_board.SetDigit(8, 8, 4);
    m_board.SetGiven(8, 8, 1);
    m_play.EnterCreate();
    Type(0, 0, 5);
    m_play.Perform(Action::TogglePencil);
    Type(1, 1, 3);
    m_play.Perform(Action::TogglePencil);
    const std::string before = BoardToText(m_board);

    std::string repeated = kLine;
    repeated[9] = '5';  // 5 twice in the first column
    for (const auto& [text, result] :
         {std::pair{std::string("hello"), PasteResult::NoPuzzle},
          std::pair{kLine.substr(1), PasteResult::NoPuzzle}, std::pair{repeated, PasteResult::Repeats}}) {
        EXPECT_EQ(m_play.PastePuzzle(text), result) << text;
        EXPECT_EQ(BoardToText(m_board), before) << text;
        EXPECT_TRUE(m_board.IsGiven(8, 8));
        m_play.MoveCursorTo(1, 1);
        EXPECT_EQ(m_play.GetCursorMarks(), 0b100) << text;
    }

    m_play.DiscardEdits();  // as after a save
    ASSERT_EQ(m_play.PastePuzzle(kRows), PasteResult::Pasted);
    EXPECT_EQ(Line(), kLine);
    EXPECT_FALSE(m_board.IsGiven(8, 8));
    EXPECT_EQ(m_play.GetCursorMarks(), 0);
    EXPECT_TRUE(m_play.HasUnsavedEdits());  // the pasted puzzle is in no file yet
    Type(2, 0, 4);                          // cells the paste left empty take digits

    m_play.Perform(Action::Undo);  // the digit
    m_play.Perform(Action::Undo);  // the paste, whole
    EXPECT_EQ(BoardToText(m_board), before);
    EXPECT_TRUE(m_board.IsGiven(8, 8));
    m_play.MoveCursorTo(1, 1);
    EXPECT_EQ(m_play.GetCursorMarks(), 0b100);
    m_play.Perform(Action::Redo);
    EXPECT_EQ(Line(), kLine);
}

TEST_F(PasteTest, OnlyCreateModeTakesAPasteAndACopyNeedsABoardOnShow) {
    m_nMode = kTitleMode;
    EXPECT_EQ(m_play.PastePuzzle(kLine), PasteResult::NotHere);
    EXPECT_FALSE(m_play.BoardLine());

    m_play.EnterCreate();
    EXPECT_EQ(Line(), std::string(81, '.'));
    Type(3, 0, 7);
    EXPECT_EQ(Line(), Join({"...7", std::string(77, '.')}));

    m_play.EnterPlay();
    EXPECT_FALSE(m_play.BoardLine());  // no game yet
    ASSERT_EQ(m_play.StartGame(0, 0, DealOptions{}), StartResult::Started);
    ASSERT_TRUE(WaitForDeal());
    EXPECT_EQ(m_play.PastePuzzle(kLine), PasteResult::NotHere);
    // The running game's board as it shows: its givens and the player's digits.
    solver::Grid shown{};
    const CBoardView view = m_play.GetView();
    for (int i = 0; i < 81; ++i) shown[i] = static_cast<std::uint8_t>(view.cells[i].nDigit);
    EXPECT_EQ(Line(), PuzzleLine(shown));
    ASSERT_TRUE(m_play.SetPaused(true));
    EXPECT_FALSE(m_play.BoardLine());  // the pause hides the board
    m_play.StopGame({});
    EXPECT_FALSE(m_play.BoardLine());
}

// 読み込み: an INI puzzle file first; a file that is none is read as the text of a puzzle, repeats and all,
// as a puzzle file's repeats load for チェック to show.
TEST_F(PasteTest, LoadReadsATextFileThatHoldsALine) {
    m_play.EnterCreate();
    Type(0, 0, 5);
    const std::string before = BoardToText(m_board);
    std::string repeated = kLine;
    repeated[2] = '5';
    struct Case {
        const char* name;
        std::string content;
        platform::FileError error;
        std::string line;
    };
    const Case cases[] = {
        {"a line", kLine + "\n", platform::FileError::None, kLine},
        {"nine lines", kRows, platform::FileError::None, kLine},
        {"a line with repeats", repeated, platform::FileError::None, repeated},
        {"a line too short", kLine.substr(3), platform::FileError::NoPuzzle, ""},
        {"words", "a puzzle, honestly\n", platform::FileError::NoPuzzle, ""},
    };
    for (const Case& c : cases) {
        WriteText(m_dir.File("puzzle.txt"), c.content);
        EXPECT_EQ(m_play.LoadPuzzle(m_dir.File("puzzle.txt")), c.error) << c.name;
        if (c.error == platform::FileError::None) {
            EXPECT_EQ(Line(), c.line) << c.name;
            EXPECT_FALSE(m_play.HasUnsavedEdits()) << c.name;  // the file has them
            m_play.Perform(Action::Undo);
        }
        EXPECT_EQ(BoardToText(m_board), before) << c.name;
    }
}

}  // namespace
