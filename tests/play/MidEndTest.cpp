// The game without a window: the player's actions, what the view shows in each state, and a game taken out
// and put back.
#include <gtest/gtest.h>

#include "PlayFixture.h"

namespace {

class MidEndTest : public PlayFixture {
protected:
    // A classic game at `level` whose clock runs; answers its blank cells.
    std::vector<std::pair<int, int>> StartGame(int level) {
        m_play.EnterPlay();
        EXPECT_EQ(m_play.StartGame(0, level, DealOptions{}), StartResult::Started);
        EXPECT_TRUE(WaitForDeal());
        return Blanks();
    }
    std::vector<std::pair<int, int>> Blanks() {
        std::vector<std::pair<int, int>> blanks;
        const CBoardView view = m_play.GetView();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (!view.Cell(x, y).bGiven) blanks.push_back({x, y});
        return blanks;
    }
    void Type(int x, int y, int digit) {
        m_play.MoveCursorTo(x, y);
        m_play.Perform(Action::Digit, digit);
    }
    int Solution(int x, int y) const { return m_solution.GetDigit(x, y); }
};

TEST_F(MidEndTest, KeysActOnlyInCreateModeAndInARunningGame) {
    m_nMode = kTitleMode;
    EXPECT_FALSE(m_play.TakesKeys());
    m_play.Perform(Action::Digit, 5);
    m_play.EnterPlay();
    EXPECT_FALSE(m_play.TakesKeys());  // no game yet
    m_play.Perform(Action::Cycle);
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);
    m_play.EnterCreate();
    EXPECT_TRUE(m_play.TakesInput());
    m_play.Perform(Action::Digit, 5);
    EXPECT_EQ(m_board.GetDigit(0, 0), 5);
}

// Only a complete and valid grid is dealt from: a game on anything else could never be won.
TEST_F(MidEndTest, AStageThatIsNoCompleteValidGridStartsNoGame) {
    m_stageBank[1].Reset();                         // missing or refused: its board is empty
    m_stageBank[2].SetDigit(4, 4, 0);               // one cell short
    m_stageBank[3].SetDigit(0, 0, Solution(1, 0));  // a repeated digit
    m_play.EnterPlay();
    for (int stage : {1, 2, 3}) {
        EXPECT_EQ(m_play.StartGame(stage, 0, DealOptions{}), StartResult::NoStage) << stage;
        EXPECT_FALSE(m_game.IsBusy()) << stage;
        EXPECT_FALSE(m_play.GetView().bRunning) << stage;
    }
    EXPECT_EQ(m_play.StartGame(0, 0, DealOptions{}), StartResult::Started);
    EXPECT_TRUE(WaitForDeal());
}

TEST_F(MidEndTest, CreateModeEditsGoThroughOnePipeline) {
    m_play.EnterCreate();
    EXPECT_EQ(m_play.GetExitQuestion(), ExitQuestion::None);
    Type(0, 0, 7);
    Type(5, 0, 7);  // the same row
    EXPECT_TRUE(m_board.IsConflict(0, 0));
    EXPECT_TRUE(m_board.IsConflict(5, 0));
    EXPECT_EQ(m_play.GetExitQuestion(), ExitQuestion::UnsavedEdits);
    EXPECT_EQ(m_game.m_bChanged.load(), 1);  // told, for the next game's first check

    // Delete takes the repeat away and repaints the whole window.
    EXPECT_EQ(m_play.Perform(Action::Clear).repaint, Repaint::Window);
    EXPECT_FALSE(m_board.IsConflict(0, 0));
    // Undo puts it back, marks included.
    EXPECT_EQ(m_play.Perform(Action::Undo).repaint, Repaint::Board);
    EXPECT_TRUE(m_board.IsConflict(0, 0));
    EXPECT_EQ(m_play.Perform(Action::Redo).repaint, Repaint::Board);
    EXPECT_EQ(m_play.Perform(Action::Redo).repaint, Repaint::None);  // nothing left to redo

    // Space counts up, 9 round to empty.
    Type(8, 8, 9);
    m_play.Perform(Action::Cycle);
    EXPECT_EQ(m_board.GetDigit(8, 8), 0);
}

