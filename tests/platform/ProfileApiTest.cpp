// INI profile functions: what a read finds in odd files, and what a write keeps, adds and refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/ProfileApi.h"

namespace {

// The file's bytes and the expected value are std::string, not C strings, because some rows carry
// NUL bytes or text built to a given length. The section and key are plain C strings passed
// straight to the reader.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;  // "<default>" when the default comes back
};

// Rows are named by their name alone (also in the test names CTest sees).
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

// Each row is read twice, once through a file on disk and once from the same bytes in memory, and
// both reads must give the same value. A rule changed in one path alone shows up here.
TEST_P(ProfileRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    TempDir dir;
    WriteText(dir.File("a.ini"), c.file);
    // 400 bytes hold 399 of value and the terminator. The row ValueCutAt399Bytes depends on this
    // size: its 500 letters must come back as 399.
    char buffer[400];
    const std::size_t count = platform::GetPrivateProfileString(c.section, c.key, "<default>", buffer,
                                                                sizeof buffer, dir.File("a.ini"));
    // The string is built from the returned count, not up to the first NUL, so a value such as
    // "1\0z" is compared over all 3 bytes.
    EXPECT_EQ(std::string(buffer, count), c.expected);
    EXPECT_EQ(count, c.expected.size());
    // A load that reads the file once finds the same.
    char again[400];
    // The text is handed over as bytes and no path is involved, so one parsed copy can answer many
    // reads.
    const platform::CProfileText text(c.file);
    EXPECT_EQ(std::string(again, text.GetString(c.section, c.key, "<default>", again, sizeof again)),
              c.expected);
}

// A row's name becomes part of the test's name, so it must be unique here and made of letters,
// digits or underscores. Data with a NUL inside needs its length spelled out: in NulBytesAreData
// the 10 counts 4 bytes of header line, "k=1", the NUL, "z" and the line end. Without it the
// string would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileRead,
    ::testing::Values(ReadCase{"Plain", "[00]\n00=4\n10=5\n", "00", "10", "5"},
                      ReadCase{"CommentStaysInValue", "[s]\nk=5 ; note\n", "s", "k", "5 ; note"},
                      ReadCase{"NamesIgnoreCase", "[Score]\nSCORE1=7\n", "score", "Score1", "7"},
                      ReadCase{"BlanksTrimmed", "  [ s ]  \n  k  =  v w  \n", "s", "k", "v w"},
                      ReadCase{"QuotesRemoved", "[s]\nk=\"a b\"\nq='x'\n", "s", "k", "a b"},
                      ReadCase{"UnmatchedQuotesKept", "[s]\nk=\"a b'\n", "s", "k", "\"a b'"},
                      ReadCase{"EmptyValue", "[s]\nk=\n", "s", "k", ""},
                      ReadCase{"MissingKey", "[s]\nk=1\n", "s", "x", "<default>"},
                      ReadCase{"MissingSection", "[s]\nk=1\n", "t", "k", "<default>"},
                      ReadCase{"KeyInOtherSection", "[s]\nk=1\n[t]\nj=2\n", "t", "k", "<default>"},
                      ReadCase{"CommentLineIgnored", "[s]\n;k=1\n k=2\n", "s", "k", "2"},
                      ReadCase{"LineWithoutEqualsIsNoKey", "[s]\nk\nk=3\n", "s", "k", "3"},
                      ReadCase{"FirstDuplicateKeyWins", "[s]\nk=1\nk=2\n", "s", "k", "1"},
                      ReadCase{"FirstDuplicateSectionWins", "[s]\na=1\n[s]\nk=2\n", "s", "k", "<default>"},
                      ReadCase{"KeyOutsideAnySection", "k=1\n[s]\nj=2\n", "s", "k", "<default>"},
                      ReadCase{"HeaderWithoutBracket", "[s\nk=4\n", "s", "k", "4"},
                      ReadCase{"CrLfLineEnds", "[s]\r\nk=5\r\nj=6\r\n", "s", "j", "6"},
                      ReadCase{"LoneCrLineEnds", "[s]\rk=5\rj=6", "s", "j", "6"},
                      ReadCase{"NoFinalLineEnd", "[s]\nk=9", "s", "k", "9"},
                      ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "1"},
                      ReadCase{"NulBytesAreData", std::string("[s]\nk=1\0z\n", 10), "s", "k",
                               std::string("1\0z", 3)},
                      ReadCase{"BinaryJunk", "\x01\xff[\x80]\n=\n[s]\nk=\x90\n", "s", "k", "\x90"},
                      ReadCase{"ValueCutAt399Bytes", "[s]\nk=" + std::string(500, 'a') + "\n", "s", "k",
                               std::string(399, 'a')},
                      ReadCase{"EmptyFile", "", "s", "k", "<default>"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ProfileReadMissing, MissingFileGivesDefaultAndIsNotCreated) {
    TempDir dir;
    // Eight bytes leave room for 7 characters and the terminator, so the 9 letters of "defaulted"
    // come back as "default" with a count of 7. A default is cut just as a value from the file is.
    char buffer[8];
    EXPECT_EQ(platform::GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, dir.File("none.ini")),
              0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(
        platform::GetPrivateProfileString("s", "k", "defaulted", buffer, sizeof buffer, dir.File("n.ini")),
        7u);
    EXPECT_STREQ(buffer, "default");
    EXPECT_FALSE(FileExists(dir.File("none.ini")));
}

