// Saves that are killed at random moments or run out of disk leave each file whole: the old or the new
// content.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "TestFiles.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

namespace {

const char* const kOtherRows =
    "123456789\n"
    "456789123\n"
    "789123456\n"
    "214365897\n"
    "365897214\n"
    "897214365\n"
    "531642978\n"
    "642978531\n"
    "978531642\n";

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetExecutableDirectoryForTesting(m_dir.Path()); }
    void TearDown() override {
        platform::SetExecutableDirectoryForTesting("");
        platform::SetFileOpHookForTesting({});
        g_records.SetDefaults();
    }

    // The whole content a file has after a save of `board`, or of the records with every best at `best`,
    // starting from `start`.
    std::string PuzzleAfter(const std::string& start, const CBoard& board) {
        TempDir scratch;
        WriteText(scratch.File("p.ini"), start);
        EXPECT_EQ(board.SaveToFile(scratch.File("p.ini")), 0);
        return ReadText(scratch.File("p.ini"));
    }
    std::string SettingsAfter(int best) {
        TempDir scratch;
        platform::SetExecutableDirectoryForTesting(scratch.Path());
        WriteText(scratch.File("Setting.ini"), kSettingsSeed);
        CRecordStore store;
        for (int level = 0; level < 5; ++level) store.SetBest(level, best);
        EXPECT_TRUE(store.Save());
        platform::SetExecutableDirectoryForTesting(m_dir.Path());
        return ReadText(scratch.File("Setting.ini"));
    }
    // Whether the records file is what one whole save of some best time makes of the seed.
    ::testing::AssertionResult WholeSettings(const std::string& text) {
        const std::size_t at = text.find("Score2=");
        if (at == std::string::npos) return ::testing::AssertionFailure() << text;
        const int best = std::atoi(text.c_str() + at + 7);
        if (text != SettingsAfter(best)) return ::testing::AssertionFailure() << text;
        return ::testing::AssertionSuccess();
    }
    // Saves the board and the records, each time with a better time for every level.
    static void SaveBoth(const CBoard& board, const std::string& path, int best) {
        board.SaveToFile(path);
        for (int level = 0; level < 5; ++level) g_records.SetBest(level, best);
        g_records.Save();
    }

    static constexpr const char* kSettingsSeed = "[Score]\nScore1=0 ; mine\n";
    TempDir m_dir;
};

TEST_F(CrashSafetyTest, KilledSavesLeaveTheOldOrTheNewContent) {
    const CBoard boards[2] = {BoardFromText(kSolvedRows), BoardFromText(kOtherRows)};
    const std::string seed = "; kept comment\n[00]\n00=1 ; first cell\n";
    const std::string puzzles[2] = {PuzzleAfter(seed, boards[0]), PuzzleAfter(seed, boards[1])};
    ASSERT_EQ(PuzzleAfter(puzzles[0], boards[1]), puzzles[1]);
    const std::string settings = SettingsAfter(900000);

    // Kills land anywhere in a save, the rename included: the moment is drawn over three whole cycles of a
    // puzzle save and a records save, timed here first.
    WriteText(m_dir.File("Setting.ini"), settings);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) SaveBoth(boards[i % 2], m_dir.File("p.ini"), 899999 - i);
    const auto cycleUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count() /
        5;
    std::mt19937 random(20261215);
    std::uniform_int_distribution<long> delayUs(0, 3 * cycleUs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    for (int round = 0; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
        WriteText(m_dir.File("p.ini"), puzzles[round % 2]);
        WriteText(m_dir.File("Setting.ini"), settings);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the other content, then back, for ever: the parent kills it at a random moment.
            for (int i = round + 1;; ++i) SaveBoth(boards[i % 2], m_dir.File("p.ini"), 800000 - i);
        }
        // The moment of the kill is the random part of the test; nothing waits on the child's progress.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        const std::string puzzle = ReadText(m_dir.File("p.ini"));
        ASSERT_TRUE(puzzle == puzzles[0] || puzzle == puzzles[1]) << "round " << round << ":\n" << puzzle;
        ASSERT_TRUE(WholeSettings(ReadText(m_dir.File("Setting.ini")))) << "round " << round;
    }
    EXPECT_GE(kills, 50);
    RecordProperty("kills", kills);
}

