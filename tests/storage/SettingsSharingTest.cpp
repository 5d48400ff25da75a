// "Setting.ini" shared with other processes and other places: locks that others hold, records left in the
// other of the two places, options of a copy that never touched them.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "RecordStoreFixture.h"
#include "TestFiles.h"
#include "platform/FileError.h"
#include "platform/FileLock.h"
#include "storage/DealOptions.h"
#include "support/LockHolder.h"

namespace {

using Clock = std::chrono::steady_clock;

class SettingsSharingTest : public RecordStoreFixture {
protected:
    void SetUp() override {
        RecordStoreFixture::SetUp();
        std::filesystem::create_directory(m_dir.File("own"));
        ::setenv("XDG_DATA_HOME", m_dir.File("own").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        RecordStoreFixture::TearDown();
    }
};

// Whoever may read "Setting.ini" may flock it: the game locks a file of its own instead, and a lock that a
// copy of the game keeps too long makes a save fail in bounded time, keeping the records for the next save.
TEST_F(SettingsSharingTest, LocksHeldByOthersNeverKeepASaveWaiting) {
    struct Case {
        const char* name;
        std::function<bool()> hold;
        bool bStopped;
        bool bSaved;
    };
    const std::string settings = Settings();
    const Case cases[] = {
        {"a reader flocks the file itself",
         [&] { return ::flock(::open(settings.c_str(), O_RDONLY), LOCK_EX) == 0; }, false, true},
        {"a stopped reader flocks the file itself",
         [&] { return ::flock(::open(settings.c_str(), O_RDONLY), LOCK_EX) == 0; }, true, true},
        {"a copy of the game stopped in mid-save",
         [&] { return (new platform::CFileLock(settings))->IsLocked(); }, true, false},
        {"a copy of the game that never lets go",
         [&] { return (new platform::CFileLock(settings))->IsLocked(); }, false, false},
    };
    for (const Case& c : cases) {
        WriteText(settings, "[Score]\nScore1=90\n");
        CLockHolder holder(c.hold, c.bStopped);
        ASSERT_TRUE(holder.IsHolding()) << c.name;
        m_store.SetBest(0, 40);
        const auto started = Clock::now();
        EXPECT_EQ(m_store.Save(), c.bSaved) << c.name;
        EXPECT_LT(Clock::now() - started, platform::kLockWait + std::chrono::seconds(1)) << c.name;
        if (!c.bSaved) {
            EXPECT_EQ(m_store.GetLastFailure().nError, platform::FileError::Busy) << c.name;
            EXPECT_EQ(ReadText(settings), "[Score]\nScore1=90\n") << c.name;
            EXPECT_EQ(m_store.GetBest(0), 40) << c.name;
            bool gaveUp = false;
            const auto asked = Clock::now();
            EXPECT_FALSE(m_store.Save([&] { return gaveUp = true; })) << c.name;
            EXPECT_TRUE(gaveUp);
            EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(500)) << c.name;
        }
    }
    // Once the holders are gone the records that waited reach the file.
    EXPECT_TRUE(m_store.Save());
    EXPECT_NE(ReadText(settings).find("Score1=40\n"), std::string::npos);
}

TEST_F(SettingsSharingTest, LockFileOfAnotherUserBesideTheFileIsNotUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    // Another user made the lock file first and keeps it locked: the player's data folder holds the lock.
    const std::string lock = m_dir.File(".Setting.ini.lock");
    WriteText(lock, "");
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    CLockHolder holder([&] { return ::flock(::open(lock.c_str(), O_RDONLY), LOCK_EX) == 0; }, false);
    ASSERT_TRUE(holder.IsHolding());
    m_store.SetBest(0, 40);
    const auto started = Clock::now();
    EXPECT_TRUE(m_store.Save());
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_NE(ReadText(Settings()).find("Score1=40\n"), std::string::npos);
}

// The game saved in the player's data folder while its own folder could not be written, and now reads its
// own folder again (or the other way round): the better time of each level wins, wherever it was.
TEST_F(SettingsSharingTest, RecordsInBothPlacesAreMergedAndSavedWhereTheGameSaves) {
    WriteText(Settings(), "[Score]\nScore1=90\nScore2=50\n[UniqueScore]\nScore5=300\n");
    std::filesystem::create_directories(m_dir.File("own/pelumo"));
    WriteText(m_dir.File("own/pelumo/Setting.ini"),
              "[Score]\nScore1=60\nScore2=70\nScore3=33\n[UniqueScore]\nScore5=200\n");
    ASSERT_TRUE(m_store.Load());
    const int expected[5] = {60, 50, 33, 0, 0};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(m_store.GetBest(level), expected[level]) << level;
    EXPECT_EQ(m_store.GetBestOf(1, 4), 200);
    ASSERT_TRUE(m_store.Save());
    const std::string saved = ReadText(Settings());
    EXPECT_TRUE(saved.starts_with("[Score]\nScore1=60\nScore2=50\nScore3=33\n")) << saved;
    EXPECT_NE(saved.find("[UniqueScore]\nScore5=200\n"), std::string::npos) << saved;
}

// Options are written when the player changes them; a second copy of the game that never touched them
// saves its records without writing its old options back.
TEST_F(SettingsSharingTest, ACopyThatNeverChangedTheOptionsDoesNotRevertThem) {
    CRecordStore other;
    DealOptions old;
    SFileFailure failure;
    ASSERT_TRUE(other.Load());
    ASSERT_TRUE(LoadDealOptions(old, failure));
    EXPECT_EQ(old, DealOptions{});

    const DealOptions chosen{PuzzleKind::Unique, true};
    ASSERT_TRUE(SaveDealOptions(chosen, failure));
    other.SetBest(2, 77);
    ASSERT_TRUE(other.Save());  // the other copy's exit

    DealOptions now;
    ASSERT_TRUE(LoadDealOptions(now, failure));
    EXPECT_EQ(now, chosen);
    ASSERT_TRUE(m_store.Load());
    EXPECT_EQ(m_store.GetBest(2), 77);
}

// An executable deeper than the system can name by one path: its folder cannot be written by that name, so
// the first start reads no file beside it (no failure) and the records go to the player's data folder.
TEST_F(SettingsSharingTest, AFolderTooLongToNameKeepsTheRecordsInTheDataFolder) {
    std::string deep = m_dir.Path();
    while (deep.size() <= 4200) deep += "/" + std::string(200, 'd');
    platform::SetExecutableDirectoryForTesting(deep);
    EXPECT_EQ(SettingsFilePath(), m_dir.File("own/pelumo/Setting.ini"));
    ASSERT_TRUE(m_store.Load()) << static_cast<int>(m_store.GetLastFailure().nError);
    m_store.SetBest(1, 42);
    ASSERT_TRUE(m_store.Save());
    EXPECT_NE(ReadText(m_dir.File("own/pelumo/Setting.ini")).find("Score2=42\n"), std::string::npos);
}

}  // namespace
