// "History.txt": one game a line, read trusting nothing, appended by copies of the game under one lock and
// replaced whole, so that kills leave the old or the new file, two copies lose no game of each other's, the
// oldest games go past the bound, and a broken file is set aside, never deleted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "TestFiles.h"
#include "platform/FileLock.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "storage/GameHistory.h"
#include "support/LockHolder.h"

namespace {

SHistoryEntry Game(int nSeconds, GameEnd end = GameEnd::Finished) {
    SHistoryEntry entry;
    entry.strWhen = "2026-12-17 10:01:36";
    entry.nStage = 3;
    entry.nLevel = 2;
    entry.kind = PuzzleKind::Unique;
    entry.nSeconds = nSeconds;
    entry.end = end;
    return entry;
}

std::vector<SHistoryEntry> Read(const std::string& path) {
    std::vector<SHistoryEntry> entries;
    platform::FileError error = platform::FileError::None;
    EXPECT_EQ(ReadHistoryFile(path, entries, error), HistoryRead::Ok) << ReadText(path);
    return entries;
}

std::vector<int> SecondsOf(const std::vector<SHistoryEntry>& entries) {
    std::vector<int> seconds;
    for (const SHistoryEntry& entry : entries) seconds.push_back(entry.nSeconds);
    return seconds;
}

class GameHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetExecutableDirectoryForTesting(m_dir.Path()); }
    void TearDown() override {
        platform::SetExecutableDirectoryForTesting("");
        platform::SetFileOpHookForTesting({});
    }
    std::string Path() const { return m_dir.File("History.txt"); }
    TempDir m_dir;
};

