// Puzzle files: the layout a save writes, what a load takes from odd files, files that are refused, and
// failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "TestFiles.h"
#include "board/Board.h"
#include "platform/FileError.h"
#include "platform/FileReplace.h"

namespace {

// Saves and loads boards through real files in temporary folders and judges the outcome three
// ways: by the file's text, by whole boards turned to and from text, and by the reason
// platform::GetLastFileError holds after a refusal. That reason outlasts the call that set it, so
// the tests read it straight after the call they ask about. Steps that change the process itself,
// dropping root or limiting memory, run in a child that answers with a numbered exit code. The
// rows below run from y = 0 down, with x from the left.
const char* const kPuzzleRows =
    "407000000\n"
    "020000000\n"
    "900000000\n"
    "000000000\n"
    "000050000\n"
    "000000000\n"
    "000000001\n"
    "000000000\n"
    "000000008\n";

// Sections and keys both name x before y, and x runs fastest: section "10" is the top middle
// block. The puzzle is not symmetric, so a swap of the two would show: cell (2, 0) holds 7, cell
// (0, 2) holds 9.
TEST(PuzzleFile, NewFileHasNineSectionsInVisitingOrder) {
    TempDir dir;
    const CBoard board = BoardFromText(kPuzzleRows);
    EXPECT_EQ(board.SaveToFile(dir.File("p.ini")), 0);

    std::string expected;
    for (const char* section : {"00", "10", "20", "01", "11", "21", "02", "12", "22"}) {
        expected += std::string("[") + section + "]\n";
        const int bx = section[0] - '0', by = section[1] - '0';
        for (int cy = 0; cy < 3; ++cy)
            for (int cx = 0; cx < 3; ++cx)
                expected += std::to_string(cx) + std::to_string(cy) + "=" +
                            std::to_string(board.GetDigit(bx * 3 + cx, by * 3 + cy)) + "\n";
    }
    const std::string text = ReadText(dir.File("p.ini"));
    EXPECT_EQ(text, expected);
    // The loop above takes its digits from GetDigit; this literal checks the layout without it. A
    // header of 5 characters, nine lines of 5, the next header and its first line make 60.
    EXPECT_EQ(text.substr(0, 60), "[00]\n00=4\n10=0\n20=7\n01=0\n11=2\n21=0\n02=9\n12=0\n22=0\n[10]\n00=0\n");
}

TEST(PuzzleFile, RoundTripChangesDigitsOnly) {
    TempDir dir;
    BoardFromText(kSolvedRows).SaveToFile(dir.File("p.ini"));

    // The given mark, the conflict mark and the cursor are not part of a puzzle file, so all three
    // must outlast a load that replaces the digits. Cell (2, 2) is index 8 of block (0, 0).
    CBoard board = BoardFromText(kPuzzleRows);
    board.SetGiven(2, 2, 1);
    board.m_blocks[7].m_nConflict[3] = 1;
    board.m_nCursorX = 6;
    EXPECT_EQ(board.LoadFromFile(dir.File("p.ini")), 0);
    EXPECT_EQ(BoardToText(board), kSolvedRows);
    EXPECT_EQ(board.GetBlock(0, 0)->m_nGiven[8], 1);
    EXPECT_EQ(board.m_blocks[7].m_nConflict[3], 1);
    EXPECT_EQ(board.m_nCursorX, 6);
}

TEST(PuzzleFile, OddValuesOnLoad) {
    struct Case {
        const char* value;
        int digit;  // cell (0, 0) held 5 before the load
    };
    // Blanks before a number are skipped and a comment behind it is ignored. Text without a number
    // counts as 0 and empties the cell, while a number outside 0 to 9, however long, leaves the 5
    // that was there.
    for (const Case c : {Case{"12", 5}, Case{"-1", 5}, Case{"x", 0}, Case{"7 ; note", 7}, Case{"  3", 3},
                         Case{"99999999999999999999", 5}, Case{"", 0}, Case{"0", 0}}) {
        TempDir dir;
        WriteText(dir.File("p.ini"), std::string("[00]\n00=") + c.value + "\n");
        CBoard board;
        board.SetDigit(0, 0, 5);
        board.LoadFromFile(dir.File("p.ini"));
        EXPECT_EQ(board.GetDigit(0, 0), c.digit) << c.value;
    }
}

TEST(PuzzleFile, SaveKeepsCommentsAndForeignContent) {
    TempDir dir;
    WriteText(dir.File("p.ini"), "; my puzzle\n[info]\nauthor=me\n[00]\n00=7 ; note\n");
    CBoard board;
    board.LoadFromFile(dir.File("p.ini"));
    EXPECT_EQ(board.GetDigit(0, 0), 7);
    board.SetDigit(0, 0, 2);
    EXPECT_EQ(board.SaveToFile(dir.File("p.ini")), 0);
    const std::string text = ReadText(dir.File("p.ini"));
    // The save edits the old text instead of starting afresh: the digit changes, two blanks now
    // stand before its comment, and the keys the section lacked follow it.
    EXPECT_TRUE(text.starts_with("; my puzzle\n[info]\nauthor=me\n[00]\n00=2  ; note\n10=")) << text;
    CBoard again;
    again.LoadFromFile(dir.File("p.ini"));
    EXPECT_EQ(BoardToText(again), BoardToText(board));
}

TEST(PuzzleFile, MissingPartsReadAsEmptyCells) {
    TempDir dir;
    const CBoard solved = BoardFromText(kSolvedRows);
    solved.SaveToFile(dir.File("p.ini"));
    std::string text = ReadText(dir.File("p.ini"));
    text.erase(text.find("[22]"));  // the last section is the bottom-right block
    // Section "00" moved behind the others with its keys reversed, a foreign section in front: the same
    // board.
    const std::string first = text.substr(0, text.find("[10]"));
    std::string reversed = "[00]\n";
    // Copies the key lines from last to first. Here end is the newline that closes a line and
    // begin is the line's first character: 49 and 45 at the start, then 44 and 40, down to 9 and
    // 5. The next end is 4, the header's own newline, which stops the loop.
    for (std::size_t end = first.size() - 1; end > 5;) {
        const std::size_t begin = first.rfind('\n', end - 1) + 1;
        reversed += first.substr(begin, end - begin + 1);
        end = begin - 1;
    }
    text = "[zz]\n00=1\n" + text.substr(first.size()) + reversed;
    WriteText(dir.File("p.ini"), text);

    // Starting from a full board shows that a missing section empties its cells, where a value out
    // of range would leave them alone.
    CBoard board = BoardFromText(kSolvedRows);
    board.LoadFromFile(dir.File("p.ini"));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(board.GetDigit(x, y), x >= 6 && y >= 6 ? 0 : solved.GetDigit(x, y)) << x << "," << y;

    CBoard fromNothing = BoardFromText(kSolvedRows);
    fromNothing.LoadFromFile(dir.File("absent.ini"));
    EXPECT_EQ(BoardToText(fromNothing), BoardToText(CBoard()));
}

TEST(PuzzleFile, SaveThatCannotWriteAnswersFailureAndChangesNothing) {
    TempDir dir;
    EXPECT_EQ(BoardFromText(kSolvedRows).SaveToFile(dir.File("no/such/p.ini")), -1);
    WriteText(dir.File("blocker"), "x");
    EXPECT_EQ(BoardFromText(kSolvedRows).SaveToFile(dir.File("blocker/p.ini")), -1);
    EXPECT_EQ(ReadText(dir.File("blocker")), "x");
}

// A save puts its new file in place by a rename, which needs write permission on the folder only.
// The file's own mode would not stop it, so the save has to look at that itself.
TEST(PuzzleFile, WriteProtectedFileIsNeitherSavedNorChanged) {
    TempDir dir;
    const std::string old = "[00]\n00=1 ; mine\n";
    WriteText(dir.File("p.ini"), old);
    ::chmod(dir.File("p.ini").c_str(), 0444);
    platform::SetLastFileError(platform::FileError::None);
    EXPECT_EQ(BoardFromText(kSolvedRows).SaveToFile(dir.File("p.ini")), -1);
    EXPECT_EQ(platform::GetLastFileError(), platform::FileError::ReadOnly);
    EXPECT_EQ(ReadText(dir.File("p.ini")), old);
    // Nothing to change is no way round it either.
    CBoard same;
    same.SetDigit(0, 0, 1);
    EXPECT_EQ(same.SaveToFile(dir.File("p.ini")), -1);
}

TEST(PuzzleFile, SaveThroughALinkWritesItsTarget) {
    TempDir dir;
    WriteText(dir.File("target.ini"), "; mine\n");
    std::filesystem::create_symlink("target.ini", dir.File("link.ini"));
    EXPECT_EQ(BoardFromText(kSolvedRows).SaveToFile(dir.File("link.ini")), 0);
    // A rename onto the link's own path would turn the link into a plain file and leave the target
    // as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
    CBoard board;
    EXPECT_EQ(board.LoadFromFile(dir.File("target.ini")), 0);
    EXPECT_EQ(BoardToText(board), kSolvedRows);
    EXPECT_TRUE(ReadText(dir.File("target.ini")).starts_with("; mine\n[00]\n"));
}

TEST(PuzzleFile, RefusedFilesLeaveTheBoardAsItWas) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.File("folder.ini"));
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.ini"));
    WriteText(dir.File("big.ini"), "[00]\n00=1\n");
    // One byte over the limit, with a valid puzzle in front, so the size is the only reason to
    // refuse it.
    std::filesystem::resize_file(dir.File("big.ini"), platform::kMaxFileSize + 1);
    struct Case {
        const char* name;
        platform::FileError reason;
    };
    for (const Case c : {Case{"fifo.ini", platform::FileError::NotRegular},
                         Case{"folder.ini", platform::FileError::NotRegular},
                         Case{"zero.ini", platform::FileError::NotRegular},
                         Case{"big.ini", platform::FileError::TooLarge}}) {
        CBoard board = BoardFromText(kSolvedRows);
        EXPECT_EQ(board.LoadFromFile(dir.File(c.name)), -1) << c.name;
        EXPECT_EQ(platform::GetLastFileError(), c.reason) << c.name;
        EXPECT_EQ(BoardToText(board), kSolvedRows) << c.name;
        // Nor is such a file ever saved over.
        EXPECT_EQ(board.SaveToFile(dir.File(c.name)), -1) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo.ini")));
    EXPECT_EQ(std::filesystem::file_size(dir.File("big.ini")), platform::kMaxFileSize + 1);

    // A missing file still empties the board, and says so.
    CBoard board = BoardFromText(kSolvedRows);
    EXPECT_EQ(board.LoadFromFile(dir.File("none.ini")), -1);
    EXPECT_EQ(platform::GetLastFileError(), platform::FileError::Missing);
    EXPECT_EQ(BoardToText(board), BoardToText(CBoard()));
}