TEST_F(MidEndTest, PencilMarksAreKeptApartFromDigits) {
    m_play.EnterCreate();
    m_play.Perform(Action::TogglePencil);
    Type(1, 1, 3);
    Type(1, 1, 4);
    EXPECT_EQ(m_board.GetDigit(1, 1), 0);
    EXPECT_EQ(m_play.GetCursorMarks(), 0b1100);
    EXPECT_EQ(m_play.GetExitQuestion(), ExitQuestion::None);  // marks are never saved
    m_play.Perform(Action::TogglePencil);
    Type(1, 7, 3);  // the same column: its 3 leaves the marks
    EXPECT_EQ(m_play.GetView().Cell(1, 1).wMarks, 0b1000);
}

TEST_F(MidEndTest, TheViewShowsWhatEachStateDraws) {
    // The editor shows every digit and mark it holds, given cells of the last game as given.
    m_play.EnterCreate();
    Type(2, 3, 6);
    m_play.Perform(Action::TogglePencil);
    Type(4, 4, 1);
    CBoardView view = m_play.GetView();
    EXPECT_TRUE(view.bBoard);
    EXPECT_EQ(view.Cell(2, 3).nDigit, 6);
    EXPECT_FALSE(view.Cell(2, 3).bGiven);
    EXPECT_EQ(view.Cell(4, 4).wMarks, 1);
    EXPECT_TRUE(view.IsCursor(4, 4));

    // The title shows no board.
    m_play.Perform(Action::TogglePencil);
    m_play.EnterTitle();
    EXPECT_FALSE(m_play.GetView().bBoard);

    // A running game shows its dealt digits as given; a paused one hides every cell.
    const auto blanks = StartGame(0);
    ASSERT_FALSE(blanks.empty());
    view = m_play.GetView();
    EXPECT_TRUE(view.bRunning);
    ASSERT_TRUE(m_play.SetPaused(true));
    view = m_play.GetView();
    EXPECT_TRUE(view.bPaused);
    for (const CCellView& cell : view.cells) EXPECT_EQ(cell, CCellView{});
    EXPECT_FALSE(m_play.TakesInput());
    m_play.Perform(Action::Pause);
    EXPECT_TRUE(m_play.TakesInput());

    // Completed, the board stays on show, digits without marks.
    m_play.Perform(Action::TogglePencil);
    Type(blanks[0].first, blanks[0].second, (Solution(blanks[0].first, blanks[0].second) % 9) + 1);
    m_play.Perform(Action::TogglePencil);
    for (const auto& [x, y] : blanks) Type(x, y, Solution(x, y));
    ASSERT_TRUE(Eventually([&] { return !m_play.IsRunning(); })) << BoardToText(m_board);
    view = m_play.GetView();
    EXPECT_TRUE(view.bCompleted);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(view.Cell(x, y).nDigit, Solution(x, y));
            EXPECT_EQ(view.Cell(x, y).wMarks, 0);
        }
}

TEST_F(MidEndTest, AStoppedGameHidesItsDigitsButNotItsRepeats) {
    const auto blanks = StartGame(1);
    ASSERT_GE(blanks.size(), 2u);
    const auto [x, y] = blanks[0];
    // A digit that repeats in its row: one of the row's given digits.
    const int given = Solution(x == 0 ? 1 : 0, y);
    const bool repeats =
        std::find(blanks.begin(), blanks.end(), std::make_pair(x == 0 ? 1 : 0, y)) == blanks.end();
    Type(x, y, given);
    int pumped = 0;
    m_play.StopGame([&] { ++pumped; });
    EXPECT_FALSE(m_play.IsRunning());
    const CBoardView view = m_play.GetView();
    EXPECT_FALSE(view.bCompleted);
    for (const CCellView& cell : view.cells) EXPECT_EQ(cell.nDigit, 0);
    EXPECT_EQ(view.Cell(x, y).bConflict, repeats);
}