TEST(ProfileReadHuge, LongLineIsReadWholeAndAFileOverAMebibyteNotAtAll) {
    TempDir dir;
    // The key looked for stands after the long line, so finding it proves that the whole line was
    // passed over and not split into pieces.
    const std::string head = "[s]\njunk=", tail = "\nk=ok\n";
    // The head is 9 bytes and the tail 6, so 1048561 filler bytes bring the file to exactly
    // 1048576, the largest size that is still read.
    WriteText(dir.File("a.ini"), head + std::string((1 << 20) - head.size() - tail.size(), 'x') + tail);
    char buffer[400];
    EXPECT_EQ(platform::GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, dir.File("a.ini")), 2u);
    EXPECT_STREQ(buffer, "ok");
    // One filler byte more makes 1048577. The file then counts as unreadable, and the read gives
    // its empty default although the key is there.
    WriteText(dir.File("a.ini"), head + std::string((1 << 20) - head.size() - tail.size() + 1, 'x') + tail);
    EXPECT_EQ(platform::GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, dir.File("a.ini")), 0u);
    // A write to such a file is refused as well, since its present content has to be known to be
    // kept.
    EXPECT_FALSE(platform::WritePrivateProfileString("s", "k", "1", dir.File("a.ini")));
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// Rows are named by their name alone (also in the test names CTest sees).
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, SplicesTheLine) {
    const WriteCase& c = GetParam();
    TempDir dir;
    if (c.before != "<none>") WriteText(dir.File("a.ini"), c.before);
    EXPECT_TRUE(platform::WritePrivateProfileString(c.section, c.key, c.value, dir.File("a.ini")));
    EXPECT_EQ(ReadText(dir.File("a.ini")), c.after);
    // A save of many values applies each in memory by the same rules.
    platform::CProfileText text(c.before == "<none>" ? "" : c.before);
    EXPECT_TRUE(text.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(text.GetText(), c.after);
}

// A replaced line is written anew: "  X = 1 ; c" becomes "X=7", keeping the file's spelling of the
// key but not the blanks or the trailing note. A new key goes straight after the section's last
// key, ahead of blank lines and notes, and takes the file's kind of line end. In OtherBytesKept
// the length 20 covers the literal's 19 characters and its closing NUL, so a NUL at the very end
// must survive too.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWrite,
    ::testing::Values(
        WriteCase{"NewFile", "<none>", "00", "00", "4", "[00]\n00=4\n"},
        WriteCase{"NewKeyAfterLastKeyOfSection", "[a]\nx=1\n\n; note\n[b]\ny=2\n", "a", "z", "3",
                  "[a]\nx=1\nz=3\n\n; note\n[b]\ny=2\n"},
        WriteCase{"NewKeyInEmptySection", "[a]\n[b]\ny=2\n", "a", "z", "3", "[a]\nz=3\n[b]\ny=2\n"},
        WriteCase{"NewSectionAtEnd", "; top\n[a]\nx=1\n", "b", "y", "2", "; top\n[a]\nx=1\n[b]\ny=2\n"},
        WriteCase{"ReplacedWhereItStands", "[a]\n  X = 1 ; c\ny=2\n", "A", "x", "7", "[a]\nX=7\ny=2\n"},
        WriteCase{"CrLfKept", "[a]\r\nx=1\r\n", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"CrLfKeptOnReplace", "[a]\r\nx=1\r\ny=1\r\n", "a", "x", "5", "[a]\r\nx=5\r\ny=1\r\n"},
        WriteCase{"LastLineGetsLineEndBeforeAppend", "[a]\nx=1", "b", "y", "2", "[a]\nx=1\n[b]\ny=2\n"},
        WriteCase{"LastKeyWithoutLineEnd", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        WriteCase{"FirstOfDuplicateSections", "[a]\nx=1\n[a]\ny=2\n", "a", "y", "3",
                  "[a]\nx=1\ny=3\n[a]\ny=2\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[a]\nx=1\n", "a", "x", "2", "\xEF\xBB\xBF[a]\nx=2\n"},
        WriteCase{"FirstSectionRightAfterAByteOrderMark", "\xEF\xBB\xBF", "a", "x", "1",
                  "\xEF\xBB\xBF[a]\nx=1\n"},
        WriteCase{"OtherBytesKept", std::string("junk\0\xff\n[a]\nx=1\n;end", 20), "a", "x", "9",
                  std::string("junk\0\xff\n[a]\nx=9\n;end", 20)}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// A write whose file cannot be reached fails, and the folder is left exactly as it was: no file created, no
// temporary file left, whatever stood in the way unchanged.
struct BlockedWriteCase {
    const char* name;
    const char* blocker;  // what stands in the way: "" nothing, "file:<name>" or "folder:<name>"
    const char* target;   // the file written, inside the temporary folder
};

// Rows are named by their name alone (also in the test names CTest sees).
void PrintTo(const BlockedWriteCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileWriteFailure : public ::testing::TestWithParam<BlockedWriteCase> {};

// Every entry under `root`, with a file's text, so that any change shows.
std::string Listing(const std::string& root) {
    std::string listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        listing.append(entry.path().string());
        // The slash and the equals sign keep an empty folder apart from an empty file of the same
        // name. Only entries that are not folders are read.
        if (entry.is_directory()) {
            listing.append("/");
        } else {
            listing.append("=").append(ReadText(entry.path()));
        }
        listing.append("\n");
    }
    return listing;
}

TEST_P(ProfileWriteFailure, FailsAndLeavesTheFolderAsItWas) {
    const BlockedWriteCase& c = GetParam();
    TempDir dir;
    const std::string blocker = c.blocker;
    // rfind with position 0 can match only at the start, so it serves as a prefix test. The substr
    // calls then drop the 5 characters of "file:" or the 7 of "folder:". An empty blocker matches
    // neither and nothing is put in the way.
    if (blocker.rfind("file:", 0) == 0) WriteText(dir.File(blocker.substr(5)), "x");
    if (blocker.rfind("folder:", 0) == 0) std::filesystem::create_directory(dir.File(blocker.substr(7)));
    // Taken after the blocker is in place, so the comparison covers the blocker as well as
    // anything newly created.
    const std::string before = Listing(dir.Path());

    EXPECT_FALSE(platform::WritePrivateProfileString("s", "k", "1", dir.File(c.target)));
    EXPECT_EQ(Listing(dir.Path()), before);
}

// The three rows fail for different reasons: the parent folders are missing and must not be
// created, a parent is a regular file, or the target itself is a folder.
INSTANTIATE_TEST_SUITE_P(
    Blocked, ProfileWriteFailure,
    ::testing::Values(BlockedWriteCase{"MissingFolder", "", "no/such/a.ini"},
                      BlockedWriteCase{"FileWhereTheFolderShouldBe", "file:blocker", "blocker/a.ini"},
                      BlockedWriteCase{"FolderInPlaceOfTheFile", "folder:a.ini", "a.ini"}),
    [](const ::testing::TestParamInfo<BlockedWriteCase>& info) { return info.param.name; });

TEST(ProfileWriteRefusal, LineBreaksInNamesOrValueAreRefused) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    // Written as given, this value would end its line early and "[evil]" would become a section
    // header of its own.
    EXPECT_FALSE(platform::WritePrivateProfileString("s", "k", "2\n[evil]", dir.File("a.ini")));
    // A lone carriage return ends a line for the reader too, so it is refused just like a line
    // feed.
    EXPECT_FALSE(platform::WritePrivateProfileString("s\r", "k", "2", dir.File("a.ini")));
    // The equals sign parts key from value, so a key holding one could not be told from its value
    // when read back.
    EXPECT_FALSE(platform::WritePrivateProfileString("s", "k=", "2", dir.File("a.ini")));
    // One comparison after all three attempts is enough, since a refused write must leave the file
    // as it was.
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=1\n");
}

TEST(ProfileWriteAtomic, LeavesNoTemporaryAndKeepsPermissions) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nk=1\n");
    ::chmod(dir.File("a.ini").c_str(), 0640);
    // Many writes in a row make a temporary file left by any of them show in the count below.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(platform::WritePrivateProfileString("s", "k", std::to_string(i), dir.File("a.ini")));
    }
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("a.ini").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions, which must still be
    // those set before the first write.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int entries = 0;
    // The entries themselves do not matter, only their number: 1 is a.ini alone.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
    // The loop's last value is 19, and the single key line shows that each write replaced it
    // instead of adding another.
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=19\n");
}

}  // namespace
