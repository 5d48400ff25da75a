// The game thread against a fake owner and clock: dealing, checking, completion, records, stops, teardown.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <set>

#include "TestFiles.h"
#include "game/GameThread.h"
#include "platform/FileLock.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"
#include "support/FakeOwner.h"
#include "support/FakeTime.h"
#include "support/LockHolder.h"
#include "support/Waits.h"

namespace {

class GameThreadTest : public ::testing::Test {
protected:
    GameThreadTest() : m_calendar(1'700'000'000) {
        m_solution = BoardFromText(kSolvedRows);
        m_game.SetOwnerWnd(&m_owner);
        g_records.SetDefaults();
    }
    ~GameThreadTest() override { g_records.SetDefaults(); }

    // Deals a game of `level` on the solution and returns once its clock runs.
    void StartGame(int level) {
        m_board = m_solution;
        m_game.SetBoard(&m_board);
        m_game.SetLevel(level);
        ASSERT_EQ(m_game.Start(), 0);
        std::atomic<bool> clockStarted{false};
        m_game.PostTask([&] { clockStarted = true; });  // runs at the first Poll, after the clock started
        ASSERT_TRUE(Eventually([&] { return clockStarted.load(); }));
    }

    std::set<std::pair<int, int>> Blanks() {
        auto lock = m_game.LockBoard();
        std::set<std::pair<int, int>> blanks;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool given = m_board.IsGiven(x, y);
                if (m_board.GetDigit(x, y) == 0) {
                    EXPECT_FALSE(given);
                    blanks.insert({x, y});
                } else {
                    EXPECT_TRUE(given);
                    EXPECT_EQ(m_board.GetDigit(x, y), m_solution.GetDigit(x, y));
                }
            }
        return blanks;
    }

    // Types the solution into every blank, as the window would, and tells the game.
    void FillBlanks() {
        {
            auto lock = m_game.LockBoard();
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                    if (m_board.GetDigit(x, y) == 0) m_board.SetDigit(x, y, m_solution.GetDigit(x, y));
        }
        m_game.MarkChanged();
    }

    // Completes a game whose clock the window last read at `ms`, closing every box shown.
    void CompleteAfter(std::int32_t ms) {
        m_clock.Set(0);
        StartGame(2);
        m_clock.Set(ms);
        m_game.GetSeconds();  // the window's timer reads the clock; the stop keeps this reading
        m_clock.Set(ms + 400);
        m_owner.SetAutoClose(true);
        FillBlanks();
        ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    }

    FakeClock m_clock;
    FakeCalendar m_calendar;
    FakeOwner m_owner;
    CBoard m_solution;
    CBoard m_board;
    CGameThread m_game;  // last: its thread ends before the board and the owner go
};

TEST_F(GameThreadTest, LevelsBlankBetweenOneAndTenTimesLevelPlusOneCells) {
    for (int level : {0, 4}) {
        StartGame(level);
        const std::size_t blanks = Blanks().size();
        EXPECT_GE(blanks, 1u);
        EXPECT_LE(blanks, static_cast<std::size_t>((level + 1) * 10));
        EXPECT_GT(blanks,
                  static_cast<std::size_t>(level * 5));  // repeats are rare: 50 draws hit far more than 20
        m_game.RequestStop();
        ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    }
    EXPECT_TRUE(m_owner.Texts().empty());
    EXPECT_EQ(m_game.GetHoleCount(), 50);
}

TEST_F(GameThreadTest, SameSecondSameStageAndLevelGiveTheSameBlanks) {
    StartGame(3);
    const auto first = Blanks();
    m_game.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));

    StartGame(3);
    EXPECT_EQ(Blanks(), first);
    EXPECT_TRUE(m_owner.Repaints().front());  // the deal repaints with erasing
}

TEST_F(GameThreadTest, IncompleteBoardIsCheckedAndMarkedButGoesOn) {
    StartGame(0);
    const auto blank = *Blanks().begin();
    {
        auto lock = m_game.LockBoard();
        // A digit that repeats in its row: the check marks it.
        m_board.SetDigit(blank.first, blank.second, m_solution.GetDigit((blank.first + 1) % 9, blank.second));
    }
    m_game.MarkChanged();
    ASSERT_TRUE(Eventually([&] { return m_game.m_bChanged.load() == 0; }));
    EXPECT_TRUE(m_game.IsRunning());
    int marks = 0;
    {
        auto lock = m_game.LockBoard();
        for (const CBlock& block : m_board.m_blocks)
            for (int mark : block.m_nConflict) marks += mark;
    }
    EXPECT_GE(marks, 2);
    EXPECT_TRUE(m_owner.Texts().empty());
}

TEST_F(GameThreadTest, IdleGameDoesNotWakeUpUntilTheBoardChanges) {
    StartGame(0);
    ASSERT_TRUE(Eventually([&] { return m_game.IsParked(); }));
    const std::uint64_t parked = m_game.GetWakeUps();
    // A loop that looked every 10 ms would have woken some thirty times by now.
    EXPECT_TRUE(NeverWithin(std::chrono::milliseconds(300), [&] { return m_game.GetWakeUps() != parked; }))
        << m_game.GetWakeUps() - parked << " wake-ups";
    m_game.MarkChanged();
    ASSERT_TRUE(Eventually([&] { return m_game.GetWakeUps() > parked && m_game.IsParked(); }));
    EXPECT_EQ(m_game.m_bChanged.load(), 0);
}

