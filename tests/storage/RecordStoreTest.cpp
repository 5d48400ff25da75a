// The record store and "Setting.ini": defaults, odd values, comments kept, merging with other copies of the
// game, the player's own place, failures told.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "RecordStoreFixture.h"
#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

namespace {

using RecordStoreTest = RecordStoreFixture;

// No file is no failure: Load answers true and leaves the defaults, no record for the five levels
// and a play count of 1.
TEST_F(RecordStoreTest, WithoutAFileEveryLevelHasNoRecordAndSaveCreatesIt) {
    EXPECT_EQ(m_store.GetFilePath(), Settings());
    EXPECT_TRUE(m_store.Load());
    for (int level = 0; level < 5; ++level) EXPECT_EQ(m_store.GetBest(level), 0);
    EXPECT_EQ(m_store.GetPlayNum(), 1);
    EXPECT_TRUE(m_store.Save());
    // The whole text is compared, so nothing more may be written, such as a [UniqueScore] section
    // without a record. Level 0 is kept as Score1, level 4 as Score5.
    EXPECT_EQ(ReadText(Settings()),
              "[Score]\nScore1=0\nScore2=0\nScore3=0\nScore4=0\nScore5=0\n"
              "Time1=0\nTime2=0\nTime3=0\nTime4=0\nTime5=0\n[Data]\nPlayNum=1\n");
}

TEST_F(RecordStoreTest, ValuesAreReadAsNumbers) {
    WriteText(Settings(),
              "[Score]\nScore2=45 ; club\nScore3=95\nScore4=abc\nTime1=12.75\nTime2=1e300\n"
              "[Data]\nPlayNum=7\n");
    m_store.Load();
    EXPECT_EQ(m_store.GetBest(0), 0);
    EXPECT_EQ(m_store.GetBest(1), 45);
    EXPECT_EQ(m_store.GetBest(2), 95);
    EXPECT_EQ(m_store.GetBest(3), 0);
    // Memory keeps the fraction and the huge value as read; cutting to whole seconds is left to
    // the save.
    EXPECT_EQ(m_store.GetTime(0), 12.75);
    EXPECT_EQ(m_store.GetTime(1), 1e300);
    EXPECT_EQ(m_store.GetPlayNum(), 7);
}

// A save writes every value as its number, whether this copy changed it or not, and keeps the comment behind
// it; a time is written as its whole seconds.
TEST_F(RecordStoreTest, SaveWritesEveryValueAsItsNumber) {
    struct Case {
        const char* name;
        const char* onDisk;  // the file before the save
        int nLevel;          // a best time set in memory before the save, -1 for none
        int nSeconds;
        const char* saved;  // the lines expected after the save
    };
    // A time is cut, not rounded: 12.75 gives 12 and 7.9 gives 7, while 1e300 stops at the largest
    // int, 2147483647. 0x1F is read as decimal, so the number ends at the x and gives 0. The text
    // abc counts as no record, which is why the 50 in memory wins over it.
    for (const Case& c : {
             Case{"Time1=12.75 -> 12", "[Score]\nTime1=12.75\n", -1, 0, "Time1=12\n"},
             Case{"Score3=abc -> value read", "[Score]\nScore3=abc\n", -1, 0, "Score3=0\n"},
             Case{"Score3=abc, better time in memory", "[Score]\nScore3=abc\n", 2, 50, "Score3=50\n"},
             Case{"Score1=012 -> 12", "[Score]\nScore1=012\n", -1, 0, "Score1=12\n"},
             Case{"comment kept", "[Score]\nScore2=45 ; club\n", -1, 0, "Score2=45  ; club\n"},
             Case{"comment kept, better time", "[Score]\nScore2=45 ; club\n", 1, 40, "Score2=40  ; club\n"},
             Case{"time with comment", "[Score]\nTime2=7.9;x\n", -1, 0, "Time2=7  ;x\n"},
             Case{"huge time saturates", "[Score]\nTime3=1e300\n", -1, 0, "Time3=2147483647\n"},
             Case{"time not a number", "[Score]\nTime4=nan\n", -1, 0, "Time4=0\n"},
             Case{"PlayNum with comment", "[Data]\nPlayNum=7 ; n\n", -1, 0, "[Data]\nPlayNum=7  ; n\n"},
             Case{"PlayNum as decimal", "[Data]\nPlayNum=0x1F\n", -1, 0, "[Data]\nPlayNum=0\n"},
             Case{"UniqueScore alike", "[UniqueScore]\nScore1=9.5 ; u\n", -1, 0,
                  "[UniqueScore]\nScore1=9  ; u\n"},
         }) {
        WriteText(Settings(), c.onDisk);
        CRecordStore store;
        ASSERT_TRUE(store.Load()) << c.name;
        if (c.nLevel >= 0) store.SetBest(c.nLevel, c.nSeconds);
        ASSERT_TRUE(store.Save()) << c.name;
        const std::string text = ReadText(Settings());
        EXPECT_NE(text.find(c.saved), std::string::npos) << c.name << ":\n" << text;
    }
}

// Another copy that wrote a time or a play count since this copy loaded: its value is the newer, written as
// its number.
TEST_F(RecordStoreTest, SaveTakesTheFilesTimesAndPlayCountAsTheNewer) {
    WriteText(Settings(), "[Score]\nTime1=3\n[Data]\nPlayNum=2\n");
    m_store.Load();
    WriteText(Settings(), "[Score]\nTime1=4.5\n[Data]\nPlayNum=5\n");
    ASSERT_TRUE(m_store.Save());
    EXPECT_NE(ReadText(Settings()).find("Time1=4\n"), std::string::npos);
    EXPECT_NE(ReadText(Settings()).find("PlayNum=5\n"), std::string::npos);
    // The save took 4.5 from the file into memory as it stood, though it wrote 4: only the file
    // loses the fraction.
    EXPECT_EQ(m_store.GetTime(0), 4.5);
    EXPECT_EQ(m_store.GetPlayNum(), 5);
}

// Lower is better and 0 means no record, so 0 doesn't beat a time. One store serves all the cases,
// and SetBest has to store a worse time or a 0 as well: otherwise the 20 left by the third case
// would be saved in the fourth, where file and memory both say 30.
TEST_F(RecordStoreTest, SaveKeepsTheBetterTimeOfEachLevel) {
    struct Case {
        const char* onDisk;  // the line of Score1, or "" for none
        int inMemory;
        const char* saved;
        int bestAfter;
    };
    for (const Case& c :
         {Case{"Score1=30 ; mine", 0, "Score1=30  ; mine", 30},
          Case{"Score1=30 ; mine", 20, "Score1=20  ; mine", 20},
          Case{"Score1=20 ; mine", 30, "Score1=20  ; mine", 20}, Case{"Score1=30", 30, "Score1=30", 30},
          Case{"Score1=0 ; none", 25, "Score1=25  ; none", 25}, Case{"Score1=x", 25, "Score1=25", 25},
          Case{"", 0, "Score1=0", 0}, Case{"", 9, "Score1=9", 9}}) {
        WriteText(Settings(), std::string("[Score]\n") + c.onDisk + "\n");
        m_store.SetBest(0, c.inMemory);
        ASSERT_TRUE(m_store.Save()) << c.onDisk;
        const std::string text = ReadText(Settings());
        EXPECT_NE(text.find(std::string("\n") + c.saved + "\n"), std::string::npos)
            << c.onDisk << " " << c.inMemory << ":\n"
            << text;
        EXPECT_EQ(m_store.GetBest(0), c.bestAfter) << c.onDisk << " " << c.inMemory;
    }
}

TEST_F(RecordStoreTest, BestTimeIsSavedAtOnceWhenAsked) {
    // Without the setting a new best stays in memory. With it, SetBest alone writes the file; no
    // Save is called here.
    m_store.SetBest(2, 61);
    EXPECT_FALSE(FileExists(Settings()));
    m_store.SetSaveAtOnce(true);
    m_store.SetBest(2, 59);
    EXPECT_NE(ReadText(Settings()).find("Score3=59\n"), std::string::npos);
}

TEST_F(RecordStoreTest, RefusedFileIsToldAndNeverOverwritten) {
    // A little over 1 MiB, with a readable Score1=5 in front: the 42 checked below shows that not
    // even this line was taken. It comes last in the loop, so it is the file left to compare at
    // the end.
    const std::string big = "[Score]\nScore1=5\n;" + std::string(1 << 20, 'x') + "\n";
    for (const char* kind : {"fifo", "folder", "big"}) {
        std::filesystem::remove_all(Settings());
        if (kind == std::string("fifo")) {
            ASSERT_EQ(::mkfifo(Settings().c_str(), 0644), 0);
        } else if (kind == std::string("folder")) {
            std::filesystem::create_directory(Settings());
        } else {
            WriteText(Settings(), big);
        }
        m_store.SetBest(0, 42);
        EXPECT_FALSE(m_store.Load()) << kind;
        EXPECT_EQ(m_store.GetBest(0), 42) << kind;  // unchanged
        const platform::FileError reason =
            kind == std::string("big") ? platform::FileError::TooLarge : platform::FileError::NotRegular;
        EXPECT_EQ(m_store.GetLastFailure().strPath, Settings()) << kind;
        EXPECT_EQ(m_store.GetLastFailure().nError, reason) << kind;
        // A save merges with what the file holds, so a file it can't read must not be replaced:
        // the records in it would be lost.
        EXPECT_FALSE(m_store.Save()) << kind;
        EXPECT_EQ(m_store.GetLastFailure().strPath, Settings()) << kind;
        EXPECT_EQ(m_store.GetLastFailure().nError, reason) << kind;
    }
    EXPECT_EQ(ReadText(Settings()), big);
    EXPECT_EQ(FolderEntries(m_dir.Path()), (std::vector<std::string>{".Setting.ini.lock", "Setting.ini"}));
}

TEST_F(RecordStoreTest, TwoCopiesOfTheGameKeepEachOthersRecords) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    auto copy = [&](int level) {
        return [&, level] {
            ::close(ready[1]);
            CRecordStore store;
            store.Load();
            char go;
            // The read meets the end of the pipe only once no process holds the write end. That is
            // why each child closes its own copy first: with that still open, it would wait for
            // itself forever.
            if (::read(ready[0], &go, 1) != 0) return 1;  // both start when the pipe closes
            store.SetSaveAtOnce(true);
            // 100 best times, 300 down to 201, each saved at once while the other child does the
            // same for its level. A save built on an outdated reading would drop the other's
            // latest record, so reading, merging and replacing must act as one step between
            // processes.
            for (int seconds = 300; seconds > 200; --seconds) store.SetBest(level, seconds);
            return store.Save() ? 0 : 2;
        };
    };
    std::fflush(nullptr);
    pid_t children[2];
    for (int level = 0; level < 2; ++level) {
        children[level] = ::fork();
        // With _exit the child neither returns into the test runner nor runs exit handlers or the
        // destructors of what it took over from this process, the fixture's folder among them.
        if (children[level] == 0) ::_exit(copy(level)());
    }
    ::close(ready[0]);
    ::close(ready[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_TRUE(m_store.Load());
    EXPECT_EQ(m_store.GetBest(0), 201);
    EXPECT_EQ(m_store.GetBest(1), 201);
    EXPECT_EQ(FolderEntries(m_dir.Path()), (std::vector<std::string>{".Setting.ini.lock", "Setting.ini"}));
}

TEST(RecordStorePlace, UnwritableExecutableFolderKeepsTheRecordsInThePlayersDataFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder the player may not write";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    std::filesystem::create_directory(dir.File("bin"));  // root's, closed to nobody
    WriteText(dir.File("bin/Setting.ini"), "[Score]\nScore1=90 ; shipped\nScore2=70\n");
    for (const char* folder : {"data", "home"}) {
        std::filesystem::create_directory(dir.File(folder));
        ::chown(dir.File(folder).c_str(), kNobody, kNobody);
    }
    // The dropped rights, the folder override and the environment end with the child and don't
    // reach later tests.
    EXPECT_EQ(InChild([&] {
                  if (!BecomeNobody()) return 10;
                  platform::SetExecutableDirectoryForTesting(dir.File("bin"));
                  ::setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
                  CRecordStore store;
                  if (store.GetFilePath() != dir.File("data/pelumo/Setting.ini")) return 11;
                  if (!store.Load() || store.GetBest(0) != 90) return 12;  // the shipped file gives the start
                  store.SetBest(0, 80);
                  if (!store.Save()) return 13;
                  CRecordStore again;
                  // The 70 was not set by this test: it came from the shipped file by way of the
                  // first save.
                  if (!again.Load() || again.GetBest(0) != 80 || again.GetBest(1) != 70) return 14;
                  ::unsetenv("XDG_DATA_HOME");
                  ::setenv("HOME", dir.File("home").c_str(), 1);
                  // The same store now answers another place, so the path follows the environment
                  // at the time of the call and is not kept from the first one. Without
                  // XDG_DATA_HOME it lies in .local/share under HOME, and the save below has to
                  // create those folders in an empty home.
                  if (store.GetFilePath() != dir.File("home/.local/share/pelumo/Setting.ini")) return 15;
                  return store.Save() ? 0 : 16;
              }),
              0);
    EXPECT_EQ(ReadText(dir.File("bin/Setting.ini")), "[Score]\nScore1=90 ; shipped\nScore2=70\n");
    const std::string own = ReadText(dir.File("data/pelumo/Setting.ini"));
    EXPECT_TRUE(own.starts_with("[Score]\nScore1=80  ; shipped\nScore2=70\n")) << own;
    EXPECT_TRUE(FileExists(dir.File("home/.local/share/pelumo/Setting.ini")));
}

TEST_F(RecordStoreTest, PlayNumKeepsItsValueWhenTheKeyIsMissing) {
    WriteText(Settings(), "[Data]\nPlayNum=4\n");
    m_store.Load();
    WriteText(Settings(), "[Data]\nOther=3\n");
    m_store.Load();
    // A missing key leaves the 4 from the first load in place; the default of 1 comes back only
    // with SetDefaults below.
    EXPECT_EQ(m_store.GetPlayNum(), 4);
    m_store.SetDefaults();
    m_store.Save();
    // The missing key is added at the end of the section already there, behind a line the save
    // leaves as it is.
    EXPECT_NE(ReadText(Settings()).find("[Data]\nOther=3\nPlayNum=1\n"), std::string::npos);
}

TEST_F(RecordStoreTest, SaveThatCannotWriteAnswersFalseAndKeepsTheOldFile) {
    WriteText(Settings(), "[Score]\nScore1=30\n");
    // The store's path is now Setting.ini/Setting.ini, with a plain file in the folder's place.
    // Settings() still names that plain file, so its text can be checked below. TearDown takes the
    // override back.
    platform::SetExecutableDirectoryForTesting(
        m_dir.File("Setting.ini"));  // a file where the folder should be
    m_store.SetBest(0, 20);
    EXPECT_FALSE(m_store.Save());
    EXPECT_EQ(ReadText(Settings()), "[Score]\nScore1=30\n");
}

}  // namespace
