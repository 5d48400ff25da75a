// What is shown, kept and recorded agree: a won game is forgotten before any box, the judged time is the one
// the window showed, a restart reaches the file at once, and a load is one step that Undo takes back whole.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "play/GameKeeper.h"

namespace {

class OneTruthTest : public PlayFixture {
protected:
    OneTruthTest() : m_keeper(m_dir.File("SavedGame.ini"), GameFileKind::Game, std::chrono::hours(1)) {
        m_play.SetKeepers(&m_keeper, nullptr);
    }
    // The game thread may still call into the mid-end, and so the keeper: it ends before the keeper goes.
    ~OneTruthTest() override { m_game.Shutdown(); }

    // A game at level 0 with its deal done; answers its blank cells.
    std::vector<int> StartGame() {
        m_play.EnterPlay();
        EXPECT_EQ(m_play.StartGame(0, 0, DealOptions{}), StartResult::Started);
        EXPECT_TRUE(WaitForDeal());
        std::vector<int> blanks;
        const CBoardView view = m_play.GetView();
        for (int i = 0; i < 81; ++i)
            if (!view.cells[i].bGiven) blanks.push_back(i);
        return blanks;
    }
    void Type(int cell, int digit) {
        m_play.MoveCursorTo(cell % 9, cell / 9);
        m_play.Perform(Action::Digit, digit);
    }
    int Solution(int cell) const { return m_solution.GetDigit(cell % 9, cell / 9); }
    // The file as the next start reads it.
    CKeptFile Kept() const { return m_play.ReadKeptGame(); }

    CGameKeeper m_keeper;
};

// The program may end while 完成です is open (a logout, SIGTERM, the close button): the won game must not
// come back at the next start with the clock of its last keep.
TEST_F(OneTruthTest, AWonGameIsForgottenBeforeItsBoxOpens) {
    const std::vector<int> blanks = StartGame();
    for (std::size_t i = 0; i + 1 < blanks.size(); ++i) Type(blanks[i], Solution(blanks[i]));
    m_play.KeepNow();
    ASSERT_TRUE(Eventually([&] { return Kept().read == KeptRead::Ok; }));

    m_owner.SetAutoClose(false);
    Type(blanks.back(), Solution(blanks.back()));
    ASSERT_TRUE(m_owner.WaitForBoxes(1));  // 完成です, still open
    EXPECT_TRUE(m_play.IsCompleted());
    EXPECT_FALSE(m_play.IsRunning());
    EXPECT_FALSE(m_play.TakesKeys());
    m_play.KeepForExit();  // the program ends now
    EXPECT_EQ(Kept().read, KeptRead::None);
    EXPECT_FALSE(m_play.HasKeptGame());
    EXPECT_EQ(m_play.GetExitQuestion(), ExitQuestion::None);

    m_owner.CloseOldest();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));
    m_play.OnTick();
    EXPECT_EQ(Kept().read, KeptRead::None);
    EXPECT_TRUE(m_play.GetView().bCompleted);
}

// The judged time is the stopwatch's total at the window's last reading: keeping the game on the last key
// must not move it past the second the window shows.
TEST_F(OneTruthTest, TheWindowTheMessageAndTheRecordAgreeOnTheTime) {
    g_records.SetBestOf(0, 0, 5);
    const std::vector<int> blanks = StartGame();
    m_clock.Set(1'500);
    EXPECT_EQ(m_play.ReadClock(), 1);  // the window's half-second reading
    m_clock.Set(2'100);                // the last keys fall just past the second
    for (std::size_t i = 0; i + 1 < blanks.size(); ++i) Type(blanks[i], Solution(blanks[i]));
    m_play.KeepNow();
    Type(blanks.back(), Solution(blanks.back()));
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));

    EXPECT_EQ(g_records.GetBestOf(0, 0), 1);
    const std::vector<std::string> texts = m_owner.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "Level1 の記録更新しました( 1 ← 5 秒 )");
    EXPECT_EQ(m_play.GetView().nSeconds, 1);
    m_clock.Set(9'000);
    EXPECT_EQ(m_play.ReadClock(), 1);
}

