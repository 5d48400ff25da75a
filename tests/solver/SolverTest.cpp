// Counting and solving puzzles, grading them, and the grid symmetries.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "solver/Grader.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

using namespace solver;

namespace {

const char* const kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

bool Agrees(const Grid& puzzle, const Grid& solution) {
    for (int c = 0; c < kCells; ++c)
        if (puzzle[c] != 0 && puzzle[c] != solution[c]) return false;
    return true;
}

TEST(Solver, HardSetHasOneSolutionEach) {
    ASSERT_GE(HardPuzzles().size(), 100u);
    for (const Grid& puzzle : HardPuzzles()) {
        const int givens = kCells - CountBlanks(puzzle);
        EXPECT_TRUE(givens >= 24 && givens <= 28) << FormatGrid(puzzle);
        EXPECT_EQ(CountSolutions(puzzle), 1) << FormatGrid(puzzle);
        Grid solution{};
        ASSERT_TRUE(Solve(puzzle, solution));
        EXPECT_TRUE(IsCompleteSolution(solution));
        EXPECT_TRUE(Agrees(puzzle, solution)) << FormatGrid(puzzle);
    }
}

TEST(Solver, CountsNoneOneAndMany) {
    Grid almost = GridOf(kSolution);
    almost[0] = almost[1] = 0;
    Grid rectangle = GridOf(kSolution);  // rows 6 and 7, columns 3 and 8: 5 4 / 4 5, two ways to fill
    rectangle[57] = rectangle[62] = rectangle[66] = rectangle[71] = 0;
    Grid repeated{};
    repeated[0] = repeated[5] = 7;
    Grid blocked{};  // row 0 holds 1..8 beyond cell 0, column 0 holds 9: cell 0 has no digit left
    for (int x = 1; x < 9; ++x) blocked[x] = static_cast<std::uint8_t>(x);
    blocked[40 - 4] = 9;
    const struct {
        const char* name;
        Grid puzzle;
        int count;
    } cases[] = {
        {"complete", GridOf(kSolution), 1}, {"two cells open", almost, 1},
        {"deadly rectangle", rectangle, 2}, {"empty board", Grid{}, 2},
        {"repeated given", repeated, 0},    {"cell without a digit", blocked, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountSolutions(c.puzzle), c.count) << c.name;
        Grid solution{};
        EXPECT_EQ(Solve(c.puzzle, solution), c.count > 0) << c.name;
        if (c.count > 0) {
            EXPECT_TRUE(IsCompleteSolution(solution) && Agrees(c.puzzle, solution)) << c.name;
        }
    }
    EXPECT_EQ(CountSolutions(Grid{}, 5), 5);
}

TEST(Solver, SolutionWithoutADigit) {
    Grid puzzle = GridOf(kSolution);
    puzzle[57] = 0;
    EXPECT_FALSE(HasSolutionWithout(puzzle, 57, 5));
    puzzle[62] = puzzle[66] = puzzle[71] = 0;
    EXPECT_TRUE(HasSolutionWithout(puzzle, 57, 5));
}

// A stop flag set before the count, or by another thread during one that could not end by itself, ends it
// with kCancelled; a flag left clear changes nothing.
TEST(Solver, CountStopsWhenAsked) {
    const Grid slow = PuzzleSet("several_solutions.txt").front();
    std::atomic<bool> stop{false};
    EXPECT_EQ(CountSolutions(slow, 2, &stop), 2);
    EXPECT_EQ(Grade(HardPuzzles().front(), &stop), Grade(HardPuzzles().front()));
    stop = true;
    EXPECT_EQ(CountSolutions(slow, 2, &stop), kCancelled);
    EXPECT_EQ(Grade(HardPuzzles().front(), &stop), kCancelled);
    Grid repeated{};
    repeated[0] = repeated[1] = 4;
    EXPECT_EQ(CountSolutions(repeated, 2, &stop), 0) << "givens that repeat need no search";

    std::atomic<bool> later{false};
    std::thread setter([&] { later = true; });
    EXPECT_EQ(CountSolutions(Grid{}, std::numeric_limits<int>::max(), &later), kCancelled);
    setter.join();
}

// The pruning at every node and the branching on arrangements keep the search small on the sets: most boards
// need a few dozen branches, the famous hard puzzles up to about 300, the adversarial boards up to 41 (once
// up to 1,817, and before the pruning millions). The boards that the count gives up on in its first pass
// start again with each choice in turn; without the restarts one of them takes thousands. The climbed boards
// took up to 22,625 branches until the probe of the root (its tries counted as branches) ruled them out,
// those found against that probe up to 27,246 until the passes after it probed the nodes near the root too,
// and those found against that up to 78,356 until the branch chose the band with the fewest arrangements
// first: now up to 4,338 (39,492 without the probes, 23,187 without those near the root). The bound is on
// branches, which do not depend on the machine.
TEST(Solver, EveryBoardOfTheSetsNeedsFewBranches) {
    const struct {
        const char* file;
        long nBound;
    } sets[] = {{"hard_puzzles.txt", 500},      {"famous_hard.txt", 500}, {"minimal17.txt", 500},
                {"several_solutions.txt", 500}, {"adversarial.txt", 500}, {"climbed.txt", 6000}};
    for (const auto& set : sets)
        for (const Grid& board : PuzzleSet(set.file)) {
            const CountCost cost = CountSolutionsCost(board);
            EXPECT_EQ(cost.nCount, CountSolutions(board)) << FormatGrid(board);
            EXPECT_LE(cost.nBranches, set.nBound) << set.file << " " << FormatGrid(board);
        }
}

// The boards that hill-climbing found costing the search the most, each with its count: the slowest took
// tens of thousands of branches, and the count still ends with the written answer (which tdoku and
// libqqwing give too; ReferenceTest.cpp asks libqqwing, which takes seconds on some).
TEST(Solver, ClimbedBoardsGetTheirCounts) {
    const PuzzleLines& set = ReadPuzzleLines("climbed.txt");
    ASSERT_GE(set.boards.size(), 20u);
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
        const Grid& board = set.boards[i];
        ASSERT_TRUE(set.counts[i] == 0 || set.counts[i] == 2) << FormatGrid(board);
        EXPECT_EQ(CountSolutions(board), set.counts[i]) << FormatGrid(board);
    }
}