TEST_F(GameHistoryTest, ItLiesBesideTheSettingsAndEachGameIsOneLineThatReadsBack) {
    EXPECT_EQ(HistoryFilePath(), Path());
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(HistoryTime(1'765'800'000), "2025-12-15 12:00:00");
    ::unsetenv("TZ");
    ::tzset();

    SHistoryEntry helped = Game(0, GameEnd::Stopped);
    helped.nStage = 0;  // made in the editor
    helped.nLevel = 0;
    helped.kind = PuzzleKind::Classic;
    helped.bHelped = true;
    const std::vector<SHistoryEntry> games = {Game(341), helped, Game(0x7FFFFFFF)};
    EXPECT_EQ(FormatHistoryLine(games[0]), "2026-12-17 10:01:36 3 3 1 341 0 finished");
    EXPECT_EQ(FormatHistoryLine(games[1]), "2026-12-17 10:01:36 0 1 0 0 1 stopped");
    std::vector<SHistoryEntry> back;
    ASSERT_TRUE(ParseHistory(FormatHistory(games), back));
    EXPECT_EQ(back, games);
    // Line ends of another system, comments and blank lines read as well.
    ASSERT_TRUE(ParseHistory("; mine\r\n\r\n2026-12-17 10:01:36 3 3 1 341 0 finished\r\n", back));
    EXPECT_EQ(back, std::vector<SHistoryEntry>{games[0]});
}

TEST_F(GameHistoryTest, ALineWithAnythingOutOfPlaceBreaksTheFile) {
    const char* const broken[] = {
        "2026-12-17 10:01:36 3 3 1 341 0",                  // a field short
        "2026-12-17 10:01:36 3 3 1 341 0 finished x",       // one too many
        "2026-12-17 10:01:36  3 3 1 341 0 finished",        // two spaces
        "2026-13-17 10:01:36 3 3 1 341 0 finished",         // month 13
        "2026-12-17 24:01:36 3 3 1 341 0 finished",         // hour 24
        "2026/12/17 10:01:36 3 3 1 341 0 finished",         // another date
        "2026-12-17 10:01:36 11 3 1 341 0 finished",        // stage 11
        "2026-12-17 10:01:36 3 0 1 341 0 finished",         // level 0
        "2026-12-17 10:01:36 3 6 1 341 0 finished",         // level 6
        "2026-12-17 10:01:36 3 3 2 341 0 finished",         // kind 2
        "2026-12-17 10:01:36 3 3 1 -1 0 finished",          // negative seconds
        "2026-12-17 10:01:36 3 3 1 2147483648 0 finished",  // past what the clock holds
        "2026-12-17 10:01:36 3 3 1 34x 0 finished",
        "2026-12-17 10:01:36 3 3 1 341 2 finished",  // hints 2
        "2026-12-17 10:01:36 3 3 1 341 0 won",
        "\x7f"
        "ELF",
    };
    for (const char* line : broken) {
        std::vector<SHistoryEntry> entries = {Game(1)};
        const std::string text = FormatHistory({Game(5)}) + line + "\n";
        EXPECT_FALSE(ParseHistory(text, entries)) << line;
        EXPECT_TRUE(entries.empty()) << line;
    }
}

TEST_F(GameHistoryTest, AppendsKeepTheNewestGamesUpToTheBound) {
    SHistoryOutcome outcome;
    ASSERT_TRUE(AppendHistory(Path(), {Game(1)}, outcome));
    EXPECT_EQ(SecondsOf(Read(Path())), std::vector<int>{1});
    std::vector<SHistoryEntry> many;
    for (int n = 2; n <= static_cast<int>(kMaxHistoryEntries) + 5; ++n) many.push_back(Game(n));
    ASSERT_TRUE(AppendHistory(Path(), many, outcome));
    const std::vector<int> seconds = SecondsOf(Read(Path()));
    ASSERT_EQ(seconds.size(), kMaxHistoryEntries);
    EXPECT_EQ(seconds.front(), 6);  // the five oldest went
    EXPECT_EQ(seconds.back(), static_cast<int>(kMaxHistoryEntries) + 5);
    EXPECT_TRUE(outcome.strSetAside.empty());
}

// A file that is no history (edited by hand, a folder in its place) is renamed aside, never over an earlier
// one set aside; the append starts a new file, and the load shows no games.
TEST_F(GameHistoryTest, ABrokenFileIsSetAsideAndANewOneBegins) {
    WriteText(Path(), "my notes\n");
    WriteText(Path() + ".refused", "an earlier one\n");
    SHistoryOutcome outcome;
    ASSERT_TRUE(AppendHistory(Path(), {Game(7)}, outcome));
    EXPECT_EQ(outcome.strSetAside, Path() + ".refused2");
    EXPECT_EQ(ReadText(Path() + ".refused2"), "my notes\n");
    EXPECT_EQ(ReadText(Path() + ".refused"), "an earlier one\n");
    EXPECT_EQ(SecondsOf(Read(Path())), std::vector<int>{7});

    std::filesystem::remove(Path());
    std::filesystem::create_directory(Path());
    std::vector<SHistoryEntry> entries;
    ASSERT_TRUE(LoadHistory(Path(), entries, outcome));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(outcome.strSetAside, Path() + ".refused3");
    EXPECT_TRUE(std::filesystem::is_directory(Path() + ".refused3"));
    EXPECT_FALSE(FileExists(Path()));

    // A good file loads as it is, and nothing goes aside.
    ASSERT_TRUE(AppendHistory(Path(), {Game(8)}, outcome));
    ASSERT_TRUE(LoadHistory(Path(), entries, outcome));
    EXPECT_EQ(SecondsOf(entries), std::vector<int>{8});
    EXPECT_TRUE(outcome.strSetAside.empty());
}

TEST_F(GameHistoryTest, ACopyThatHoldsTheLockTooLongFailsTheAppendInBoundedTime) {
    ASSERT_TRUE([&] {
        SHistoryOutcome outcome;
        return AppendHistory(Path(), {Game(1)}, outcome);
    }());
    const std::string before = ReadText(Path());
    CLockHolder holder([&] { return (new platform::CFileLock(Path()))->IsLocked(); }, true);
    ASSERT_TRUE(holder.IsHolding());
    SHistoryOutcome outcome;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(AppendHistory(Path(), {Game(2)}, outcome));
    EXPECT_LT(std::chrono::steady_clock::now() - started, platform::kLockWait + std::chrono::seconds(1));
    EXPECT_EQ(outcome.error, platform::FileError::Busy);
    EXPECT_EQ(ReadText(Path()), before);
}

// Two copies append at once: every game of each is in the file, in each copy's order.
TEST_F(GameHistoryTest, TwoCopiesAppendingAtOnceLoseNoGame) {
    constexpr int kEach = 40;
    std::fflush(nullptr);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            for (int n = 0; n < kEach; ++n) {
                SHistoryOutcome outcome;
                if (!AppendHistory(Path(), {Game(c * 1000 + n)}, outcome)) ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<int> seconds = SecondsOf(Read(Path()));
    ASSERT_EQ(seconds.size(), 2u * kEach);
    for (int c = 0; c < 2; ++c) {
        std::vector<int> mine;
        std::copy_if(seconds.begin(), seconds.end(), std::back_inserter(mine),
                     [c](int s) { return s / 1000 == c; });
        std::vector<int> expected(kEach);
        for (int n = 0; n < kEach; ++n) expected[n] = c * 1000 + n;
        EXPECT_EQ(mine, expected) << c;
    }
}

// A kill before any call of an append leaves the file as it was or with the game added, and the next append
// takes what the killed one left behind.
TEST_F(GameHistoryTest, KillsBeforeEveryCallOfAnAppendLeaveTheOldOrTheNewFile) {
    SHistoryOutcome outcome;
    ASSERT_TRUE(AppendHistory(Path(), {Game(1), Game(2)}, outcome));
    const std::string old = ReadText(Path());
    ASSERT_TRUE(AppendHistory(Path(), {Game(3)}, outcome));
    const std::string added = ReadText(Path());
    int killedBefore = 0, killedAfter = 0;
    for (int nth = 1;; ++nth) {
        WriteText(Path(), old);
        const int status = InChild([&] {
            int calls = 0;
            platform::SetFileOpHookForTesting([&](platform::FileOp op, std::size_t& size) {
                if (op == platform::FileOp::Write) size = std::min<std::size_t>(size, 16);  // many writes
                if (++calls == nth) ::raise(SIGKILL);
                return 0;
            });
            SHistoryOutcome childOutcome;
            return AppendHistory(Path(), {Game(3)}, childOutcome) ? 0 : 1;
        });
        const std::string text = ReadText(Path());
        if (status == 0) {
            EXPECT_EQ(text, added);
            break;
        }
        ASSERT_EQ(status, -1) << nth;
        ASSERT_TRUE(text == old || text == added) << "call " << nth << ":\n" << text;
        (text == old ? killedBefore : killedAfter)++;
    }
    EXPECT_GE(killedBefore, 3);
    EXPECT_GE(killedAfter, 1);
    ASSERT_TRUE(AppendHistory(Path(), {Game(4)}, outcome));
    EXPECT_EQ(SecondsOf(Read(Path())), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FolderEntries(m_dir.Path()), (std::vector<std::string>{".History.txt.lock", "History.txt"}));
}

}  // namespace