TEST_F(MidEndTest, AGameTakenOutAndPutBackPlaysOnIdentically) {
    const auto blanks = StartGame(2);
    ASSERT_GE(blanks.size(), 3u);
    Type(blanks[0].first, blanks[0].second, Solution(blanks[0].first, blanks[0].second));
    m_play.Perform(Action::TogglePencil);
    Type(blanks[1].first, blanks[1].second, 2);
    Type(blanks[1].first, blanks[1].second, 8);
    m_clock.Set(12'345);
    const CGameState state = m_play.TakeGame();
    const CBoardView view = m_play.GetView();
    EXPECT_EQ(state.nLevel, 2);
    EXPECT_EQ(state.dwElapsedMs, 12'345u);
    EXPECT_EQ(state.marks[blanks[1].second * 9 + blanks[1].first], (1u << 1) | (1u << 7));
    EXPECT_TRUE(state.bPencilMode);

    // The game ends and the board is used for something else.
    m_play.StopGame({});
    m_play.EnterCreate();
    Type(0, 0, 1);
    m_play.EnterTitle();

    ASSERT_TRUE(m_play.RestoreGame(state));
    ASSERT_TRUE(WaitForDeal());
    EXPECT_EQ(m_nMode, kPlayMode);
    EXPECT_EQ(m_play.TakeGame(), state);
    CBoardView again = m_play.GetView();
    again.nSeconds = view.nSeconds;
    EXPECT_EQ(again, view);
    // The history came back with it: the last mark is undone, and redone.
    const int nMarked = blanks[1].second * 9 + blanks[1].first;
    EXPECT_EQ(m_play.Perform(Action::Undo).repaint, Repaint::Board);
    EXPECT_EQ(m_play.GetView().cells[nMarked].wMarks, 1u << 1);
    EXPECT_EQ(m_play.Perform(Action::Redo).repaint, Repaint::Board);
    EXPECT_EQ(m_play.GetView().cells[nMarked].wMarks, (1u << 1) | (1u << 7));

    // It plays on to its end, and its time counts from where it was.
    m_play.Perform(Action::TogglePencil);
    m_clock.Set(12'345 + 30'000);
    m_play.ReadClock();  // the judged time is the clock's total at its last reading
    for (const auto& [x, y] : blanks) Type(x, y, Solution(x, y));
    ASSERT_TRUE(Eventually([&] { return !m_play.IsRunning(); }));
    EXPECT_TRUE(m_play.GetView().bCompleted);
    // The game's thread stores the record just after it has told the completion.
    const int nKind = static_cast<int>(state.kind);
    EXPECT_TRUE(Eventually([&] { return g_records.GetBestOf(nKind, 2) != 0; }));
    EXPECT_EQ(g_records.GetBestOf(nKind, 2), 42);
}

TEST_F(MidEndTest, APausedGameComesBackPausedWithItsClockStanding) {
    StartGame(0);
    m_clock.Set(5'000);
    ASSERT_TRUE(m_play.SetPaused(true));
    const CGameState state = m_play.TakeGame();
    EXPECT_TRUE(state.bPaused);
    m_play.StopGame({});

    ASSERT_TRUE(m_play.RestoreGame(state));
    ASSERT_TRUE(WaitForDeal());
    EXPECT_TRUE(m_play.GetView().bPaused);
    m_clock.Set(65'000);
    EXPECT_EQ(m_play.ReadClock(), 5);
    m_play.Perform(Action::Pause);
    m_clock.Set(66'000);
    EXPECT_EQ(m_play.ReadClock(), 6);
}

TEST_F(MidEndTest, ExamineAnswersOffTheCallersThreadUnlessTheBoardChanged) {
    m_play.EnterCreate();
    std::atomic<int> done{0};
    EXPECT_FALSE(m_play.Examine([&] { ++done; }));  // an empty board: counted on a thread of its own
    ASSERT_TRUE(Eventually([&] { return done.load() == 1; }));
    const std::optional<CExamineResult> verdict = m_play.TakeExamineResult();
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->bRepeats);
    EXPECT_EQ(verdict->verdict.nSolutions, 2);
    EXPECT_FALSE(m_play.TakeExamineResult());  // handed out once

    // An edit, a load or leaving the editor drops an answer not yet taken.
    for (int way = 0; way < 3; ++way) {
        ASSERT_FALSE(m_play.Examine({}));
        if (way == 0) Type(0, 0, 3);
        if (way == 1) m_play.LoadPuzzle(m_dir.File("none.ini"));
        if (way == 2) m_play.EnterTitle();
        EXPECT_FALSE(m_play.TakeExamineResult()) << way;
        m_play.EnterCreate();
    }

    // Repeats are told at once, with their marks.
    Type(0, 0, 3);
    Type(8, 0, 3);
    const std::optional<CExamineResult> repeats = m_play.Examine({});
    ASSERT_TRUE(repeats);
    EXPECT_TRUE(repeats->bRepeats);
    EXPECT_TRUE(m_board.IsConflict(8, 0));
}

struct BrokenState {
    const char* name;
    void (*spoil)(CGameState&);
};

void PrintTo(const BrokenState& row, std::ostream* os) {
    *os << row.name;
}

class RestoreRefusal : public MidEndTest, public ::testing::WithParamInterface<BrokenState> {};

TEST_P(RestoreRefusal, LeavesEverythingAsItWas) {
    CGameState state;
    state.givens.fill(1);
    state.givens[40] = 0;
    GetParam().spoil(state);
    m_play.EnterCreate();
    Type(0, 0, 4);
    EXPECT_FALSE(m_play.RestoreGame(state));
    EXPECT_EQ(m_nMode, kCreateMode);
    EXPECT_EQ(m_board.GetDigit(0, 0), 4);
    EXPECT_FALSE(m_game.IsBusy());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RestoreRefusal,
    ::testing::Values(BrokenState{"StageOutOfRange", [](CGameState& s) { s.nStage = 10; }},
                      BrokenState{"LevelOutOfRange", [](CGameState& s) { s.nLevel = -1; }},
                      BrokenState{"UnknownKind", [](CGameState& s) { s.kind = static_cast<PuzzleKind>(2); }},
                      BrokenState{"DigitOverNine", [](CGameState& s) { s.digits[40] = 10; }},
                      BrokenState{"GivenOverNine", [](CGameState& s) { s.givens[0] = 12; }},
                      BrokenState{"MarksOverNine", [](CGameState& s) { s.marks[40] = 0x200; }},
                      BrokenState{"DigitOnAGiven", [](CGameState& s) { s.digits[0] = 3; }},
                      BrokenState{"MarksOnAGiven", [](CGameState& s) { s.marks[0] = 1; }},
                      BrokenState{"CursorOffTheBoard", [](CGameState& s) { s.nCursorY = 9; }}),
    [](const ::testing::TestParamInfo<BrokenState>& info) { return std::string(info.param.name); });

TEST_F(MidEndTest, ARestoredGameIsRefusedWhileAnotherRuns) {
    StartGame(0);
    const CGameState state = m_play.TakeGame();
    EXPECT_FALSE(m_play.RestoreGame(state));
}

// A load in create mode is one step that Ctrl+Z takes back, marks included; a readable file that is no puzzle
// is refused and the board, its marks and its history stay.
TEST_F(MidEndTest, LoadIsOneUndoableStepAndAFileThatIsNoPuzzleIsRefused) {
    m_play.EnterCreate();
    Type(0, 0, 5);
    m_play.Perform(Action::TogglePencil);
    Type(1, 1, 3);
    m_play.Perform(Action::TogglePencil);
    const std::string before = BoardToText(m_board);
    BoardFromText(kSolvedRows).SaveToFile(m_dir.File("puzzle.ini"));

    struct Case {
        const char* name;
        std::string content;
    };
    const Case refused[] = {
        {"empty", ""},
        {"a settings file", "[Score]\nScore1=30\n[Data]\nPlayNum=1\n"},
        {"bytes of anything", std::string("\x7f"
                                          "ELF\0\x01\xff[\n=\n",
                                          12)},
        {"sections without values", "[00]\n[11]\nfoo=\n"},
    };
    for (const Case& c : refused) {
        WriteText(m_dir.File("other.ini"), c.content);
        EXPECT_EQ(m_play.LoadPuzzle(m_dir.File("other.ini")), platform::FileError::NoPuzzle) << c.name;
        EXPECT_EQ(BoardToText(m_board), before) << c.name;
        m_play.MoveCursorTo(1, 1);
        EXPECT_EQ(m_play.GetCursorMarks(), 0b100) << c.name;
    }

    ASSERT_EQ(m_play.LoadPuzzle(m_dir.File("puzzle.ini")), platform::FileError::None);
    EXPECT_EQ(BoardToText(m_board), BoardToText(BoardFromText(kSolvedRows)));
    EXPECT_EQ(m_play.GetCursorMarks(), 0);
    m_play.Perform(Action::Undo);
    EXPECT_EQ(BoardToText(m_board), before);
    EXPECT_EQ(m_play.GetCursorMarks(), 0b100);
    m_play.Perform(Action::Redo);
    EXPECT_EQ(BoardToText(m_board), BoardToText(BoardFromText(kSolvedRows)));
    m_play.Perform(Action::Undo);
    m_play.Perform(Action::Undo);  // the step before the load is still there
    m_play.Perform(Action::Undo);
    EXPECT_EQ(m_board.GetDigit(0, 0), 0);
}

}  // namespace
