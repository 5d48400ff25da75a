// "Setting.ini" beyond the records of the usual deal: the deal options, kept apart from the records in the
// same file, and the best times of puzzles with one solution.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "RecordStoreFixture.h"
#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/DealOptions.h"
#include "storage/PuzzleFolder.h"
#include "storage/RecordStore.h"
#include "storage/WindowPlace.h"

namespace {

using RecordOptionsTest = RecordStoreFixture;

DealOptions Loaded() {
    DealOptions options{PuzzleKind::Unique, true};  // overwritten by a load that succeeds
    SFileFailure failure;
    EXPECT_TRUE(LoadDealOptions(options, failure));
    return options;
}

bool Save(const DealOptions& options) {
    SFileFailure failure;
    return SaveDealOptions(options, failure);
}

TEST_F(RecordOptionsTest, DefaultsLeaveANewFileAsBefore) {
    EXPECT_EQ(Loaded(), DealOptions{});
    EXPECT_TRUE(Save(DealOptions{}));
    EXPECT_FALSE(FileExists(Settings()));  // nothing to keep, not even an empty file
    m_store.Load();
    EXPECT_TRUE(m_store.Save());
    EXPECT_EQ(ReadText(Settings()).find("Option"), std::string::npos);
    EXPECT_EQ(ReadText(Settings()).find("UniqueScore"), std::string::npos);
}

TEST_F(RecordOptionsTest, OptionsAndUniqueBestsRoundTrip) {
    m_store.Load();
    m_store.SetBestOf(1, 4, 321);
    m_store.SetBestOf(0, 4, 123);
    ASSERT_TRUE(m_store.Save());
    ASSERT_TRUE(Save({PuzzleKind::Unique, true}));
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("[Option]\nPuzzle=1\nShuffle=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[UniqueScore]\nScore1=0\nScore2=0\nScore3=0\nScore4=0\nScore5=321\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Score5=123\n"), std::string::npos) << text;

    EXPECT_EQ(Loaded(), (DealOptions{PuzzleKind::Unique, true}));
    CRecordStore loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetBestOf(1, 4), 321);
    EXPECT_EQ(loaded.GetBestOf(0, 4), 123);
    EXPECT_EQ(loaded.GetBest(4), 123);

    // Back to the defaults: the section stays and says so.
    ASSERT_TRUE(Save(DealOptions{}));
    EXPECT_NE(ReadText(Settings()).find("[Option]\nPuzzle=0\nShuffle=0\n"), std::string::npos);
}

// Each save changes its own values only: the records' save keeps the options, the options' save the records,
// comments and whatever else the file holds.
TEST_F(RecordOptionsTest, RecordsAndOptionsSavesKeepEachOthersValues) {
    WriteText(Settings(), "[Option]\nPuzzle=1 ; mine\n[Other]\nKey=x\n[Score]\nScore1=30\n");
    m_store.Load();
    m_store.SetBest(0, 20);
    ASSERT_TRUE(m_store.Save());
    EXPECT_EQ(Loaded(), (DealOptions{PuzzleKind::Unique, false}));
    ASSERT_TRUE(Save({PuzzleKind::Classic, true}));
    const std::string text = ReadText(Settings());
    EXPECT_TRUE(
        text.starts_with("[Option]\nPuzzle=0  ; mine\nShuffle=1\n[Other]\nKey=x\n[Score]\nScore1=20\n"))
        << text;
    CRecordStore again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetBest(0), 20);
}

TEST_F(RecordOptionsTest, OddValuesFallBackAndCommentsStay) {
    WriteText(Settings(),
              "[Option]\nPuzzle=7\nShuffle=yes ; mine\n[UniqueScore]\nScore2=45 ; club\nScore3=x\n");
    EXPECT_EQ(Loaded(), DealOptions{});
    m_store.Load();
    EXPECT_EQ(m_store.GetBestOf(1, 1), 45);
    EXPECT_EQ(m_store.GetBestOf(1, 2), 0);
    m_store.SetBestOf(1, 1, 40);
    ASSERT_TRUE(m_store.Save());
    ASSERT_TRUE(Save({PuzzleKind::Classic, true}));
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("Score2=40  ; club\nScore3=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Puzzle=0\nShuffle=1  ; mine\n"), std::string::npos) << text;
}