// After 最初からやり直す the file holds the restarted game at once: a kill now brings back this game.
TEST_F(OneTruthTest, ARestartReachesTheFileAtOnce) {
    const std::vector<int> blanks = StartGame();
    Type(blanks[0], Solution(blanks[0]));
    m_play.KeepNow();
    ASSERT_TRUE(Eventually([&] {
        const CKeptFile kept = Kept();
        return kept.read == KeptRead::Ok && kept.state.digits[blanks[0]] != 0;
    }));
    m_clock.Set(40'000);
    m_play.ReadClock();
    ASSERT_TRUE(m_play.RestartGame({}));
    ASSERT_TRUE(Eventually([&] {
        const CKeptFile kept = Kept();
        return kept.read == KeptRead::Ok && kept.state.digits[blanks[0]] == 0;
    }));
    const CKeptFile kept = Kept();
    EXPECT_LT(kept.state.dwElapsedMs, 1000u);
    EXPECT_TRUE(kept.state.undo.empty());
}

// In create mode after a game, a load lets every cell be edited, and Ctrl+Z brings back the board before it:
// its givens red and locked again.
TEST_F(OneTruthTest, UndoAfterALoadBringsBackTheLockedGivens) {
    const std::vector<int> blanks = StartGame();
    m_play.StopGame({});
    m_play.EnterCreate();
    const int given = blanks[0] == 0 ? 1 : 0;
    ASSERT_TRUE(m_board.IsGiven(given % 9, given / 9));  // the last game's givens stay
    const CBoardView before = m_play.GetView();

    CBoard file;
    file.SetDigit(4, 4, 7);
    ASSERT_EQ(file.SaveToFile(m_dir.File("puzzle.ini")), 0);
    ASSERT_EQ(m_play.LoadPuzzle(m_dir.File("puzzle.ini")), platform::FileError::None);
    EXPECT_FALSE(m_play.GetView().Cell(given % 9, given / 9).bGiven);
    Type(given, 3);
    EXPECT_EQ(m_play.GetView().cells[given].nDigit, 3);

    m_play.Perform(Action::Undo);
    m_play.Perform(Action::Undo);
    EXPECT_EQ(m_play.GetView(), before);
    Type(given, 3);  // locked again
    EXPECT_EQ(m_play.GetView().cells[given].nDigit, Solution(given));
    EXPECT_TRUE(m_play.GetView().cells[given].bGiven);
}

// A game put back from its file undoes what was played before the program ended.
TEST_F(OneTruthTest, AResumedGameUndoesWhatWasPlayedBefore) {
    const std::vector<int> blanks = StartGame();
    Type(blanks[0], Solution(blanks[0]));
    m_play.Perform(Action::TogglePencil);
    Type(blanks[1], 4);
    m_play.KeepForExit();
    m_play.StopGame({});

    const CKeptFile kept = Kept();
    ASSERT_EQ(kept.read, KeptRead::Ok);
    ASSERT_EQ(kept.state.undo.size(), 2u);
    ASSERT_TRUE(m_play.RestoreGame(kept.state));
    ASSERT_TRUE(WaitForDeal());
    m_play.SetPaused(false);
    EXPECT_EQ(m_play.GetView().cells[blanks[1]].wMarks, 1u << 3);
    m_play.Perform(Action::Undo);
    EXPECT_EQ(m_play.GetView().cells[blanks[1]].wMarks, 0);
    m_play.Perform(Action::Undo);
    EXPECT_EQ(m_play.GetView().cells[blanks[0]].nDigit, 0);
    EXPECT_EQ(m_play.Perform(Action::Undo).repaint, Repaint::None);
    m_play.Perform(Action::Redo);
    EXPECT_EQ(m_play.GetView().cells[blanks[0]].nDigit, Solution(blanks[0]));
}

}  // namespace

namespace {

class HintKeptTest : public OneTruthTest {};

// Taking a hint ends the game's claim to a record: the file says so at once, not two seconds later, so a kill
// right after it cannot bring back a game that still sets a best time.
TEST_F(HintKeptTest, AHintReachesTheFileAtOnce) {
    const std::vector<int> blanks = StartGame();
    Type(blanks[0], Solution(blanks[0]));
    m_play.KeepNow();
    ASSERT_TRUE(Eventually([&] { return Kept().read == KeptRead::Ok; }));
    EXPECT_FALSE(Kept().state.bHelped);
    m_play.Perform(Action::Hint);
    ASSERT_TRUE(Eventually([&] { return Kept().state.bHelped; }));
}

}  // namespace
