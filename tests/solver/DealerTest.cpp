// Deals with one solution: uniqueness, the level's targets and grades, over many seeds; the top level's
// deals finish by the techniques.
#include <gtest/gtest.h>

#include <random>

#include "solver/Dealer.h"
#include "solver/Grader.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

using namespace solver;

namespace {

// Solves stored puzzles into full grids, lets DealUnique blank cells from them for a level and a
// seed, then measures the result with the solver and the grader. GetDealTarget is the yardstick:
// its targets must rise strictly from level 0 to 4, and the deals are then held against them. Some
// limits bind each puzzle, others only a share or an average over the seeds.
TEST(Dealer, TargetsRiseWithTheLevel) {
    for (int level = 1; level < 5; ++level) {
        EXPECT_GT(GetDealTarget(level).nBlanks, GetDealTarget(level - 1).nBlanks);
        EXPECT_GT(GetDealTarget(level).nWantGrade, GetDealTarget(level - 1).nWantGrade);
    }
}

TEST(Dealer, DealsAreUniqueAndMeetTheirLevel) {
    constexpr int kSeeds = 40;
    double meanGrade[5] = {};
    for (int level = 0; level < 5; ++level) {
        const DealTarget target = GetDealTarget(level);
        int blanks = 0, reached = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Grid solution{};
            ASSERT_TRUE(Solve(HardPuzzles()[seed % HardPuzzles().size()], solution));
            const Grid puzzle = DealUnique(solution, level, static_cast<std::uint32_t>(seed));
            const std::string where = "level " + std::to_string(level) + " seed " + std::to_string(seed);
            ASSERT_EQ(CountSolutions(puzzle), 1) << where;
            for (int c = 0; c < kCells; ++c)
                if (puzzle[c] != 0) {
                    ASSERT_EQ(puzzle[c], solution[c]) << where;
                }
            const int grade = Grade(puzzle);
            EXPECT_LE(grade, target.nMaxGrade) << where;
            // A board with all kCells blank has many solutions, so a target that high cannot be an
            // exact count and is not compared.
            if (target.nBlanks < kCells) {
                EXPECT_EQ(CountBlanks(puzzle), target.nBlanks) << where;
            }
            blanks += CountBlanks(puzzle);
            meanGrade[level] += grade / double(kSeeds);
            reached += grade >= target.nWantGrade;
            if (level == 4) {
                EXPECT_GE(grade, 3) << where << ": the hardest of its orders";
            }
            // The same solution, level and seed must give the same puzzle again.
            if (seed < 3) {
                EXPECT_EQ(DealUnique(solution, level, static_cast<std::uint32_t>(seed)), puzzle) << where;
            }
        }
        // Multiplying first gives 280 / 10 = 28 of the 40 seeds; 7 / 10 alone would be 0 in
        // integers.
        EXPECT_GE(reached, kSeeds * 7 / 10) << "level " << level << " reaches its grade too rarely";
        if (level == 4) {
            EXPECT_GE(blanks / double(kSeeds), 50.0);
        }
    }
    for (int level = 1; level < 5; ++level) EXPECT_GT(meanGrade[level], meanGrade[level - 1]) << level;
    EXPECT_GE(meanGrade[4], 4.5);
}

// The hint teaches every step of a top-level deal: the techniques finish it. About one minimal puzzle in
// ten is beyond them, so many grids are dealt.
TEST(Dealer, TopLevelDealsFinishByLogic) {
    constexpr int kSeeds = 300;
    for (int seed = 0; seed < kSeeds; ++seed) {
        Grid solution{};
        ASSERT_TRUE(Solve(HardPuzzles()[seed % HardPuzzles().size()], solution));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        // Seeds beyond the set's size reuse a puzzle, so the seeded shuffle varies the grid.
        const Grid puzzle = DealUnique(Shuffle(solution, rng), 4, static_cast<std::uint32_t>(seed));
        EXPECT_LT(Rate(puzzle), kBeyondLogic) << "seed " << seed;
    }
}

TEST(Dealer, HardestLevelIsMinimal) {
    Grid solution{};
    ASSERT_TRUE(Solve(HardPuzzles()[0], solution));
    const Grid puzzle = DealUnique(solution, 4, 7);
    for (int c = 0; c < kCells; ++c) {
        if (puzzle[c] == 0) continue;
        Grid less = puzzle;
        less[c] = 0;
        // Removing a given keeps the old solution, so the count cannot fall to 0. Counting stops
        // at two, so 2 means two or more: every given is needed.
        EXPECT_EQ(CountSolutions(less), 2) << c;
    }
}

}  // namespace