TEST_F(CrashSafetyTest, KillsBeforeEveryCallOfASaveLeaveTheOldOrTheNewContent) {
    const CBoard oldBoard = BoardFromText(kSolvedRows), newBoard = BoardFromText(kOtherRows);
    const std::string seed = "; kept comment\n[00]\n00=1 ; first cell\n";
    const std::string puzzles[2] = {PuzzleAfter(seed, oldBoard), PuzzleAfter(seed, newBoard)};
    const std::string settings[2] = {SettingsAfter(300), SettingsAfter(200)};
    for (const bool bRecords : {false, true}) {
        int killedBeforeRename = 0, killedAfterRename = 0;
        for (int nth = 1;; ++nth) {
            WriteText(m_dir.File("p.ini"), puzzles[0]);
            WriteText(m_dir.File("Setting.ini"), settings[0]);
            const int status = InChild([&] {
                int calls = 0;
                platform::SetFileOpHookForTesting([&](platform::FileOp op, std::size_t& size) {
                    if (op == platform::FileOp::Write)
                        size = std::min<std::size_t>(size, 256);  // many writes
                    if (++calls == nth) ::raise(SIGKILL);
                    return 0;
                });
                if (bRecords) {
                    for (int level = 0; level < 5; ++level) g_records.SetBest(level, 200);
                    return g_records.Save() ? 0 : 1;
                }
                return newBoard.SaveToFile(m_dir.File("p.ini")) == 0 ? 0 : 1;
            });
            const std::string text = ReadText(m_dir.File(bRecords ? "Setting.ini" : "p.ini"));
            const std::string* contents = bRecords ? settings : puzzles;
            if (status == 0) {  // the save ended before its nth call: every call has been a kill point
                EXPECT_EQ(text, contents[1]);
                break;
            }
            ASSERT_EQ(status, -1) << nth;
            ASSERT_TRUE(text == contents[0] || text == contents[1]) << "call " << nth << ":\n" << text;
            (text == contents[0] ? killedBeforeRename : killedAfterRename)++;
            // What the killed save left behind goes with the next save of the same file.
            SaveBoth(CBoard(), m_dir.File("p.ini"), 250);
            EXPECT_EQ(FolderEntries(m_dir.Path()),
                      (std::vector<std::string>{".Setting.ini.lock", "Setting.ini", "p.ini"}))
                << nth;
        }
        EXPECT_GE(killedBeforeRename, 5) << bRecords;
        EXPECT_GE(killedAfterRename, 1) << bRecords;  // the folder's sync, after the rename
    }
}

// Runs `save` in a child whose files may grow to `limit` bytes at most; answers the child's exit code.
int WithFileSizeLimit(rlim_t limit, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG, as on a full disk
        const rlimit lim{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CrashSafetyTest, FullDiskFailsTheSaveAndKeepsTheOldFile) {
    // A short puzzle file that a save must grow: the new file's write hits the limit.
    const std::string puzzle = "[00]\n00=5 ; start\n";
    WriteText(m_dir.File("p.ini"), puzzle);
    const CBoard board = BoardFromText(kSolvedRows);
    EXPECT_EQ(
        WithFileSizeLimit(puzzle.size() + 200, [&] { return board.SaveToFile(m_dir.File("p.ini")) == 0; }),
        1);
    EXPECT_EQ(ReadText(m_dir.File("p.ini")), puzzle);

    const std::string settings = "[Score]\nScore1=30\n";
    WriteText(m_dir.File("Setting.ini"), settings);
    EXPECT_EQ(WithFileSizeLimit(settings.size() + 40, [] { return g_records.Save(); }), 1);
    EXPECT_EQ(ReadText(m_dir.File("Setting.ini")), settings);

    // With room enough the same saves succeed.
    EXPECT_EQ(WithFileSizeLimit(1 << 20, [&] { return board.SaveToFile(m_dir.File("p.ini")) == 0; }), 0);
    EXPECT_EQ(WithFileSizeLimit(1 << 20, [] { return g_records.Save(); }), 0);
}

}  // namespace
