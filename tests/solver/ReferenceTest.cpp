// Our count and solutions beside libqqwing's, a solver of its own kind, over every puzzle set and over random
// boards. Without libqqwing the sets are still checked against their expected counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

#ifdef PELUMO_HAVE_QQWING
#include <qqwing.hpp>
#endif

using namespace solver;

namespace {

// libqqwing's count, stopping at two as ours does (its own limited count may answer 3); -1 without the
// library.
int QqwingCount(const Grid& puzzle, Grid* pSolution = nullptr) {
#ifdef PELUMO_HAVE_QQWING
    qqwing::SudokuBoard board;
    int cells[kCells];
    for (int c = 0; c < kCells; ++c) cells[c] = puzzle[c];
    if (!board.setPuzzle(cells)) return 0;
    const int count = std::min(board.countSolutionsLimited(), 2);
    if (pSolution && count == 1 && board.solve())
        for (int c = 0; c < kCells; ++c) (*pSolution)[c] = static_cast<std::uint8_t>(board.getSolution()[c]);
    return count;
#else
    (void)puzzle, (void)pSolution;
    return -1;
#endif
}

bool KeepsGivens(const Grid& puzzle, const Grid& solution) {
    for (int c = 0; c < kCells; ++c)
        if (puzzle[c] != 0 && puzzle[c] != solution[c]) return false;
    return true;
}

struct SetCase {
    const char* name;
    const char* file;
    int count;  // 1, or 2 for two or more
};

class PuzzleSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(PuzzleSets, CountsAndSolutionsAgreeWithQqwing) {
    const SetCase& set = GetParam();
    const std::vector<Grid>& puzzles = PuzzleSet(set.file);
    ASSERT_GE(puzzles.size(), 90u);
    for (const Grid& puzzle : puzzles) {
        const std::string text = FormatGrid(puzzle);
        EXPECT_EQ(CountSolutions(puzzle), set.count) << text;
        Grid solution{}, reference{};
        ASSERT_TRUE(Solve(puzzle, solution)) << text;
        EXPECT_TRUE(IsCompleteSolution(solution) && KeepsGivens(puzzle, solution)) << text;
        const int qqwing = QqwingCount(puzzle, &reference);
        if (qqwing < 0) continue;
        EXPECT_EQ(qqwing, set.count) << text;
        if (set.count == 1) {
            EXPECT_EQ(solution, reference) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PuzzleSets,
                         ::testing::Values(SetCase{"expert", "hard_puzzles.txt", 1},
                                           SetCase{"famous", "famous_hard.txt", 1},
                                           SetCase{"minimal17", "minimal17.txt", 1},
                                           SetCase{"several", "several_solutions.txt", 2}),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return info.param.name; });

// The boards that cost a search the most, each with the count written beside it: none, one or several.
// libqqwing needs 14 s for one of them (the written count, 0, is its answer), and is not asked here.
TEST(PuzzleSets, AdversarialCountsAgreeWithQqwing) {
    const std::string slowForQqwing =
        "7.......6............5.....1..6.87..3............2.......7.31...4.........2......";
    const PuzzleLines& set = ReadPuzzleLines("adversarial.txt");
    ASSERT_GE(set.boards.size(), 10u);
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
        const Grid& board = set.boards[i];
        const std::string text = FormatGrid(board);
        ASSERT_TRUE(set.counts[i] >= 0 && set.counts[i] <= 2) << text;
        EXPECT_EQ(CountSolutions(board), set.counts[i]) << text;
        Grid solution{};
        EXPECT_EQ(Solve(board, solution), set.counts[i] > 0) << text;
        if (set.counts[i] > 0) {
            EXPECT_TRUE(IsCompleteSolution(solution) && KeepsGivens(board, solution)) << text;
        }
        const int qqwing = text == slowForQqwing ? -1 : QqwingCount(board);
        if (qqwing >= 0) {
            EXPECT_EQ(qqwing, set.counts[i]) << text;
        }
    }
}

// The boards that hill-climbing found costing this search the most, each with its count (none, or two or
// more): libqqwing gives the same. Two of them take it about two and three seconds (their written counts are
// its answers too, and tdoku's), and are not asked here; the rest take it about four seconds in all.
TEST(PuzzleSets, ClimbedCountsAgreeWithQqwing) {
    if (QqwingCount(Grid{}) < 0) GTEST_SKIP() << "libqqwing is not installed";
    const std::string slowForQqwing[] = {
        ".....7.....1..5.....9461.....2..3..8..............4..57.5...413..................",
        ".........5....7...8.....6...57..9.8.3........2..1........2381.5.................."};
    const PuzzleLines& set = ReadPuzzleLines("climbed.txt");
    ASSERT_GE(set.boards.size(), 60u);
    int asked = 0;
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
        const std::string text = FormatGrid(set.boards[i]);
        if (std::find(std::begin(slowForQqwing), std::end(slowForQqwing), text) != std::end(slowForQqwing))
            continue;
        ++asked;
        EXPECT_EQ(QqwingCount(set.boards[i]), set.counts[i]) << text;
    }
    EXPECT_EQ(asked, static_cast<int>(set.boards.size()) - 2);
}

TEST(PuzzleSets, MinimalPuzzlesHave17Givens) {
    for (const Grid& puzzle : PuzzleSet("minimal17.txt"))
        EXPECT_EQ(CountBlanks(puzzle), 64) << FormatGrid(puzzle);
}

// Boards of every kind of answer: a shuffled solution with 36 to 59 cells blanked (mostly one solution or
// several), and 16 to 39 digits scattered at random without repeats (often none, or many).
TEST(Solver, AgreesWithQqwingOnRandomBoards) {
    if (QqwingCount(Grid{}) < 0) GTEST_SKIP() << "libqqwing is not installed";
    std::mt19937 rng(17);
    int answers[3] = {};
    for (int n = 0; n < 600; ++n) {
        Grid board{};
        if (n % 2 == 0) {
            Grid solution{};
            ASSERT_TRUE(Solve(HardPuzzles()[n % HardPuzzles().size()], solution));
            board = Shuffle(solution, rng);
            for (int blanks = 36 + n % 24; CountBlanks(board) < blanks;) board[Draw(rng, kCells)] = 0;
        } else {
            for (int givens = 16 + n % 24; kCells - CountBlanks(board) < givens;) {
                const int c = Draw(rng, kCells);
                board[c] = static_cast<std::uint8_t>(1 + Draw(rng, 9));
                if (!HasNoRepeats(board)) board[c] = 0;
            }
        }
        const int count = CountSolutions(board);
        ASSERT_EQ(count, QqwingCount(board)) << FormatGrid(board);
        ++answers[count];
        Grid solution{};
        ASSERT_EQ(Solve(board, solution), count > 0) << FormatGrid(board);
        if (count > 0) {
            EXPECT_TRUE(IsCompleteSolution(solution) && KeepsGivens(board, solution)) << FormatGrid(board);
        }
    }
    // The boards reach every answer, so each is compared.
    for (int answer : answers) EXPECT_GE(answer, 30) << answers[0] << " " << answers[1] << " " << answers[2];
}

}  // namespace