TEST_F(GameThreadTest, CompletionWithoutRecordStoresTheTruncatedSeconds) {
    CompleteAfter(41'999);
    EXPECT_EQ(m_owner.Texts(), std::vector<std::string>{"完成です。おめでとうございます"});
    EXPECT_EQ(g_records.GetBest(2), 41);
    EXPECT_FALSE(m_owner.Repaints().back());  // the last repaint does not erase
}

TEST_F(GameThreadTest, BestTimeRule) {
    struct Case {
        int best;
        std::int32_t ms;
        int bestAfter;
        bool recordMessage;
    };
    const Case cases[] = {
        {30, 29'900, 29, true},
        {30, 30'000, 30, false},
        {30, 30'400, 30, false},
        {-5, 1'000, -5, false},
    };
    for (const Case& c : cases) {
        g_records.SetBest(2, c.best);
        const std::size_t before = m_owner.Texts().size();
        CompleteAfter(c.ms);
        const std::vector<std::string> texts = m_owner.Texts();
        std::vector<std::string> expected = {"完成です。おめでとうございます"};
        if (c.recordMessage) expected.push_back("Level3 の記録更新しました( 29 ← 30 秒 )");
        EXPECT_EQ(std::vector<std::string>(texts.begin() + before, texts.end()), expected) << c.ms;
        EXPECT_EQ(g_records.GetBest(2), c.bestAfter) << c.ms;
    }
}

TEST_F(GameThreadTest, StopEndsTheGameWithoutMessageOrRecord) {
    StartGame(1);
    m_game.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    EXPECT_TRUE(m_owner.Texts().empty());
    EXPECT_EQ(g_records.GetBest(1), 0);
}

TEST_F(GameThreadTest, BoxIsNotHeldUnderTheBoardLock) {
    StartGame(1);
    FillBlanks();
    ASSERT_TRUE(m_owner.WaitForBoxes(1));
    {
        auto lock = m_game.LockBoard();  // would hang if the game thread kept it
        EXPECT_EQ(m_board.GetDigit(0, 0), m_solution.GetDigit(0, 0));
    }
    m_owner.CloseOldest();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
}

TEST_F(GameThreadTest, StopWhileTheCongratulationIsOpenWaitsForTheBoxThenEnds) {
    StartGame(1);
    m_clock.Set(5000);
    m_game.GetSeconds();
    FillBlanks();
    ASSERT_TRUE(m_owner.WaitForBoxes(1));
    m_game.RequestStop();
    EXPECT_TRUE(m_game.IsRunning());  // the user has not closed the box yet
    m_owner.CloseOldest();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    EXPECT_EQ(g_records.GetBest(1), 5);  // the completed game still counts
}

TEST_F(GameThreadTest, DestroyingTheGameAbandonsAnOpenBox) {
    CBoard board = m_solution;
    std::shared_ptr<CMessageRequest> box;
    {
        CGameThread game;
        game.SetOwnerWnd(&m_owner);
        game.SetBoard(&board);
        game.Start();
        ASSERT_TRUE(m_owner.WaitForRepaints(1));
        {
            auto lock = game.LockBoard();
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) board.SetDigit(x, y, m_solution.GetDigit(x, y));
        }
        game.MarkChanged();
        ASSERT_TRUE(m_owner.WaitForBoxes(1));
        box = m_owner.Oldest();
    }
    EXPECT_EQ(CWorkerThread::GetLiveThreadCount(), 0);  // joined before the game was gone
    EXPECT_TRUE(box->IsAbandoned());
    EXPECT_FALSE(box->IsClosed());
}

TEST_F(GameThreadTest, ChangeMarkedBeforeTheGameIsCheckedOnceAfterTheDeal) {
    m_game.MarkChanged();  // typed in create mode, with no game
    StartGame(0);
    ASSERT_TRUE(Eventually([&] { return m_game.m_bChanged.load() == 0; }));
    EXPECT_TRUE(m_game.IsRunning());
    m_game.RequestStop();
}

// A new best time is in the file before the first box opens: a process killed while a box waits for its OK
// (a lost display, the OOM killer, a logout's SIGKILL) keeps it.
TEST_F(GameThreadTest, KilledWhileACompletionBoxIsOpenTheRecordIsAlreadySaved) {
    struct Case {
        const char* name;
        int best;         // before the game; 0 is no record
        std::size_t box;  // killed while this box (1: 完成です, 2: 記録更新) is open
        const char* saved;
    };
    const Case cases[] = {
        {"first time, congratulation open", 0, 1, "Score3=12\n"},
        {"new record, congratulation open", 30, 1, "Score3=12\n"},
        {"new record, record box open", 30, 2, "Score3=12\n"},
        {"no record, congratulation open", 10, 1, "Score3=10\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteText(dir.File("Setting.ini"), "[Score]\nScore3=" + std::to_string(c.best) + "\n");
        const int status = InChild([&] {
            platform::SetExecutableDirectoryForTesting(dir.Path());
            g_records.Load();
            g_records.SetSaveAtOnce(true);
            m_clock.Set(0);
            m_board = m_solution;
            m_game.SetBoard(&m_board);
            m_game.SetLevel(2);
            if (m_game.Start() != 0) return 2;
            std::atomic<bool> clockStarted{false};
            m_game.PostTask([&] { clockStarted = true; });
            if (!Eventually([&] { return clockStarted.load(); })) return 3;
            m_clock.Set(12'500);
            m_game.GetSeconds();
            FillBlanks();
            for (std::size_t box = 1; box < c.box; ++box) {
                if (!m_owner.WaitForBoxes(box)) return 4;
                m_owner.CloseOldest();
            }
            if (!m_owner.WaitForBoxes(c.box)) return 4;
            ::raise(SIGKILL);
            return 5;
        });
        ASSERT_EQ(status, -1) << c.name;
        const std::string saved = ReadText(dir.File("Setting.ini"));
        EXPECT_NE(saved.find(c.saved), std::string::npos) << c.name << ":\n" << saved;
    }
}

// A new best time that cannot be saved is told after the game's boxes, not only at exit; it stays in memory.
TEST_F(GameThreadTest, FailedSaveOfANewRecordIsToldAtOnce) {
    TempDir dir;
    WriteText(dir.File("blocker"), "x");
    platform::SetExecutableDirectoryForTesting(dir.File("blocker"));  // a file where the folder should be
    g_records.SetSaveAtOnce(true);
    CompleteAfter(41'999);
    g_records.SetSaveAtOnce(false);
    platform::SetExecutableDirectoryForTesting("");
    // Named as the other boxes about files name theirs: the path, then the reason.
    EXPECT_EQ(m_owner.Texts(),
              (std::vector<std::string>{"完成です。おめでとうございます",
                                        "記録を保存できませんでした。\n" + dir.File("blocker") +
                                            "/Setting.ini\nファイルまたはフォルダーが見"
                                            "つかりません。\n終了するときにもう一度保存します。"}));
    EXPECT_EQ(g_records.GetBest(2), 41);
}

// Another copy stopped while it holds the records file: the new best time goes into this copy's own file, and
// the box says where, once; the exit does not tell it again.
TEST_F(GameThreadTest, ARecordTheLockKeptOutIsKeptAsideAndToldOnce) {
    TempDir dir;
    platform::SetExecutableDirectoryForTesting(dir.Path());
    CLockHolder otherCopy([&] { return (new platform::CFileLock(dir.File("Setting.ini")))->IsLocked(); },
                          true);
    ASSERT_TRUE(otherCopy.IsHolding());
    g_records.SetSaveAtOnce(true);
    CompleteAfter(41'999);  // the save waits for the lock as long as it may
    g_records.SetSaveAtOnce(false);
    platform::SetExecutableDirectoryForTesting("");
    const std::string aside = dir.File("UnsavedRecords-" + std::to_string(::getpid()) + ".ini");
    EXPECT_EQ(m_owner.Texts(),
              (std::vector<std::string>{"完成です。おめでとうございます",
                                        "記録をいま保存できませんでした。\n"
                                        "ほかのゲームがファイルを使用中です。\n"
                                        "記録は次のファイルに残し、次に保存するときに書き込みます。\n" +
                                            aside}));
    EXPECT_TRUE(g_records.IsKeptAside());
    EXPECT_TRUE(g_records.IsAsideTold());
    EXPECT_NE(ReadText(aside).find("[Score]\nScore3=41\n"), std::string::npos);
}

// 止める while the record's save waits for another copy's lock: the save gives up at once, and the time is
// kept for the save at exit.
TEST_F(GameThreadTest, StopWhileTheRecordWaitsForTheLockEndsTheGameAtOnce) {
    TempDir dir;
    platform::SetExecutableDirectoryForTesting(dir.Path());
    platform::CFileLock otherCopy(dir.File("Setting.ini"));
    ASSERT_TRUE(otherCopy.IsLocked());
    g_records.SetSaveAtOnce(true);
    m_clock.Set(0);
    StartGame(2);
    m_clock.Set(7'000);
    m_game.GetSeconds();
    m_owner.SetAutoClose(true);
    FillBlanks();
    ASSERT_TRUE(Eventually([&] { return m_game.m_bChanged.load() == 0; }));
    const auto stopped = std::chrono::steady_clock::now();
    m_game.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, platform::kLockWait / 2);
    g_records.SetSaveAtOnce(false);
    platform::SetExecutableDirectoryForTesting("");
    EXPECT_EQ(m_owner.Texts(), std::vector<std::string>{"完成です。おめでとうございます"});
    EXPECT_EQ(g_records.GetBest(2), 7);
}

}  // namespace
