// Replacing a file: write protection, links, long names, leftovers of crashed saves, every failing system
// call; and reads that refuse what is no puzzle or settings file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/FileError.h"
#include "platform/FileReplace.h"

namespace {

using platform::FileError;
using platform::FileOp;

// Follows links, as stat does, and keeps the setuid, setgid and sticky bits besides the nine
// permission bits.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReplaceFile, WriteProtectedFileIsKeptEvenForRoot) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    // None of these modes has the owner's write bit. Root can open such files for writing anyway,
    // so the refusal has to come from looking at the mode, not from a failed open.
    for (mode_t mode : {0444, 0400, 0044}) {
        ::chmod(dir.File("a.ini").c_str(), mode);
        // Clears the reason left by the previous pass, so that ReadOnly below can only come from
        // this call.
        platform::SetLastFileError(FileError::None);
        EXPECT_FALSE(platform::ReplaceFile(dir.File("a.ini"), "new")) << mode;
        EXPECT_EQ(platform::GetLastFileError(), FileError::ReadOnly);
        // Checked before the chmod below changes the mode for reading.
        EXPECT_EQ(ModeOf(dir.File("a.ini")), mode);
        // Mode 0044 refuses its owner's reads too: the content is read under a mode the owner may read.
        ::chmod(dir.File("a.ini").c_str(), 0400);
        EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=1\n") << mode;
    }
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

TEST(ReplaceFile, FileThePlayerMayNotWriteIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0777);  // the folder is open to nobody: only the file's permission stops it
    WriteText(dir.File("a.ini"), "old");
    ::chmod(dir.File("a.ini").c_str(), 0644);
    // The user is changed in a child process, so the test itself stays root for the checks and the
    // cleanup. The child reports by its exit code: 10 if it could not change user, 11 if the save
    // went through, 12 for a wrong reason.
    EXPECT_EQ(InChild([&] {
                  if (!BecomeNobody()) return 10;
                  if (platform::ReplaceFile(dir.File("a.ini"), "new")) return 11;
                  return platform::GetLastFileError() == FileError::Permission ? 0 : 12;
              }),
              0);
    EXPECT_EQ(ReadText(dir.File("a.ini")), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

// In a folder that is sticky and open to all (/tmp), a save follows a link only where the kernel would:
// one of the player's own or of the folder's owner. Another user's link could point the save at any file
// the player may write, or make one anywhere.
TEST(ReplaceFile, LinksPlantedByAnotherUserInASharedFolderAreRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* name;
        mode_t folderMode;
        bool bPlayersLink;  // else planted by nobody
        bool bTargetExists;
        bool bFollowed;
    };
    const Case cases[] = {
        {"another user's link in a sticky folder open to all", 01777, false, true, false},
        {"another user's link to a file not made yet", 01777, false, false, false},
        {"the player's own link there", 01777, true, true, true},
        {"another user's link in a folder that is not sticky", 0777, false, true, true},
    };
    for (const Case& c : cases) {
        // The outer folder gets mode 0755 so that nobody can pass through it to the shared folder
        // but cannot write in it.
        TempDir dir;
        ::chmod(dir.Path().c_str(), 0755);
        // The mode is set by a separate chmod because the umask would cut bits from the one given
        // at creation. Both folder modes let others write, which nobody needs to plant the link.
        std::filesystem::create_directory(dir.File("shared"));
        ::chmod(dir.File("shared").c_str(), c.folderMode);
        if (c.bTargetExists) WriteText(dir.File("mine.ini"), "old");
        // Answers 0 or 1 like an exit code, so the same lambda can run here or as the body of a
        // child.
        const auto plant = [&] {
            return ::symlink(dir.File("mine.ini").c_str(), dir.File("shared/a.ini").c_str()) == 0 ? 0 : 1;
        };
        // The player's link is made by this process, which is root and also owns the folder; the
        // other links are made by a child running as nobody. An exit code of 2 means that the
        // child could not change user.
        ASSERT_EQ(c.bPlayersLink ? plant() : InChild([&] { return BecomeNobody() ? plant() : 2; }), 0)
            << c.name;

        // The question asked beforehand and the save itself must agree, or a caller would be
        // promised a save that then fails.
        EXPECT_EQ(platform::IsReplaceable(dir.File("shared/a.ini")), c.bFollowed) << c.name;
        EXPECT_EQ(platform::ReplaceFile(dir.File("shared/a.ini"), "new"), c.bFollowed) << c.name;
        if (!c.bFollowed) {
            EXPECT_EQ(platform::GetLastFileError(), FileError::UnsafeLink) << c.name;
            // With a link to a file not made yet, the refused save must not create that file
            // either.
            EXPECT_EQ(FileExists(dir.File("mine.ini")), c.bTargetExists) << c.name;
            if (c.bTargetExists) {
                EXPECT_EQ(ReadText(dir.File("mine.ini")), "old") << c.name;
            }
        } else {
            EXPECT_EQ(ReadText(dir.File("mine.ini")), "new") << c.name;
        }
        // Whether followed or refused, the link itself is never replaced by a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("shared/a.ini"))) << c.name;
    }
}

// What the next load would refuse is never written.
TEST(ReplaceFile, TextOverTheReadLimitIsRefusedAndTheFileKept) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    // A text of exactly the limit is still accepted; the refusal starts one byte above it.
    EXPECT_TRUE(platform::ReplaceFile(dir.File("a.ini"), std::string(platform::kMaxFileSize, 'x')));
    // Puts the short text back, so the check after the refused save can tell the kept file from
    // the large one just written.
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    EXPECT_FALSE(platform::ReplaceFile(dir.File("a.ini"), std::string(platform::kMaxFileSize + 1, 'x')));
    EXPECT_EQ(platform::GetLastFileError(), FileError::TooLarge);
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=1\n");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

TEST(ReplaceFile, LinksAreFollowedAndStayLinks) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    WriteText(dir.File("real/target.ini"), "old");
    ::chmod(dir.File("real/target.ini").c_str(), 0640);
    // A relative link counts from the folder that holds it, not from the working directory. The
    // save below goes from chain.ini to relative.ini to real/target.ini.
    std::filesystem::create_symlink("real/target.ini", dir.File("relative.ini"));
    std::filesystem::create_symlink(dir.File("relative.ini"), dir.File("chain.ini"));
    ASSERT_TRUE(platform::ReplaceFile(dir.File("chain.ini"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("chain.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("relative.ini")));
    EXPECT_EQ(ReadText(dir.File("real/target.ini")), "new");
    // The mode comes from the file at the end of the chain, since the links have no useful mode of
    // their own.
    EXPECT_EQ(ModeOf(dir.File("real/target.ini")), 0640u);
    EXPECT_EQ(FolderEntries(dir.File("real")), std::vector<std::string>{"target.ini"});

    // A link to a file not made yet makes it; a loop of links is refused.
    std::filesystem::create_symlink("later.ini", dir.File("dangling.ini"));
    ASSERT_TRUE(platform::ReplaceFile(dir.File("dangling.ini"), "made"));
    EXPECT_EQ(ReadText(dir.File("later.ini")), "made");
    std::filesystem::create_symlink("loop2", dir.File("loop1"));
    std::filesystem::create_symlink("loop1", dir.File("loop2"));
    // loop1 and loop2 point at each other, so following them has to give up at some point instead
    // of going on forever.
    EXPECT_FALSE(platform::ReplaceFile(dir.File("loop1"), "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop1")));
}

TEST(ReplaceFile, AnyNameTheFileSystemAllowsCanBeSaved) {
    TempDir dir;
    // The names run up to 255 bytes, the usual limit for one name. In the third, the three-byte
    // character takes bytes 85 to 87, so shortening the name by bytes could cut through it.
    for (const std::string& name :
         {std::string(255, 'n'), std::string(250, 'x') + ".ini", std::string(84, 'a') + "\xE3\x81\x82" + "b",
          std::string(".hidden"), std::string("with space;and=odd[chars]")}) {
        ASSERT_TRUE(platform::ReplaceFile(dir.File(name), "v")) << name.size();
        EXPECT_EQ(ReadText(dir.File(name)), "v");
        // The first save makes the file and this one replaces it, so both ways are tried with each
        // name.
        ASSERT_TRUE(platform::ReplaceFile(dir.File(name), "w")) << name.size();
        EXPECT_EQ(ReadText(dir.File(name)), "w");
        // The 20 bytes are the 16 hex digits and ".tmp" that follow the prefix. For a name of 255
        // bytes the prefix may therefore have at most 235, so it cannot hold the whole name.
        EXPECT_LE(platform::TemporaryNamePrefix(name).size() + 20, 255u);
        std::filesystem::remove(dir.File(name));
    }
    EXPECT_TRUE(FolderEntries(dir.Path()).empty());
}

TEST(ReplaceFile, LeftoversOfCrashedSavesGoButALiveSaveKeepsItsFile) {
    TempDir dir;
    const std::string prefix = platform::TemporaryNamePrefix("a.ini");
    std::vector<std::string> dead;
    for (int i = 0; i < 40; ++i) {
        // Sixteen hex digits and the terminating null. The 40 dead files end at 27 in hex, so none
        // of them collides with the live one, which uses ff.
        char unique[17];
        std::snprintf(unique, sizeof unique, "%016x", i);
        dead.push_back(prefix + unique + ".tmp");
        WriteText(dir.File(dead.back()), "half a save");
    }
    const std::string live = prefix + "00000000000000ff.tmp";
    WriteText(dir.File(live), "a save in progress");
    // A flock belongs to the open file, not to the process, so this lock also holds against the
    // save made below by the same process. The descriptor must stay open until the checks are
    // done.
    const int liveFd = ::open(dir.File(live).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);  // as a running save holds its temporary file
    // Nobody holds a lock on this one; it stays only because its prefix belongs to another target.
    const std::string otherFiles = platform::TemporaryNamePrefix("b.ini") + "0000000000000001.tmp";
    WriteText(dir.File(otherFiles), "another file's");

    ASSERT_TRUE(platform::ReplaceFile(dir.File("a.ini"), "saved"));
    EXPECT_EQ(ReadText(dir.File("a.ini")), "saved");
    // The expected names are sorted because the comparison with the folder's entries depends on
    // their order.
    std::vector<std::string> expected = {live, otherFiles, "a.ini"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir.Path()), expected);
    EXPECT_EQ(ReadText(dir.File(live)), "a save in progress");
    ::close(liveFd);
}

// Counts the calls of the file layer and fails the one the test chooses.
class FaultPlan {
public:
    // The hook keeps a pointer to this object, so the plan must outlive the calls it watches. The
    // error is the errno value that the chosen call is to fail with; a shortWrite of 0 leaves
    // write sizes alone.
    FaultPlan(FileOp op, int nth, int error, std::size_t shortWrite = 0)
        : m_op(op), m_nth(nth), m_error(error), m_shortWrite(shortWrite) {
        platform::SetFileOpHookForTesting([this](FileOp op, std::size_t& size) {
            // Lowering the size makes the file layer write only part of what it asked for, so it
            // has to go on with the rest in further calls.
            if (op == FileOp::Write && m_shortWrite > 0 && size > m_shortWrite) size = m_shortWrite;
            // Only calls of the chosen kind are counted, and only the one numbered m_nth fails.
            // With m_nth 2, the first passes, the second fails and later ones pass again.
            if (op == m_op && ++m_seen == m_nth) return m_error;
            return 0;
        });
    }
    // Takes the hook out, since it would otherwise point at a destroyed plan.
    ~FaultPlan() { platform::SetFileOpHookForTesting({}); }
    // A copy would not be the object the hook points at, yet its destructor would remove the hook.
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;
    // False means that the save made fewer than m_nth calls of this kind, so nothing was failed.
    bool Struck() const { return m_seen >= m_nth; }

private:
    FileOp m_op;
    int m_nth;
    int m_error;
    std::size_t m_shortWrite;
    int m_seen = 0;
};

TEST(ReplaceFile, EveryFailingCallKeepsTheOldFileAndAnswersFailure) {
    struct Case {
        FileOp op;
        int error;
        FileError reason;
    };
    const std::string old = "[s]\nk=1 ; kept\n";
    // The text has 15 + 5000 + 1 = 5016 bytes. In pieces of 700 that takes seven full writes and
    // one of 116, eight in all.
    const std::string text = "[s]\nk=2 ; kept\n" + std::string(5000, ';') + "\n";
    for (const Case c :
         {Case{FileOp::Open, EACCES, FileError::Permission}, Case{FileOp::Write, ENOSPC, FileError::NoSpace},
          Case{FileOp::Write, EIO, FileError::Other}, Case{FileOp::Sync, EIO, FileError::Other},
          Case{FileOp::Sync, EDQUOT, FileError::NoSpace}, Case{FileOp::Rename, EIO, FileError::Other}}) {
        int failures = 0;
        // Fails the first call, then the second and so on, each time in a new folder, until a save
        // finishes without reaching the chosen call. No count of calls has to be known beforehand.
        for (int nth = 1;; ++nth) {
            TempDir dir;
            WriteText(dir.File("a.ini"), old);
            bool saved = false;
            // Kept outside the block because the plan must be gone, and its hook with it, before
            // the files are checked.
            bool struck = false;
            {
                FaultPlan plan(c.op, nth, c.error, 700);  // short writes throughout: many write calls
                saved = platform::ReplaceFile(dir.File("a.ini"), text);
                struck = plan.Struck();
            }
            if (!struck) {
                // The fault never came, so this save went through with short writes alone and must
                // have written the whole text.
                EXPECT_TRUE(saved);
                EXPECT_EQ(ReadText(dir.File("a.ini")), text);
                break;
            }
            ++failures;
            EXPECT_FALSE(saved) << static_cast<int>(c.op) << " #" << nth;
            EXPECT_EQ(platform::GetLastFileError(), c.reason);
            // The second sync is the folder's, after the rename: the new content is whole there.
            const bool afterRename = c.op == FileOp::Sync && nth == 2;
            // A failure before the rename leaves the old file untouched. After it the new text is
            // already in place, yet the answer is still failure, because the folder's change was
            // not confirmed on disk.
            EXPECT_EQ(ReadText(dir.File("a.ini")), afterRename ? text : old)
                << static_cast<int>(c.op) << " #" << nth;
            EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
        }
        // At least eight failures for Write show that each of the eight pieces was failed once;
        // the other kinds need only one.
        EXPECT_GE(failures, c.op == FileOp::Write ? 8 : 1) << static_cast<int>(c.op);
    }
}

TEST(ReplaceFile, OneSaveIsOneRenameAndTwoSyncs) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "old");
    int renames = 0, syncs = 0;
    // Returning 0 and leaving the size alone lets each call go ahead, so this hook only counts.
    platform::SetFileOpHookForTesting([&](FileOp op, std::size_t&) {
        renames += op == FileOp::Rename;
        syncs += op == FileOp::Sync;
        return 0;
    });
    EXPECT_TRUE(platform::ReplaceFile(dir.File("a.ini"), "new"));
    // The hook refers to the local counters and must be removed before they go out of scope.
    platform::SetFileOpHookForTesting({});
    EXPECT_EQ(renames, 1);
    // One sync is for the new content before the rename, the other for the folder after it.
    EXPECT_EQ(syncs, 2);
}