TEST(PuzzleFile, FileThePlayerMayNotReadLeavesTheBoardAsItWas) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    BoardFromText(kSolvedRows).SaveToFile(dir.File("p.ini"));
    ::chmod(dir.File("p.ini").c_str(), 0600);
    // The rest of the run still needs root, so only a child gives it up. A failed EXPECT in there
    // would not count in this process; the exit code names the step instead.
    EXPECT_EQ(InChild([&] {
                  if (!BecomeNobody()) return 10;
                  CBoard board;
                  board.SetDigit(4, 4, 7);
                  if (board.LoadFromFile(dir.File("p.ini")) != -1) return 11;
                  if (platform::GetLastFileError() != platform::FileError::Permission) return 12;
                  return board.GetDigit(4, 4) == 7 && board.GetDigit(0, 0) == 0 ? 0 : 13;
              }),
              0);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizersOwnTheAddressSpace = true;  // their shadow memory needs far more than any limit
#else
constexpr bool kSanitizersOwnTheAddressSpace = false;
#endif

// Lets the calling process map at most `extra` bytes more than it has now.
void LimitAddressSpace(rlim_t extra) {
    // Stays 0 if the size can't be read; the limit is then extra alone, tighter than asked and not
    // looser.
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first number is the whole mapped size in pages. With 2,000 pages of 4,096 bytes and
        // an extra of 64 MiB, the limit is 8,192,000 + 67,108,864 = 75,300,864 bytes.
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + extra;
    // Sets the soft and the hard limit alike, and an ordinary process can't raise the hard one
    // again, so call this only in a child.
    const rlimit lim{limit, limit};
    ::setrlimit(RLIMIT_AS, &lim);
}

