// Puzzle files: the layout a save writes, what a load takes from odd files, and failures.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "board/Board.h"

namespace {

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
    EXPECT_EQ(text.substr(0, 60), "[00]\n00=4\n10=0\n20=7\n01=0\n11=2\n21=0\n02=9\n12=0\n22=0\n[10]\n00=0\n");
}

TEST(PuzzleFile, RoundTripChangesDigitsOnly) {
    TempDir dir;
    BoardFromText(kSolvedRows).SaveToFile(dir.File("p.ini"));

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
    for (std::size_t end = first.size() - 1; end > 5;) {
        const std::size_t begin = first.rfind('\n', end - 1) + 1;
        reversed += first.substr(begin, end - begin + 1);
        end = begin - 1;
    }
    text = "[zz]\n00=1\n" + text.substr(first.size()) + reversed;
    WriteText(dir.File("p.ini"), text);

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

}  // namespace
