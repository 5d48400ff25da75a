// The logical engine: each technique on a puzzle where it is the easiest step, every step of every puzzle set
// checked against the solution, the grade as the hardest technique of the path, boards with the player's
// marks, and wrong digits.
#include <gtest/gtest.h>

#include "solver/Grader.h"
#include "solver/Logic.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

using namespace solver;

namespace {

// Every digit a step places is the solution's, and no candidate it removes is.
::testing::AssertionResult AgreesWith(const Step& step, const Grid& solution) {
    if (step.nPlaceCell >= 0) {
        if (solution[step.nPlaceCell] != step.nPlaceDigit)
            return ::testing::AssertionFailure() << TechniqueName(step.technique) << " places "
                                                 << step.nPlaceDigit << " in cell " << step.nPlaceCell;
        return ::testing::AssertionSuccess();
    }
    if (step.eliminations.empty()) return ::testing::AssertionFailure() << "a step that does nothing";
    for (const Elimination& e : step.eliminations)
        if (solution[e.cell] == e.digit)
            return ::testing::AssertionFailure() << TechniqueName(step.technique) << " removes "
                                                 << int(e.digit) << " from cell " << int(e.cell);
    return ::testing::AssertionSuccess();
}

Technique Next(Technique t) {
    return static_cast<Technique>(static_cast<int>(t) + 1);
}

// A puzzle whose logical path, from its start, comes to a board where the technique is the easiest step.
struct TechniqueCase {
    const char* name;
    Technique technique;
    const char* puzzle;
};

const TechniqueCase kTechniqueCases[] = {
    {"hidden single", Technique::HiddenSingle,
     "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4."},
    {"naked single", Technique::NakedSingle,
     "..5...987.4..5...1..7......2...48....9.1.....6..2.....3..6..2.......9.7.......5.."},
    {"pointing", Technique::Pointing,
     "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6...."},
    {"box-line", Technique::BoxLine,
     ".2.......3.5.62..9.68...3...5..........64.8.2..47..9....3.....1.....6...17.43...."},
    {"naked pair", Technique::NakedPair,
     "..8.9.1...6.5...2......6....3.1.7.5.........9..4...3...5....2...7...3.8.2..7....4"},
    {"hidden pair", Technique::HiddenPair,
     "53..2.9...24.3..5...9..........1.827...7.........981.............64....91.2.5.43."},
    {"naked triple", Technique::NakedTriple,
     ".2.......3.5.62..9.68...3...5..........64.8.2..47..9....3.....1.....6...17.43...."},
    {"hidden triple", Technique::HiddenTriple,
     "53..2.9...24.3..5...9..........1.827...7.........981.............64....91.2.5.43."},
    {"naked quad", Technique::NakedQuad,
     "....7356....46...965.9...3...........9....2..483........28...4.7.....9.853.74.6.."},
    {"x-wing", Technique::XWing,
     "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6...."},
    {"swordfish", Technique::Swordfish,
     "..8.9.1...6.5...2......6....3.1.7.5.........9..4...3...5....2...7...3.8.2..7....4"},
    {"xy-wing", Technique::XYWing,
     "1...4.9.76...5...4.459.....31....87....7...4.8.....6......75.......1..8...8...53."},
};

// At the board where a technique first fires: none of the easier ones has a step there, its step agrees with
// the solution, and its grade is the technique's.
void ExpectEasiest(const Candidates& board, const Step& step, const Grid& solution) {
    for (Technique t = Technique::HiddenSingle; t != step.technique; t = Next(t))
        EXPECT_EQ(FindStepOf(board, t).technique, Technique::None) << TechniqueName(t) << " was easier";
    EXPECT_TRUE(AgreesWith(step, solution));
    EXPECT_FALSE(step.cells.empty());
    EXPECT_NE(step.digits, 0);
}

TEST(Logic, EachTechniqueFiresWhereItIsTheEasiestStep) {
    for (const TechniqueCase& c : kTechniqueCases) {
        SCOPED_TRACE(c.name);
        const Grid puzzle = GridOf(c.puzzle);
        Grid solution{};
        ASSERT_EQ(CountSolutions(puzzle), 1);
        ASSERT_TRUE(Solve(puzzle, solution));
        Candidates board(puzzle);
        bool fired = false;
        for (Step step = FindStep(board); step.technique != Technique::None && !fired;
             step = FindStep(board)) {
            ASSERT_TRUE(AgreesWith(step, solution));
            if (step.technique == c.technique) {
                ExpectEasiest(board, step, solution);
                fired = true;
            }
            ASSERT_TRUE(ApplyStep(board, step));
        }
        EXPECT_TRUE(fired);
    }
}

// No puzzle of the sets has a hidden quad before an easier step: in a row whose other five cells hold only
// 5..9, the digits 1..4 have the first four cells to themselves.
TEST(Logic, HiddenQuadOnMarks) {
    std::array<std::uint16_t, 81> marks{};
    for (int x = 4; x < 9; ++x) marks[x] = 0x1F0;
    const Candidates board(Grid{}, marks);
    Grid solution{};  // a solution the marks allow: 1..9 along the first row
    for (int c = 0; c < kCells; ++c)
        solution[c] = static_cast<std::uint8_t>((c % 9 + (c / 9) * 3 + (c / 27)) % 9 + 1);
    ASSERT_TRUE(IsCompleteSolution(solution));
    const Step step = FindStep(board);
    ASSERT_EQ(step.technique, Technique::HiddenQuad);
    ExpectEasiest(board, step, solution);
    EXPECT_EQ(step.digits, 0x00F);
    EXPECT_EQ(step.cells, (std::vector<std::uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(step.eliminations.size(), 4u * 5u);
}

// Every step on every puzzle of the sets agrees with its (first) solution: a sound step holds in all of them.
// With one solution, the grade is the hardest technique the path needed; with several, logic never finishes.
TEST(Logic, StepsAgreeWithTheSolutionAndTheGrade) {
    for (const char* file :
         {"hard_puzzles.txt", "famous_hard.txt", "minimal17.txt", "several_solutions.txt"}) {
        for (const Grid& puzzle : PuzzleSet(file)) {
            SCOPED_TRACE(std::string(file) + " " + FormatGrid(puzzle));
            Grid solution{};
            ASSERT_TRUE(Solve(puzzle, solution));
            Candidates board(puzzle);
            int hardest = 1;
            for (Step step = FindStep(board); step.technique != Technique::None; step = FindStep(board)) {
                ASSERT_TRUE(AgreesWith(step, solution));
                hardest = std::max(hardest, GradeOf(step.technique));
                ASSERT_TRUE(ApplyStep(board, step));
            }
            const int count = CountSolutions(puzzle);
            if (count != 1) {
                EXPECT_FALSE(board.IsSolved());
                continue;
            }
            if (board.IsSolved()) {
                EXPECT_EQ(board.Digits(), solution);
            }
            const int grade = Grade(puzzle);
            if (board.IsSolved() && hardest <= 4)
                EXPECT_EQ(grade, hardest);
            else
                EXPECT_EQ(grade, kMaxGrade);
        }
    }
}

TEST(Logic, MarksNarrowCandidatesAndContradictions) {
    const Grid puzzle = HardPuzzles().front();
    const Candidates plain(puzzle);
    std::array<std::uint16_t, 81> marks{};
    int open = 0;
    while (puzzle[open] != 0) ++open;
    marks[open] = static_cast<std::uint16_t>(plain.Of(open) & -plain.Of(open));  // its lowest candidate alone
    marks[(open + 40) % 81] = 0x1FF;  // every digit: narrows nothing
    const Candidates marked(puzzle, marks);
    for (int c = 0; c < kCells; ++c) EXPECT_EQ(marked.Of(c), c == open ? marks[open] : plain.Of(c)) << c;

    struct Case {
        const char* name;
        Grid grid;
        std::array<std::uint16_t, 81> marks;
        bool contradicts;
    };
    Grid repeat = puzzle;
    repeat[open] = puzzle[std::find_if(puzzle.begin() + open / 9 * 9, puzzle.begin() + open / 9 * 9 + 9,
                                       [](std::uint8_t d) { return d != 0; }) -
                          puzzle.begin()];
    std::array<std::uint16_t, 81> noDigit{};
    for (std::uint8_t c : GetTopology().units[0]) noDigit[c] = 0x1FE;  // no 1 left in the first row
    std::array<std::uint16_t, 81> emptyCell{};
    emptyCell[open] = static_cast<std::uint16_t>(0x1FF & ~plain.Of(open));
    const Case cases[] = {
        {"the puzzle", puzzle, {}, false},
        {"a digit twice in a row", repeat, {}, true},
        {"a row without a place for a digit", Grid{}, noDigit, true},
        {"a cell whose marks are all taken", puzzle, emptyCell, true},
    };
    for (const Case& c : cases) {
        const Candidates board(c.grid, c.marks);
        EXPECT_EQ(board.Contradicts(), c.contradicts) << c.name;
        if (c.contradicts) {
            EXPECT_EQ(FindStep(board).technique, Technique::None) << c.name;
        }
    }
}

TEST(Logic, WrongDigitIsTheFirstThatDiffersFromTheOneSolution) {
    const Grid puzzle = HardPuzzles().front();
    Grid solution{};
    ASSERT_TRUE(Solve(puzzle, solution));
    int a = 0;
    while (puzzle[a] != 0) ++a;
    int b = a + 1;
    while (puzzle[b] != 0) ++b;
    Grid right = puzzle;
    right[a] = solution[a];
    Grid wrong = right;
    wrong[b] = static_cast<std::uint8_t>(solution[b] % 9 + 1);
    Grid twoWrong = wrong;
    twoWrong[a] = static_cast<std::uint8_t>(solution[a] % 9 + 1);
    const Grid several = PuzzleSet("several_solutions.txt").front();
    Grid noSolution = puzzle;
    noSolution[a] = static_cast<std::uint8_t>(solution[a] % 9 + 1);
    struct Case {
        const char* name;
        Grid givens, player;
        int cell;
    };
    const Case cases[] = {
        {"only right digits", puzzle, right, -1},
        {"one wrong digit", puzzle, wrong, b},
        {"two wrong digits: the first", puzzle, twoWrong, a},
        {"several solutions", several, wrong, -1},
        {"no solution", noSolution, wrong, -1},
        {"the givens alone", puzzle, puzzle, -1},
    };
    for (const Case& c : cases) {
        const WrongDigit found = FindWrongDigit(c.givens, c.player);
        EXPECT_EQ(found.nCell, c.cell) << c.name;
        if (c.cell >= 0) {
            EXPECT_EQ(found.nDigit, c.player[c.cell]) << c.name;
        }
    }
}

}  // namespace