TEST(PuzzleFile, FifoAndHugeSparseFileAreRefusedAtOnceWithLittleMemory) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0644), 0);  // no writer: a blocking read would hang
    const int fd = ::open(dir.File("huge.ini").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);  // 1 TiB, sparse
    ::close(fd);
    EXPECT_EQ(InChild([&] {
                  ::alarm(10);  // the deadline: a hang ends the child with SIGALRM
                  // 64 MiB is room for an ordinary load but not for a buffer of the file's 1 TiB.
                  // In a sanitizer build the deadline and the answers below are the only check.
                  if (!kSanitizersOwnTheAddressSpace) LimitAddressSpace(64 << 20);
                  CBoard board = BoardFromText(kSolvedRows);
                  for (const char* name : {"fifo.ini", "huge.ini"}) {
                      if (board.LoadFromFile(dir.File(name)) != -1) return 11;
                  }
                  return BoardToText(board) == kSolvedRows ? 0 : 12;
              }),
              0);
}

TEST(PuzzleFile, LoadReadsTheFileOnceAndSaveReplacesItOnce) {
    TempDir dir;
    // All 81 keys are present, so a load or save that went to the file once per key would show in
    // the counts.
    std::string commented;
    for (const char* section : {"00", "10", "20", "01", "11", "21", "02", "12", "22"}) {
        commented += std::string("[") + section + "]\n";
        for (const char* key : {"00", "10", "20", "01", "11", "21", "02", "12", "22"})
            commented += std::string(key) + "=0 ; cell\n";
    }
    WriteText(dir.File("p.ini"), commented);
    int opens = 0, renames = 0, syncs = 0;
    // The hook refers to the counters on this stack, so it must be taken off before the test ends.
    // The checks in between are EXPECT for that reason: an ASSERT would return with the hook still
    // set.
    platform::SetFileOpHookForTesting([&](platform::FileOp op, std::size_t&) {
        opens += op == platform::FileOp::Open;
        renames += op == platform::FileOp::Rename;
        syncs += op == platform::FileOp::Sync;
        return 0;
    });
    CBoard board;
    EXPECT_EQ(board.LoadFromFile(dir.File("p.ini")), 0);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(BoardFromText(kSolvedRows).SaveToFile(dir.File("p.ini")), 0);
    platform::SetFileOpHookForTesting({});
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(syncs, 2);  // the data, then the folder
    EXPECT_EQ(opens, 3);  // the load's read, the save's read and its new file
    EXPECT_EQ(board.LoadFromFile(dir.File("p.ini")), 0);
    EXPECT_EQ(BoardToText(board), kSolvedRows);
    EXPECT_NE(ReadText(dir.File("p.ini")).find("[22]\n00=2  ; cell\n"), std::string::npos);
}

}  // namespace
