// Drafts: a save of many values replaces the file in one step, or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/FileDraft.h"
#include "platform/ProfileApi.h"

namespace {

// Counts each name in the folder, so a draft left behind shows up as an extra entry.
int Entries(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(FileDraft, FileChangesOnlyAtCommit) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    ::chmod(dir.File("a.ini").c_str(), 0604);
    platform::CFileDraft draft(dir.File("a.ini"));
    ASSERT_TRUE(draft.IsOpen());
    // The draft starts with the target's content, so keys that a save does not write are carried
    // over.
    EXPECT_EQ(ReadText(draft.GetPath()), "[s]\nk=1\n");
    ASSERT_TRUE(platform::WritePrivateProfileString("s", "k", "2", draft.GetPath()));
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=1\n");
    EXPECT_TRUE(draft.Commit());
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=2\n");
    struct stat st {};
    ::stat(dir.File("a.ini").c_str(), &st);
    // A usual umask would not give a new file mode 0604, so a match means the old file's mode was
    // carried over.
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    EXPECT_EQ(Entries(dir.Path()), 1);
}

TEST(FileDraft, UncommittedDraftIsThrownAway) {
    TempDir dir;
    {
        platform::CFileDraft draft(dir.File("new.ini"));
        ASSERT_TRUE(draft.IsOpen());
        platform::WritePrivateProfileString("s", "k", "2", draft.GetPath());
    }
    // Leaving the scope without Commit removes the draft and never makes new.ini.
    EXPECT_EQ(Entries(dir.Path()), 0);
}

TEST(FileDraft, NoDraftWhereNothingCanBeWritten) {
    TempDir dir;
    WriteText(dir.File("blocker"), "x");
    // Here a regular file stands where a folder is needed; on the next line the folder does not
    // exist.
    EXPECT_FALSE(platform::CFileDraft(dir.File("blocker/a.ini")).IsOpen());
    EXPECT_FALSE(platform::CFileDraft(dir.File("none/a.ini")).IsOpen());
    std::filesystem::create_directory(dir.File("folder.ini"));
    platform::CFileDraft draft(dir.File("folder.ini"));
    EXPECT_FALSE(draft.IsOpen());
    // Commit on a draft that never opened must answer failure, not success.
    EXPECT_FALSE(draft.Commit());
}

}  // namespace
