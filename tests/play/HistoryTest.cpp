// The history of the games played: the mid-end appends each finished and each stopped game once, a game
// resumed and finished too, but not a game kept for the next run; the writer never loses a game to a failed
// write; and the figures of the 成績 dialog, summed up from a fixture file.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayFixture.h"
#include "play/HistoryFigures.h"
#include "play/HistoryWriter.h"

namespace {

class HistoryTest : public PlayFixture {
protected:
    HistoryTest() { m_play.SetHistoryWriter(&m_writer); }
    ~HistoryTest() override {
        m_game.Shutdown();
        m_play.SetHistoryWriter(nullptr);
    }

    std::vector<std::pair<int, int>> StartGame(int level) {
        m_play.EnterPlay();
        EXPECT_EQ(m_play.StartGame(4, level, DealOptions{}), StartResult::Started);
        EXPECT_TRUE(WaitForDeal());
        std::vector<std::pair<int, int>> blanks;
        const CBoardView view = m_play.GetView();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (!view.Cell(x, y).bGiven) blanks.push_back({x, y});
        return blanks;
    }
    void Finish(const std::vector<std::pair<int, int>>& blanks) {
        for (const auto& [x, y] : blanks) {
            m_play.MoveCursorTo(x, y);
            m_play.Perform(Action::Digit, m_solution.GetDigit(x, y));
        }
        ASSERT_TRUE(Eventually([&] { return m_play.IsCompleted() && !m_play.IsBusy(); }));
    }
    std::vector<SHistoryEntry> Games() {
        EXPECT_TRUE(m_writer.Flush());
        std::vector<SHistoryEntry> entries;
        platform::FileError error = platform::FileError::None;
        const HistoryRead read = ReadHistoryFile(m_dir.File("History.txt"), entries, error);
        EXPECT_TRUE(read == HistoryRead::Ok || read == HistoryRead::Missing);
        return entries;
    }
    static SHistoryEntry Entry(int nStage, int nLevel, int nSeconds, GameEnd end, bool bHelped = false) {
        SHistoryEntry entry;
        entry.strWhen = HistoryTime(1'700'000'000);  // the fixture's calendar
        entry.nStage = nStage;
        entry.nLevel = nLevel;
        entry.nSeconds = nSeconds;
        entry.end = end;
        entry.bHelped = bHelped;
        return entry;
    }

    CHistoryWriter m_writer{m_dir.File("History.txt")};
};

TEST_F(HistoryTest, EachFinishedAndEachStoppedGameIsAppendedOnce) {
    Finish(StartGame(1));
    m_clock.Set(0);
    m_play.StopGame({});  // the completed game's thread ends: no second entry
    const auto blanks = StartGame(3);
    m_clock.Set(65'900);
    m_play.ReadClock();  // the window reads it every half second: a stopped game ends with that reading
    m_play.StopGame({});
    m_play.StopGame({});  // nothing runs any more
    EXPECT_EQ(Games(), (std::vector<SHistoryEntry>{Entry(5, 1, 0, GameEnd::Finished),
                                                   Entry(5, 3, 65, GameEnd::Stopped)}));

    // A game taken with a hint says so; a game restarted from the beginning ends only once, when it ends.
    StartGame(0);
    m_play.Perform(Action::Hint);
    m_play.Perform(Action::Hint);
    ASSERT_TRUE(m_play.IsHelped());
    ASSERT_TRUE(m_play.RestartGame({}));
    ASSERT_TRUE(WaitForDeal());
    m_clock.Set(80'000);
    m_play.ReadClock();
    m_play.StopGame({});
    const std::vector<SHistoryEntry> games = Games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[2], Entry(5, 0, 14, GameEnd::Stopped, true));
}

// A game kept for the next run is no ended game; put back and finished, it ends once with its whole time. A
// puzzle made in the editor goes in as stage 0.
TEST_F(HistoryTest, AGameKeptAtExitIsAppendedWhenItIsResumedAndFinished) {
    const auto blanks = StartGame(2);
    m_clock.Set(40'000);
    const CGameState state = m_play.TakeGame();
    m_play.KeepForExit();
    m_play.StopGame({});  // as the end of the program ends the thread: the game is no stopped one
    EXPECT_TRUE(Games().empty());

    ASSERT_TRUE(m_play.RestoreGame(state));
    ASSERT_TRUE(WaitForDeal());
    m_clock.Set(40'000 + 2'000);
    m_play.ReadClock();
    Finish(blanks);
    m_play.StopGame({});
    EXPECT_EQ(Games(), std::vector<SHistoryEntry>{Entry(5, 2, 42, GameEnd::Finished)});

    m_play.EnterCreate();
    m_play.MoveCursorTo(0, 0);
    m_play.Perform(Action::Digit, m_solution.GetDigit(0, 0));
    ASSERT_TRUE(m_play.PlayBoard());
    ASSERT_TRUE(WaitForDeal());
    m_play.StopGame({});
    const std::vector<SHistoryEntry> games = Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].nStage, 0);
    EXPECT_EQ(games[1].end, GameEnd::Stopped);
}

// A write that fails keeps its games for the next try, tells of it once, and the games reach the file in the
// order they were played once it can be written.
TEST(HistoryWriter, AFailedWriteKeepsItsGamesForTheNextTry) {
    TempDir dir;
    WriteText(dir.File("folder"), "a file where the history's folder should be");
    const std::string path = dir.File("folder") + "/History.txt";
    CHistoryWriter writer(path, std::chrono::hours(1));
    SHistoryEntry entry;
    entry.strWhen = "2026-12-17 10:01:36";
    entry.nStage = 1;
    entry.nSeconds = 1;
    writer.Append(entry);
    EXPECT_FALSE(writer.Flush());
    platform::FileError error = platform::FileError::None;
    EXPECT_TRUE(writer.TakeUntoldFailure(error));
    EXPECT_NE(error, platform::FileError::None);
    EXPECT_FALSE(writer.TakeUntoldFailure(error));  // once for each run of failures
    EXPECT_EQ(writer.GetPendingCount(), 1u);

    std::filesystem::remove(dir.File("folder"));
    entry.nSeconds = 2;
    writer.Append(entry);  // a new game is a new try, whatever the retry's delay
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.GetPendingCount(), 0u);
    std::vector<SHistoryEntry> entries;
    ASSERT_EQ(ReadHistoryFile(path, entries, error), HistoryRead::Ok);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].nSeconds, 1);
    EXPECT_EQ(entries[1].nSeconds, 2);
    EXPECT_FALSE(writer.TakeUntoldFailure(error));
}

