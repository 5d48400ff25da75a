// The techniques beyond XY-Wing: each where it is the easiest step, every link of every chain on every puzzle
// of the sets checked against the board it was found on, and every step against the solution.
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/Bits.h"
#include "solver/Grader.h"
#include "solver/Logic.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

using namespace solver;

namespace {

std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

std::vector<int> CellsOf(const ChainNode& n) {
    return std::vector<int>(n.cells.begin(), n.cells.begin() + n.nCells);
}

// A strong link holds when the two nodes are the two digits of a cell with two, or every place of their
// digit in some unit; a weak one when they are two digits of a cell, or places of one digit that all see
// each other.
::testing::AssertionResult LinkHolds(const Candidates& b, const ChainLink& l) {
    const std::vector<int> from = CellsOf(l.from), to = CellsOf(l.to);
    for (const ChainNode* n : {&l.from, &l.to})
        for (int c : CellsOf(*n))
            if (!(b.Of(c) & Bit(n->digit)))
                return ::testing::AssertionFailure() << "cell " << c << " lacks " << int(n->digit);
    const bool bSameCell = from.size() == 1 && to == from && l.from.digit != l.to.digit;
    if (l.bStrong) {
        if (bSameCell && CountBits(b.Of(from[0])) == 2) return ::testing::AssertionSuccess();
        if (l.from.digit != l.to.digit) return ::testing::AssertionFailure() << "strong across digits";
        const Topology& t = GetTopology();
        for (int u = 0; u < 27; ++u) {
            std::vector<int> places;
            for (std::uint8_t c : t.units[u])
                if (b.Of(c) & Bit(l.from.digit)) places.push_back(c);
            std::vector<int> both = from;
            both.insert(both.end(), to.begin(), to.end());
            std::sort(both.begin(), both.end());
            if (places == both) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no unit with only these places";
    }
    if (bSameCell) return ::testing::AssertionSuccess();
    if (l.from.digit != l.to.digit) return ::testing::AssertionFailure() << "weak across digits and cells";
    for (int a : from)
        for (int c : to)
            if (!Peers(a, c)) return ::testing::AssertionFailure() << a << " does not see " << c;
    return ::testing::AssertionSuccess();
}

bool IsAlternatingChain(Technique t) {
    return (t >= Technique::Skyscraper && t <= Technique::XChain) || t == Technique::WWing ||
           t == Technique::XYChain || t == Technique::Aic || t == Technique::GroupedAic;
}

// True when the candidate is false whenever the node is true.
bool WeakTo(int cell, int digit, const ChainNode& n) {
    const std::vector<int> cells = CellsOf(n);
    if (std::find(cells.begin(), cells.end(), cell) != cells.end())
        return cells.size() == 1 && n.digit != digit;
    return n.digit == digit && std::all_of(cells.begin(), cells.end(), [&](int c) { return Peers(c, cell); });
}

// A forcing chain's branches each start from an assumption (a digit of its cell, or its digit in a place of
// its unit, or the one candidate that contradicts itself) and run on without a break; every branch ends in
// the fact the step carries out, or for a contradiction the two ends are one candidate true and false.
::testing::AssertionResult BranchesHold(const Step& step) {
    std::vector<std::pair<ChainNode, bool>> ends;  // each branch's last node and whether it ends true
    for (std::size_t i = 0; i < step.links.size(); ++i) {
        const ChainLink& l = step.links[i];
        if (i > 0 && l.from == step.links[i - 1].to) {
            ends.back() = {l.to, l.bStrong};
            continue;
        }
        const bool bStart = step.units.empty() ? l.from.cells[0] == step.cells[0]
                                               : std::find(step.cells.begin(), step.cells.end(),
                                                           l.from.cells[0]) != step.cells.end();
        if (!bStart || !(step.digits & Bit(l.from.digit)) || l.bStrong)
            return ::testing::AssertionFailure() << "a branch starts from no assumption at link " << i;
        ends.push_back({l.to, l.bStrong});
    }
    if (ends.size() < 2) return ::testing::AssertionFailure() << "fewer than two branches";
    const bool bContradiction = step.units.empty() && CountBits(step.digits) == 1;
    if (bContradiction)
        return ends.size() == 2 && ends[0].first == ends[1].first && ends[0].second != ends[1].second
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "no contradiction";
    for (const auto& [node, bTrue] : ends) {
        const bool bPlaces = step.nPlaceCell >= 0;
        const int cell = bPlaces ? step.nPlaceCell : step.eliminations[0].cell;
        const int digit = bPlaces ? step.nPlaceDigit : step.eliminations[0].digit;
        if (node.cells[0] != cell || node.digit != digit || bTrue != bPlaces)
            return ::testing::AssertionFailure() << "a branch ends elsewhere";
    }
    return ::testing::AssertionSuccess();
}

// Every link holds (a forcing chain's weak ones); a chain of alternating links runs from a strong link to a
// strong link without a break, and what it removes is weakly linked to both its ends (or what it places is
// its first node).
::testing::AssertionResult ChainHolds(const Candidates& b, const Step& step) {
    for (const ChainLink& l : step.links) {
        // A forcing chain's strong link is a single that the branch's earlier facts leave: it holds in the
        // branch, not on the board.
        if (step.technique == Technique::ForcingChain && l.bStrong) continue;
        ::testing::AssertionResult r = LinkHolds(b, l);
        if (!r) return r << " in " << TechniqueName(step.technique);
    }
    if (step.technique == Technique::ForcingChain) return BranchesHold(step);
    if (!IsAlternatingChain(step.technique)) return ::testing::AssertionSuccess();
    if (step.links.empty()) return ::testing::AssertionFailure() << "a chain without links";
    for (std::size_t i = 0; i < step.links.size(); ++i) {
        if (step.links[i].bStrong != (i % 2 == 0)) return ::testing::AssertionFailure() << "not alternating";
        if (i > 0 && !(step.links[i].from == step.links[i - 1].to))
            return ::testing::AssertionFailure() << "broken at link " << i;
    }
    if (step.links.size() % 2 == 0) return ::testing::AssertionFailure() << "ends on a weak link";
    const ChainNode &first = step.links.front().from, &last = step.links.back().to;
    if (step.nPlaceCell >= 0) {
        if (!(first == last) || first.cells[0] != step.nPlaceCell || first.digit != step.nPlaceDigit)
            return ::testing::AssertionFailure() << "places what the chain does not prove";
        return ::testing::AssertionSuccess();
    }
    for (const Elimination& e : step.eliminations)
        if (!WeakTo(e.cell, e.digit, first) || !WeakTo(e.cell, e.digit, last))
            return ::testing::AssertionFailure()
                   << TechniqueName(step.technique) << " removes " << int(e.digit) << " from cell "
                   << int(e.cell) << ", not seeing both ends";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AgreesWith(const Step& step, const Grid& solution) {
    if (step.nPlaceCell >= 0) {
        if (solution[step.nPlaceCell] != step.nPlaceDigit)
            return ::testing::AssertionFailure() << TechniqueName(step.technique) << " places a wrong digit";
        return ::testing::AssertionSuccess();
    }
    if (step.eliminations.empty()) return ::testing::AssertionFailure() << "a step that does nothing";
    for (const Elimination& e : step.eliminations)
        if (solution[e.cell] == e.digit)
            return ::testing::AssertionFailure() << TechniqueName(step.technique) << " removes "
                                                 << int(e.digit) << " from cell " << int(e.cell);
    return ::testing::AssertionSuccess();
}

struct TechniqueCase {
    Technique technique;
    const char* puzzle;
};

// Puzzles whose path from the start, uniqueness allowed, comes to a board where the technique is the easiest
// step.
const TechniqueCase kCases[] = {
    {Technique::RemotePair,
     "...92......68.3...19..7...623..4.1....1...7....8.3..297...8..91...5.72......64..."},
    {Technique::Skyscraper,
     "7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35"},
    {Technique::TwoStringKite,
     "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97.."},
    {Technique::TurbotFish,
     "3.........7...2...4.958....82..79..1....2...39...41.....7.1.2...8.....9.24...3..."},
    {Technique::SimpleColouring,
     ".237....68...6.59.9.....7......4.97.3.7.96..2.........5..47.........2....8......."},
    {Technique::XYZWing, "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4"},
    {Technique::WWing, "1...34.8....8..5....4.6..21.18......3..1.2..6......81.52..7.9....6..9....9.64...2"},
    {Technique::XChain, "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6...."},
    {Technique::XYChain, "...3.2.9......7..6..2....353.59..1.7..4.7........15....2.6.9..3.6....94.9.......2"},
    {Technique::UniqueRectangle1,
     "...92......68.3...19..7...623..4.1....1...7....8.3..297...8..91...5.72......64..."},
    {Technique::UniqueRectangle2,
     "..........5724...98....947...9..3...5..9..12...3.1.9...6....25....56.....7......6"},
    {Technique::UniqueRectangle3,
     "3.6.7...........518.........1.4.5...7.....6.....2......2.....4.....8.3.....5....."},
    {Technique::UniqueRectangle4,
     "6..3.2....5.....1..........7.26............543.........8.15........4.2........7.."},
    {Technique::AlsXz, "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4"},
    {Technique::Aic, "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4"},
    {Technique::GroupedAic,
     "718...2..95...8....6.....9..4.6....9.7..3....5...89..7...2.7.4.6..9.5...........6"},
    {Technique::ForcingChain,
     ".....1.58...54....3....8.4..4......21..3.4...9.812...52.74..9......8.....1...5.7."},
};

TEST(Chains, EachTechniqueFiresWhereItIsTheEasiestStep) {
    for (const TechniqueCase& c : kCases) {
        SCOPED_TRACE(TechniqueName(c.technique));
        const Grid puzzle = GridOf(c.puzzle);
        Grid solution{};
        ASSERT_EQ(CountSolutions(puzzle), 1);
        ASSERT_TRUE(Solve(puzzle, solution));
        Candidates board(puzzle);
        bool fired = false;
        for (Step step = FindStep(board, kMaxGrade, true); step.technique != Technique::None && !fired;
             step = FindStep(board, kMaxGrade, true)) {
            if (step.technique == c.technique) {
                for (std::size_t i = 0; kSearchOrder[i] != c.technique; ++i)
                    EXPECT_EQ(FindStepOf(board, kSearchOrder[i], true).technique, Technique::None)
                        << TechniqueName(kSearchOrder[i]) << " was easier";
                EXPECT_TRUE(AgreesWith(step, solution));
                EXPECT_TRUE(ChainHolds(board, step));
                EXPECT_FALSE(step.cells.empty());
                fired = true;
            }
            ASSERT_TRUE(ApplyStep(board, step));
        }
        EXPECT_TRUE(fired);
    }
}

// Every step on every puzzle of the sets agrees with the solution and every chain holds on the board it was
// found on. The uniqueness techniques are allowed where the puzzle has one solution; with several, logic
// never finishes.
TEST(Chains, EveryStepOfEverySetAgreesWithTheSolution) {
    for (const char* file :
         {"hard_puzzles.txt", "famous_hard.txt", "minimal17.txt", "several_solutions.txt"}) {
        for (const Grid& puzzle : PuzzleSet(file)) {
            SCOPED_TRACE(std::string(file) + " " + FormatGrid(puzzle));
            Grid solution{};
            ASSERT_TRUE(Solve(puzzle, solution));
            const bool bUnique = CountSolutions(puzzle) == 1;
            Candidates board(puzzle);
            for (Step step = FindStep(board, kMaxGrade, bUnique); step.technique != Technique::None;
                 step = FindStep(board, kMaxGrade, bUnique)) {
                ASSERT_TRUE(AgreesWith(step, solution));
                ASSERT_TRUE(ChainHolds(board, step));
                ASSERT_TRUE(ApplyStep(board, step));
            }
            if (!bUnique) {
                EXPECT_FALSE(board.IsSolved());
            } else if (board.IsSolved()) {
                EXPECT_EQ(board.Digits(), solution);
            }
        }
    }
}

// No puzzle of the sets comes to a Jellyfish before an easier step: on an empty board whose rows 1, 3, 5 and
// 7 take 1 only in columns 1, 3, 5 and 7, the other rows lose 1 in those columns.
TEST(Chains, JellyfishOnMarks) {
    Grid givens{};
    givens[0] = givens[2 * 9 + 4] = givens[4 * 9 + 2] = givens[6 * 9 + 6] = 1;
    Grid solution{};
    ASSERT_TRUE(Solve(givens, solution));
    std::array<std::uint16_t, 81> marks{};
    for (int y = 0; y < 8; y += 2)
        for (int x = 1; x < 9; x += (x == 7 ? 1 : 2)) marks[y * 9 + x] = 0x1FE;
    const Candidates board(Grid{}, marks);
    const Step step = FindStep(board);
    ASSERT_EQ(step.technique, Technique::Jellyfish);
    EXPECT_TRUE(AgreesWith(step, solution));
    EXPECT_EQ(step.digits, Bit(1));
    EXPECT_EQ(step.units, (std::vector<std::uint8_t>{0, 2, 4, 6, 9, 11, 13, 15}));
    EXPECT_EQ(step.eliminations.size(), 5u * 4u);
}

// Each cell holding its digits of two grids that differ everywhere is the deadly pattern: every digit twice
// in every unit, two solutions. A third digit in one cell is what a puzzle with one solution has there.
TEST(Chains, BugPlusOnePlacesTheDigitItsUnitsHoldThrice) {
    std::array<std::uint16_t, 81> marks{};
    for (int c = 0; c < kCells; ++c) {
        const int digit = (c % 9 + (c / 9) * 3 + (c / 27)) % 9 + 1;
        marks[c] = static_cast<std::uint16_t>(Bit(digit) | Bit(digit % 9 + 1));
    }
    const Candidates bug(Grid{}, marks);
    EXPECT_EQ(FindStepOf(bug, Technique::BugPlusOne, true).technique, Technique::None);
    const std::uint16_t others = static_cast<std::uint16_t>(0x1FF & ~marks[40]);
    const std::uint16_t extra = static_cast<std::uint16_t>(others & -others);
    marks[40] |= extra;
    const Candidates plusOne(Grid{}, marks);
    const Step step = FindStepOf(plusOne, Technique::BugPlusOne, true);
    ASSERT_EQ(step.technique, Technique::BugPlusOne);
    EXPECT_EQ(step.nPlaceCell, 40);
    EXPECT_EQ(Bit(step.nPlaceDigit), extra);
    // Sound only where the puzzle has one solution.
    EXPECT_EQ(FindStepOf(plusOne, Technique::BugPlusOne, false).technique, Technique::None);
}

}  // namespace