// A count that restarts does not count again a solution it found before: these puzzles, famous hard ones,
// have one solution, which the first pass meets within 16 branches (so before it can meet its 16 dead ends),
// and the count restarts before it has ruled out a second one (after 33 and 89 branches in all).
TEST(Solver, RestartCountsASolutionOnce) {
    for (const char* text :
         {"..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
          "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."}) {
        const Grid puzzle = GridOf(text);
        ASSERT_LT(CountSolutionsCost(puzzle, 1).nBranches, 16) << text;
        const CountCost cost = CountSolutionsCost(puzzle);
        EXPECT_GT(cost.nBranches, 16) << text;
        EXPECT_EQ(cost.nCount, 1) << text;
    }
}

// A count bounded by the branches it needs answers; one branch less, and it gives up. The adversarial boards
// end in the search, the climbed ones mostly in the probe of the root, whose tries count as branches.
TEST(Solver, CountGivesUpBeyondItsBound) {
    for (const char* file : {"adversarial.txt", "climbed.txt"})
        for (const Grid& board : PuzzleSet(file)) {
            const CountCost cost = CountSolutionsCost(board);
            ASSERT_GE(cost.nBranches, 1) << FormatGrid(board);
            EXPECT_EQ(CountSolutionsCost(board, 2, cost.nBranches).nCount, cost.nCount) << FormatGrid(board);
            EXPECT_EQ(CountSolutionsCost(board, 2, cost.nBranches - 1).nCount, kCancelled)
                << FormatGrid(board);
        }
}

TEST(Solver, ParsesAndFormats) {
    Grid grid{};
    EXPECT_TRUE(ParseGrid(std::string(80, '.') + "9", grid));
    EXPECT_EQ(grid[80], 9);
    EXPECT_EQ(FormatGrid(grid, '0'), std::string(80, '0') + "9");
    for (const std::string& bad :
         {std::string(80, '.'), std::string(82, '.'), std::string(80, '.') + "x", std::string(80, '.') + " "})
        EXPECT_FALSE(ParseGrid(bad, grid)) << bad;
}

TEST(Grader, GradesFollowTheTechniques) {
    EXPECT_EQ(Grade(GridOf(kSolution)), 1);
    EXPECT_EQ(Grade(Grid{}), 0);
    Grid rectangle = GridOf(kSolution);
    rectangle[57] = rectangle[62] = rectangle[66] = rectangle[71] = 0;
    EXPECT_EQ(Grade(rectangle), 0);
    // Logic never finishes a puzzle with two solutions, and what it finishes it finishes right.
    EXPECT_EQ(GradeByLogic(rectangle, 4), 0);
    int hardest = 0;
    for (const Grid& puzzle : HardPuzzles()) {
        const int grade = Grade(puzzle);
        EXPECT_GE(grade, 1);
        if (grade < kMaxGrade) {
            EXPECT_EQ(GradeByLogic(puzzle, grade), grade);
            if (grade > 1) {
                EXPECT_EQ(GradeByLogic(puzzle, grade - 1), 0);
            }
        }
        hardest = std::max(hardest, grade);
    }
    EXPECT_EQ(hardest, kMaxGrade);  // puzzles that need trial in qqwing's own solver
}

// Every order of three comes out, about equally often: a walk that swapped only with the places below
// (Sattolo's cycles) or drew from too few places would miss some.
TEST(Shuffle, RandomOrderReachesEveryOrder) {
    std::map<std::vector<int>, int> seen;
    std::mt19937 rng(1);
    for (int i = 0; i < 6000; ++i) {
        int order[3];
        RandomOrder(order, 3, rng);
        ++seen[std::vector<int>(order, order + 3)];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150) << order[0] << order[1] << order[2];
}

TEST(Shuffle, KeepsASolutionAndItsBlanks) {
    const Grid solution = GridOf(kSolution);
    const Grid puzzle = HardPuzzles().front();
    int changed = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 rng(seed), again(seed);
        const Grid shuffled = Shuffle(solution, rng);
        EXPECT_TRUE(IsCompleteSolution(shuffled)) << seed;
        EXPECT_EQ(Shuffle(solution, again), shuffled);
        changed += shuffled != solution;
        const Grid p = Shuffle(puzzle, rng);
        EXPECT_EQ(CountBlanks(p), CountBlanks(puzzle));
        EXPECT_EQ(CountSolutions(p), 1);
    }
    EXPECT_GE(changed, 199);
}

}  // namespace