TEST(ReadWholeFile, OnlyRegularFilesUpToAMebibyteAreRead) {
    TempDir dir;
    WriteText(dir.File("limit.ini"), std::string(platform::kMaxFileSize, 'x'));
    WriteText(dir.File("over.ini"), std::string(platform::kMaxFileSize + 1, 'x'));
    // Opening a fifo to read normally blocks until a writer comes, and none does here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.File("folder.ini"));
    // This device never reaches an end, so a reader that did not check the file's type would find
    // no natural place to stop.
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.ini"));

    std::string text;
    EXPECT_EQ(platform::ReadWholeFile(dir.File("limit.ini"), text), platform::ReadResult::Ok);
    EXPECT_EQ(text.size(), platform::kMaxFileSize);
    struct Case {
        const char* name;
        platform::ReadResult result;
        FileError reason;
    };
    // A file that does not exist answers Missing, apart from Failed, so a caller can tell a first
    // start from a file it could not read.
    for (const Case c : {Case{"over.ini", platform::ReadResult::Failed, FileError::TooLarge},
                         Case{"fifo.ini", platform::ReadResult::Failed, FileError::NotRegular},
                         Case{"folder.ini", platform::ReadResult::Failed, FileError::NotRegular},
                         Case{"zero.ini", platform::ReadResult::Failed, FileError::NotRegular},
                         Case{"none.ini", platform::ReadResult::Missing, FileError::Missing}}) {
        // Old content in the buffer shows that a failed read empties it, so a caller cannot take
        // the previous file's text for this one's.
        text = "stale";
        EXPECT_EQ(platform::ReadWholeFile(dir.File(c.name), text), c.result) << c.name;
        EXPECT_EQ(platform::GetLastFileError(), c.reason) << c.name;
        EXPECT_TRUE(text.empty()) << c.name;
    }
    // The device is refused by its own path too, not just through a link.
    EXPECT_EQ(platform::ReadWholeFile("/dev/zero", text), platform::ReadResult::Failed);
}

}  // namespace
