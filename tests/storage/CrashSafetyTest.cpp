// Saves that are killed at random moments or run out of disk leave each file whole: the old or the new
// content.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "TestFiles.h"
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
    std::string SettingsAfter(const std::string& start, int best) {
        TempDir scratch;
        platform::SetExecutableDirectoryForTesting(scratch.Path());
        WriteText(scratch.File("Setting.ini"), start);
        for (int level = 0; level < 5; ++level) g_records.SetBest(level, best);
        EXPECT_TRUE(g_records.Save());
        platform::SetExecutableDirectoryForTesting(m_dir.Path());
        return ReadText(scratch.File("Setting.ini"));
    }

    TempDir m_dir;
};

TEST_F(CrashSafetyTest, KilledSavesLeaveTheOldOrTheNewContent) {
    const CBoard boards[2] = {BoardFromText(kSolvedRows), BoardFromText(kOtherRows)};
    const std::string seed = "; kept comment\n[00]\n00=1 ; first cell\n";
    const std::string puzzles[2] = {PuzzleAfter(seed, boards[0]), PuzzleAfter(seed, boards[1])};
    ASSERT_EQ(PuzzleAfter(puzzles[0], boards[1]), puzzles[1]);
    const std::string settings[2] = {SettingsAfter("[Score]\nScore1=9 ; mine\n", 100),
                                     SettingsAfter("[Score]\nScore1=9 ; mine\n", 200)};
    ASSERT_EQ(SettingsAfter(settings[0], 200), settings[1]);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayUs(0, 6000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    for (int round = 0; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
        WriteText(m_dir.File("p.ini"), puzzles[round % 2]);
        WriteText(m_dir.File("Setting.ini"), settings[round % 2]);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the other content, then back, for ever: the parent kills it at a random moment.
            for (int i = round + 1;; ++i) {
                boards[i % 2].SaveToFile(m_dir.File("p.ini"));
                for (int level = 0; level < 5; ++level) g_records.SetBest(level, i % 2 ? 200 : 100);
                g_records.Save();
            }
        }
        // The moment of the kill is the random part of the test; nothing waits on the child's progress.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        const std::string puzzle = ReadText(m_dir.File("p.ini"));
        const std::string records = ReadText(m_dir.File("Setting.ini"));
        ASSERT_TRUE(puzzle == puzzles[0] || puzzle == puzzles[1]) << "round " << round << ":\n" << puzzle;
        ASSERT_TRUE(records == settings[0] || records == settings[1]) << "round " << round << ":\n"
                                                                      << records;
    }
    EXPECT_GE(kills, 50);
    RecordProperty("kills", kills);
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
    // A short puzzle file that a save must grow: the draft is made, then a later write hits the limit.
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