// The two highlights: each kept by its own key, written only once it is on or already in the file, so that a
// file of players who never turn them on keeps the lines it had.
TEST_F(RecordOptionsTest, HighlightOptionsRoundTripByTheirOwnKeys) {
    struct Case {
        const char* name;
        const char* before;  // the file's text first, "" for none
        DealOptions options;
        const char* after;
    };
    const Case cases[] = {
        {"units shaded",
         "",
         {PuzzleKind::Classic, false, true, false},
         "[Option]\nPuzzle=0\nShuffle=0\nShadeUnits=1\n"},
        {"same digit marked",
         "",
         {PuzzleKind::Classic, false, false, true},
         "[Option]\nPuzzle=0\nShuffle=0\nSameDigit=1\n"},
        {"all four",
         "",
         {PuzzleKind::Unique, true, true, true},
         "[Option]\nPuzzle=1\nShuffle=1\nShadeUnits=1\nSameDigit=1\n"},
        {"deal options only, as before",
         "",
         {PuzzleKind::Unique, true, false, false},
         "[Option]\nPuzzle=1\nShuffle=1\n"},
        {"turned off again: the keys stay and say so",
         "[Option]\nShadeUnits=1 ; mine\nSameDigit=1\n",
         {PuzzleKind::Classic, true, false, false},
         "[Option]\nShadeUnits=0  ; mine\nSameDigit=0\nPuzzle=0\nShuffle=1\n"},
        {"an older file gains only the key turned on",
         "[Option]\nPuzzle=1\nShuffle=0\n[Score]\nScore1=30\n",
         {PuzzleKind::Unique, false, false, true},
         "[Option]\nPuzzle=1\nShuffle=0\nSameDigit=1\n[Score]\nScore1=30\n"},
        {"a language: its own key",
         "",
         {PuzzleKind::Classic, false, false, false, "en"},
         "[Option]\nPuzzle=0\nShuffle=0\nLanguage=en\n"},
        {"Japanese again: the key stays, empty",
         "[Option]\nLanguage=en\n",
         {PuzzleKind::Classic, false, false, false, ""},
         "[Option]\nLanguage=\nPuzzle=0\nShuffle=0\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Settings());
        if (*c.before != '\0') WriteText(Settings(), c.before);
        ASSERT_TRUE(Save(c.options)) << c.name;
        EXPECT_EQ(ReadText(Settings()), c.after) << c.name;
        EXPECT_EQ(Loaded(), c.options) << c.name;
    }
}

// A file without the new keys reads them as off; as for the other options, anything but 1 is 0.
TEST_F(RecordOptionsTest, HighlightOptionsReadOnlyOneAsOn) {
    struct Case {
        const char* name;
        std::string text;
        DealOptions options;
    };
    const Case cases[] = {
        {"older file", "[Option]\nPuzzle=1\nShuffle=1\n", {PuzzleKind::Unique, true, false, false}},
        {"both on, with comments",
         "[Option]\nShadeUnits=1 ; mine\nSameDigit= 1\n",
         {PuzzleKind::Classic, false, true, true}},
        {"odd values", "[Option]\nShadeUnits=2\nSameDigit=yes\n", DealOptions{}},
        {"empty values", "[Option]\nShadeUnits=\nSameDigit=\n", DealOptions{}},
        {"another section's keys", "[Other]\nShadeUnits=1\nSameDigit=1\n", DealOptions{}},
    };
    for (const Case& c : cases) {
        WriteText(Settings(), c.text);
        EXPECT_EQ(Loaded(), c.options) << c.name;
    }
}

// The theme is one key of its own, written once it is not the light default or is already in the file; 1
// and 2 read as dark and the desktop's, anything else as light.
TEST_F(RecordOptionsTest, ThemeRoundTripsByItsOwnKey) {
    struct Case {
        const char* name;
        std::string before;
        Theme theme;
        std::string after;
    };
    const Case cases[] = {
        {"light leaves a new file as before", "", Theme::Light, ""},
        {"dark", "", Theme::Dark, "[Option]\nPuzzle=0\nShuffle=0\nTheme=1\n"},
        {"the desktop's", "[Option]\nPuzzle=1\nShuffle=0\n", Theme::System,
         "[Option]\nPuzzle=0\nShuffle=0\nTheme=2\n"},
        {"back to light: the key stays and says so", "[Option]\nTheme=1 ; mine\n", Theme::Light,
         "[Option]\nTheme=0  ; mine\nPuzzle=0\nShuffle=0\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Settings());
        if (!c.before.empty()) WriteText(Settings(), c.before);
        DealOptions options;
        options.theme = c.theme;
        ASSERT_TRUE(Save(options)) << c.name;
        EXPECT_EQ(FileExists(Settings()) ? ReadText(Settings()) : "", c.after) << c.name;
        EXPECT_EQ(Loaded().theme, c.theme) << c.name;
    }
    for (const auto& [text, theme] :
         {std::pair{"[Option]\nTheme=3\n", Theme::Light}, std::pair{"[Option]\nTheme=dark\n", Theme::Light},
          std::pair{"[Option]\nTheme= 2\n", Theme::System}}) {
        WriteText(Settings(), text);
        EXPECT_EQ(Loaded().theme, theme) << text;
    }
}

// The window's place round-trips by its four keys, rewritten only when they change; a place with a key
// missing, a value that is no whole number or a size not above 0 is no place.
TEST_F(RecordOptionsTest, WindowPlaceRoundTripsAndOddPlacesAreNone) {
    SFileFailure failure;
    ASSERT_TRUE(SaveWindowPlace(WindowPlace{-20, 35, 640, 458}, failure));
    EXPECT_EQ(ReadText(Settings()),
              "[Option]\nWindowLeft=-20\nWindowTop=35\nWindowWidth=640\nWindowHeight=458\n");
    EXPECT_EQ(LoadWindowPlace(), (WindowPlace{-20, 35, 640, 458}));
    for (const char* text :
         {"[Option]\nWindowLeft=1\nWindowTop=2\nWindowWidth=3\n",
          "[Option]\nWindowLeft=1\nWindowTop=2\nWindowWidth=3\nWindowHeight=0\n",
          "[Option]\nWindowLeft=1x\nWindowTop=2\nWindowWidth=3\nWindowHeight=4\n",
          "[Option]\nWindowLeft=\nWindowTop=2\nWindowWidth=3\nWindowHeight=4\n",
          "[Option]\nWindowLeft=99999999999\nWindowTop=2\nWindowWidth=3\nWindowHeight=4\n"}) {
        WriteText(Settings(), text);
        EXPECT_EQ(LoadWindowPlace(), std::nullopt) << text;
    }
}

// Two copies of the game keep each other's best times of puzzles with one solution, by the usual rule.
TEST_F(RecordOptionsTest, UniqueBestTimesAreMergedWithTheFile) {
    WriteText(Settings(), "[UniqueScore]\nScore1=30 ; theirs\nScore2=50\nScore3=0\n");
    m_store.Load();
    WriteText(Settings(), "[UniqueScore]\nScore1=25 ; theirs\nScore2=50\nScore3=0\n");  // the other copy's
    m_store.SetBestOf(1, 0, 28);  // worse than what the other copy saved meanwhile
    m_store.SetBestOf(1, 1, 45);  // better
    m_store.SetBestOf(1, 2, 70);  // a first record
    ASSERT_TRUE(m_store.Save());
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("Score1=25  ; theirs\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Score2=45\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Score3=70\n"), std::string::npos) << text;
    EXPECT_EQ(m_store.GetBestOf(1, 0), 25);  // the other copy's better time is this copy's too
}

TEST_F(RecordOptionsTest, OptionsThatCannotBeSavedAreToldAndTheFileStays) {
    WriteText(Settings(), "[Score]\nScore1=30\n");
    ::chmod(Settings().c_str(), 0444);
    SFileFailure failure;
    EXPECT_FALSE(SaveDealOptions({PuzzleKind::Unique, false}, failure));
    EXPECT_EQ(failure.strPath, Settings());
    EXPECT_EQ(failure.nError, platform::FileError::ReadOnly);
    EXPECT_EQ(ReadText(Settings()), "[Score]\nScore1=30\n");
}

// The puzzle files' folder: kept beside the options, written only when it changes, and not kept at all when
// the file could not give it back as it is.
TEST_F(RecordOptionsTest, PuzzleFolderRoundTripsBesideTheOptions) {
    ASSERT_TRUE(Save({PuzzleKind::Unique, false}));
    EXPECT_EQ(LoadPuzzleFolder(), "");
    SFileFailure failure;
    const std::string folder = "/home/プレイヤー/パズル; [x] = y";  // a comment sign, brackets, equals
    ASSERT_TRUE(SavePuzzleFolder(folder, failure));
    EXPECT_EQ(LoadPuzzleFolder(), folder);
    EXPECT_EQ(Loaded(), (DealOptions{PuzzleKind::Unique, false}));
    ASSERT_TRUE(Save({PuzzleKind::Classic, true}));
    EXPECT_EQ(LoadPuzzleFolder(), folder);

    // The same folder again leaves the file alone: not even replaced by its own copy.
    struct stat before {};
    ::stat(Settings().c_str(), &before);
    ASSERT_TRUE(SavePuzzleFolder(folder, failure));
    struct stat after {};
    ::stat(Settings().c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);

    struct Case {
        const char* name;
        std::string folder;
    };
    const Case unkept[] = {
        {"empty", ""},
        {"line break", "/a\nb"},
        {"space at the end", "/a/b "},
        {"space at the start", " /a"},
        {"quoted", "\"/a/b\""},
        {"longer than a read", "/" + std::string(398, 'x')},
    };
    for (const Case& c : unkept) {
        EXPECT_TRUE(SavePuzzleFolder(c.folder, failure)) << c.name;
        EXPECT_EQ(LoadPuzzleFolder(), folder) << c.name;
    }
    const std::string longest = "/" + std::string(397, 'x');
    ASSERT_TRUE(SavePuzzleFolder(longest, failure));
    EXPECT_EQ(LoadPuzzleFolder(), longest);
}

}  // namespace
