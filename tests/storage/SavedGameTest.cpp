// The saved game's file: what it holds, what a load refuses, and kills at every step of its writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/FileReplace.h"
#include "storage/SavedGame.h"

namespace {

// Odd cells stay free of givens, so the digit in cell 1 and the marks in cells 3 and 79 stand on
// cells that may hold them; a digit or marks on a given would make the file unreadable. Other
// tests search for the exact text these values produce, so a change here has to be carried into
// their rows.
CGameState SampleGame() {
    CGameState state;
    state.nStage = 6;
    state.nLevel = 3;
    state.kind = PuzzleKind::Unique;
    state.bShuffle = true;
    for (int i = 0; i < 81; i += 2) state.givens[i] = static_cast<std::uint8_t>(1 + i % 9);
    state.digits[1] = 4;
    state.marks[3] = 0b100000101;  // 1, 3 and 9
    state.marks[79] = 0x1FF;
    // Above 2^31 - 1 but below 2^32, so a time read through a signed 32-bit number would not come
    // back.
    state.dwElapsedMs = 4'000'000'123u;
    state.bPaused = true;
    state.bPencilMode = true;
    state.nCursorX = 8;
    state.nCursorY = 2;
    return state;
}

TEST(SavedGame, GameAndDraftComeBackAsTheyWereWritten) {
    TempDir dir;
    for (GameFileKind kind : {GameFileKind::Game, GameFileKind::Draft}) {
        CGameState state = SampleGame();
        // The fields cleared here are those a draft does not bring back: the state read starts
        // fresh and must equal this one. Cursor and pencil mode stay set in it, beside the board.
        if (kind == GameFileKind::Draft) {  // a draft keeps the board alone
            state.nStage = state.nLevel = 0;
            state.kind = PuzzleKind::Classic;
            state.bShuffle = state.bPaused = false;
            state.dwElapsedMs = 0;
        }
        platform::FileError error = platform::FileError::None;
        ASSERT_TRUE(WriteGameFile(dir.File("g.ini"), kind, state, error));
        CGameState read;
        ASSERT_EQ(ReadGameFile(dir.File("g.ini"), kind, read, error), GameFileRead::Ok);
        EXPECT_EQ(read, state);
    }
    CGameState editor = SampleGame();
    // The editor's mark takes the place of a stage number and must pass the range check that
    // refuses Stage=11.
    editor.nStage = CGameState::kMadeInEditor;
    CGameState read;
    ASSERT_TRUE(ParseGameFile(GameFileKind::Game, FormatGameFile(GameFileKind::Game, editor), read));
    EXPECT_EQ(read.nStage, CGameState::kMadeInEditor);

    // A game that took a hint says so; a file from before hints has no such line and reads as unhelped.
    CGameState helped = SampleGame();
    helped.bHelped = true;
    const std::string text = FormatGameFile(GameFileKind::Game, helped);
    EXPECT_NE(text.find("\nHelped=1\n"), std::string::npos);
    ASSERT_TRUE(ParseGameFile(GameFileKind::Game, text, read));
    EXPECT_EQ(read, helped);
    // The line is written only for a helped game, so an unhelped one gives the same text as before
    // hints.
    EXPECT_EQ(FormatGameFile(GameFileKind::Game, SampleGame()).find("Helped"), std::string::npos);
}

// The undo history goes into the file and comes back step by step; a history the file cannot hold whole
// keeps its newest steps, and one that cannot be read costs the history, not the game.
TEST(SavedGame, TheHistoryComesBackWithTheGame) {
    CGameState state = SampleGame();
    const auto step = [](int x, int nDigit, std::uint16_t wMarks) {
        return CEditStep{{CCellChange{x, 0, 0, nDigit, 0x101, wMarks, false, false},
                          CCellChange{x, 8, 0, 0, 0x1FF, 0, false, false}}};
    };
    // The newest step is at the back of the list; the trimming check below relies on that order.
    state.undo = {step(1, 4, 0), step(3, 0, 0x0F0)};
    state.redo = {step(5, 9, 0x100)};
    state.redo[0].changes[0].bGivenBefore = true;  // a load's step clears given marks
    CGameState read;
    ASSERT_TRUE(ParseGameFile(GameFileKind::Game, FormatGameFile(GameFileKind::Game, state), read));
    EXPECT_EQ(read, state);

    CGameState longer = SampleGame();
    for (int n = 0; n < 20'000; ++n) longer.undo.push_back(step(n % 9, 1 + n % 9, 0));
    const std::string text = FormatGameFile(GameFileKind::Game, longer);
    // The history has a size limit of its own; the extra 2,000 characters leave room for the rest
    // of the game.
    EXPECT_LE(text.size(), kMaxHistoryText + 2'000);
    ASSERT_TRUE(ParseGameFile(GameFileKind::Game, text, read));
    ASSERT_GT(read.undo.size(), 1'000u);
    EXPECT_EQ(read.undo.back(), longer.undo.back());
    // What was dropped must all be from the old end: if 1,500 of the 20,000 steps came back, the
    // first of them has to be step 18,500.
    EXPECT_EQ(read.undo.front(), longer.undo[longer.undo.size() - read.undo.size()]);

    // A letter that is no hex digit, a first step numbered 2, and a step one character too long.
    // Each breaks only the undo list, yet redo must come back empty too, while the digits survive.
    for (const char* garbled : {"1=1104G0000000", "2=110400000000", "1=1104000000002"}) {
        std::string broken = FormatGameFile(GameFileKind::Game, state);
        // Skips the seven characters of "[Undo]" and its line end, so the 14 replaced characters
        // start at the step's own number.
        broken.replace(broken.find("[Undo]\n1=") + 7, 14, garbled);
        ASSERT_TRUE(ParseGameFile(GameFileKind::Game, broken, read)) << garbled;
        EXPECT_TRUE(read.undo.empty() && read.redo.empty()) << garbled;
        EXPECT_EQ(read.digits, state.digits) << garbled;
    }
}

// Stage, level and cursor count from 0 in memory and from 1 in the file: stage 6 is written as 7,
// cursor 8,2 as 9,3. Cell 79 is 8 * 9 + 7, so its marks stand eighth in row 9. An empty cell is 0
// among the digits and "-" among the marks.
TEST(SavedGame, TheFileIsTextAPlayerCanRead) {
    const std::string text = FormatGameFile(GameFileKind::Game, SampleGame());
    for (const char* line : {"[Game]\nStage=7\nLevel=4\nPuzzle=1\nShuffle=1\nTime=4000000123\nPaused=1\n",
                             "Cursor=9,3\n", "[Givens]\n1=103050709\n", "[Digits]\n1=040000000\n",
                             "[Marks]\n1=- - - 139 - - - - -\n", "9=- - - - - - - 123456789 -\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// One edit that spoils a good file. Only the first occurrence of `from` is replaced, so it must be
// long enough to hit the intended section.
struct BrokenFile {
    const char* name;
    const char* from;  // replaced in a good file
    const char* to;
};

// GoogleTest finds this by the argument's namespace; without it a failing row would be printed as
// the raw bytes of its pointers.
void PrintTo(const BrokenFile& row, std::ostream* os) {
    *os << row.name;
}

class BrokenGameFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenGameFile, IsRefused) {
    std::string text = FormatGameFile(GameFileKind::Game, SampleGame());
    // An empty `from` is found at position 0 even in an empty text, so this row passes the search
    // below and is parsed as an empty file.
    if (std::string(GetParam().name) == "Empty") text.clear();
    const std::size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    CGameState state = SampleGame();
    // The good file holds level 3, so a parser that stored fields before it refused the file would
    // overwrite this 0.
    state.nLevel = 0;
    EXPECT_FALSE(ParseGameFile(GameFileKind::Game, text, state)) << text;
    EXPECT_EQ(state.nLevel, 0);  // untouched
}

// Numeric rows sit just past their limits where they can: stage 11 of ten, cursor column 10 of
// nine, and 4294967296, which is 2^32. The names become parts of test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenGameFile,
    ::testing::Values(BrokenFile{"Empty", "", ""},  // replaced below by the whole text
                      BrokenFile{"NoGameSection", "[Game]", "[Gam]"},
                      BrokenFile{"StageTooHigh", "Stage=7", "Stage=11"},
                      BrokenFile{"StageNotANumber", "Stage=7", "Stage=7x"},
                      BrokenFile{"LevelZero", "Level=4", "Level=0"},
                      BrokenFile{"UnknownPuzzle", "Puzzle=1", "Puzzle=2"},
                      BrokenFile{"NegativeTime", "Time=4000000123", "Time=-5"},
                      BrokenFile{"TimeOver32Bits", "Time=4000000123", "Time=4294967296"},
                      BrokenFile{"CursorOff", "Cursor=9,3", "Cursor=10,3"},
                      BrokenFile{"HelpedNotABoolean", "Paused=1\n", "Paused=1\nHelped=2\n"},
                      BrokenFile{"CursorHalf", "Cursor=9,3", "Cursor=9"},
                      BrokenFile{"ShortRow", "1=103050709", "1=10305070"},
                      BrokenFile{"LetterInRow", "1=040000000", "1=04000000a"},
                      BrokenFile{"MissingRow", "9=- - - - - - - 123456789 -\n", ""},
                      BrokenFile{"MarksOutOfOrder", "139", "931"}, BrokenFile{"MarkZero", "139", "039"},
                      BrokenFile{"MarksTwice", "139", "1339"},
                      BrokenFile{"TenMarkCells", "1=- - - 139 - - - - -", "1=- - - 139 - - - - - -"},
                      BrokenFile{"DigitOnAGiven", "1=040000000", "1=140000000"},
                      BrokenFile{"MarksOnAGiven", "1=- - - 139 - - - - -", "1=1 - - 139 - - - - -"},
                      BrokenFile{"BinaryJunk", "[Givens]", "\x01\xff[Givens"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// The file is moved, not copied, and a taken name gets a number, so the first refused file keeps
// its content. With nothing to move the answer is an empty path.
TEST(SavedGame, RefusedFilesAreSetAsideWithoutOverwritingAnything) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    WriteText(path, "first");
    EXPECT_EQ(SetGameFileAside(path), path + ".refused");
    WriteText(path, "second");
    EXPECT_EQ(SetGameFileAside(path), path + ".refused2");
    EXPECT_EQ(ReadText(path + ".refused"), "first");
    EXPECT_EQ(ReadText(path + ".refused2"), "second");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(SetGameFileAside(path), "");  // nothing there
    CGameState state;
    platform::FileError error = platform::FileError::None;
    EXPECT_EQ(ReadGameFile(path, GameFileKind::Game, state, error), GameFileRead::Missing);
}

// A kill before each system call of a write leaves the old game or the new one, never a broken file.
TEST(SavedGame, KillsAtEveryStepOfAWriteLeaveTheOldOrTheNewGame) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    CGameState before = SampleGame(), after = SampleGame();
    after.digits[1] = 5;
    after.dwElapsedMs += 2000;
    int oldSeen = 0, newSeen = 0;
    // Round n kills the child at its n-th file operation. Once n exceeds the number of operations
    // the child finishes by itself, which is the loop's normal end.
    for (int nth = 1;; ++nth) {
        platform::FileError error = platform::FileError::None;
        // Puts the old game back, which must also work over whatever the last killed write left in
        // the folder.
        ASSERT_TRUE(WriteGameFile(path, GameFileKind::Game, before, error));
        const pid_t child = ::fork();
        if (child == 0) {
            int calls = 0;
            // Set after the fork, so the hook lives in the child alone and the parent's own writes
            // run unhindered. Returning 0 lets the operation go on.
            platform::SetFileOpHookForTesting([&](platform::FileOp op, std::size_t& size) {
                if (op == platform::FileOp::Write) size = std::min<std::size_t>(size, 128);  // many writes
                if (++calls == nth) ::raise(SIGKILL);
                return 0;
            });
            platform::FileError childError = platform::FileError::None;
            ::_exit(WriteGameFile(path, GameFileKind::Game, after, childError) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        CGameState read;
        ASSERT_EQ(ReadGameFile(path, GameFileKind::Game, read, error), GameFileRead::Ok) << nth;
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(read, after);
            break;
        }
        ASSERT_TRUE(read == before || read == after) << nth;
        (read == before ? oldSeen : newSeen)++;
    }
    // Guards against a test that proves nothing: kills must have landed both before and after the
    // new game took the old one's place.
    EXPECT_GE(oldSeen, 5);
    EXPECT_GE(newSeen, 1);
}

}  // namespace