TEST(HistoryFigures, TheFixtureSumsUpByLevelAndKind) {
    std::vector<SHistoryEntry> entries;
    platform::FileError error = platform::FileError::None;
    ASSERT_EQ(ReadHistoryFile(PELUMO_TEST_DATA_DIR "/history.txt", entries, error), HistoryRead::Ok);
    const HistoryTable table = SumUpHistory(entries);
    const CHistoryFigures& classic1 = table[0][0];
    EXPECT_EQ(classic1.nPlayed, 6);
    EXPECT_EQ(classic1.nFinished, 5);  // the helped one finished, but has no time
    EXPECT_EQ(classic1.times, (std::vector<int>{300, 250, 200, 275}));
    EXPECT_EQ(classic1.nBest, 200);
    EXPECT_EQ(classic1.nBestIndex, 2);
    EXPECT_DOUBLE_EQ(classic1.dMedian, 262.5);
    EXPECT_EQ(classic1.nLast, 275);
    const CHistoryFigures& unique3 = table[1][2];
    EXPECT_EQ(unique3.nPlayed, 3);
    EXPECT_EQ(unique3.nFinished, 2);
    EXPECT_EQ(unique3.nBest, 480);
    EXPECT_EQ(unique3.nBestIndex, 1);
    EXPECT_DOUBLE_EQ(unique3.dMedian, 540.0);
    EXPECT_EQ(unique3.nLast, 480);
    const CHistoryFigures& classic5 = table[0][4];
    EXPECT_EQ(classic5.nPlayed, 1);
    EXPECT_EQ(classic5.nFinished, 0);
    EXPECT_EQ(classic5.nBestIndex, -1);
    // The same best twice: the first game that made it is marked. No game at all: nothing.
    EXPECT_EQ(SumUpHistory({entries[9], entries[9]})[0][0].nBestIndex, 0);
    EXPECT_EQ(table[1][0].nPlayed, 0);
}

}  // namespace
