// Single values through CProfileFile: answers, the keep-comment rule, and the executable's folder.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/ProfileFile.h"

namespace {

TEST(ProfileFile, ReadAnswersZeroOnlyForANonEmptyValue) {
    TempDir dir;
    WriteText(dir.File("a.ini"), "[s]\nfull=5 ; note\nempty=\nlong=" + std::string(500, 'z') + "\n");
    CProfileFile file(dir.File("a.ini"));
    // The stale text shows that a read answering -1 also clears the output string, rather than
    // leaving the caller's old value in it.
    std::string value = "stale";
    EXPECT_EQ(file.ReadValue("s", "full", value), 0);
    EXPECT_EQ(value, "5 ; note");
    EXPECT_EQ(file.ReadValue("s", "empty", value), -1);
    EXPECT_EQ(value, "");
    value = "stale";
    EXPECT_EQ(file.ReadValue("s", "absent", value), -1);
    EXPECT_EQ(value, "");
    EXPECT_EQ(file.ReadValue("s", "long", value), 0);
    // A value of 500 characters comes back cut to its first 399, and the read still answers 0, so
    // a caller gets no sign of the cut.
    EXPECT_EQ(value, std::string(399, 'z'));

    CProfileFile missing(dir.File("missing.ini"));
    EXPECT_EQ(missing.ReadValue("s", "full", value), -1);
    EXPECT_FALSE(FileExists(dir.File("missing.ini")));
}

struct KeepCase {
    // Holds the whole line, key included; the null case writes "other=1" instead, so the section
    // exists but the key does not.
    const char* oldLine;  // nullptr: no such key
    const char* written;
};

TEST(ProfileFile, KeepCommentCarriesTheOldCommentAfterTwoSpaces) {
    // The kept part runs from the first semicolon to the end of the line, so "3 ; a ; b" keeps ";
    // a ; b", and whatever blanks stood before it become exactly two.
    const KeepCase cases[] = {
        {"k=4 ; given", "7  ; given"},
        {"k=3;x", "7  ;x"},
        {"k=;x", "7  ;x"},
        {"k=3 ; a ; b", "7  ; a ; b"},
        {"k=3", "7"},
        {"k=", "7"},
        {nullptr, "7"},
    };
    for (const KeepCase& c : cases) {
        TempDir dir;
        WriteText(dir.File("a.ini"), std::string("[s]\n") + (c.oldLine ? c.oldLine : "other=1") + "\n");
        CProfileFile file(dir.File("a.ini"));
        EXPECT_EQ(file.WriteValue("s", "k", "7", 1), 0);
        std::string value;
        file.ReadValue("s", "k", value);
        EXPECT_EQ(value, c.written) << (c.oldLine ? c.oldLine : "(none)");
    }
}

TEST(ProfileFile, OtherFlagsWriteTheValueUnchanged) {
    // Of the flags tried in these tests, just 1 keeps the comment; another nonzero value does not
    // count as true.
    for (int flag : {0, 2, -1}) {
        TempDir dir;
        WriteText(dir.File("a.ini"), "[s]\nk=4 ; given\n");
        CProfileFile file(dir.File("a.ini"));
        EXPECT_EQ(file.WriteValue("s", "k", "7", flag), 0);
        EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=7\n");
    }
}

TEST(ProfileFile, NewValueIsNeverSearchedForAComment) {
    TempDir dir;
    CProfileFile file(dir.File("a.ini"));
    EXPECT_EQ(file.WriteValue("s", "k", "1;a", 1), 0);
    // The old value "1;a" gives up ";a", while the semicolon in the new "2;b" stays part of the
    // value, hence "2;b  ;a".
    EXPECT_EQ(file.WriteValue("s", "k", "2;b", 1), 0);
    EXPECT_EQ(ReadText(dir.File("a.ini")), "[s]\nk=2;b  ;a\n");
}

TEST(ProfileFile, WriteCreatesTheFileOnlyWhereItsFolderExists) {
    TempDir dir;
    EXPECT_EQ(CProfileFile(dir.File("new.ini")).WriteValue("s", "k", "1", 1), 0);
    EXPECT_EQ(ReadText(dir.File("new.ini")), "[s]\nk=1\n");
    EXPECT_EQ(CProfileFile(dir.File("none/new.ini")).WriteValue("s", "k", "1", 1), -1);
}

TEST(ModuleDirectory, EndsInASlashSoANameCanBeAppended) {
    const std::string real = GetModuleDirectory();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    EXPECT_TRUE(FileExists(real + "pelumo_storage_tests"));

    // Given without a trailing slash, so the answer below shows that one is added.
    platform::SetExecutableDirectoryForTesting("/tmp/elsewhere");
    EXPECT_EQ(GetModuleDirectory(), "/tmp/elsewhere/");
    // The override outlives a single call, so leaving it set would affect later tests in the same
    // process.
    platform::SetExecutableDirectoryForTesting("");
    EXPECT_EQ(GetModuleDirectory(), real);
}

}  // namespace
