// The hint on boards that cost a search the most: every answer agrees with the board's count of solutions, or
// says that it could not tell; and marks that leave out what every solution of a puzzle with several has.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/Hint.h"
#include "solver/Solver.h"

namespace {

using Marks = std::array<std::uint16_t, 81>;

solver::Grid GridOfText(const std::string& text) {
    solver::Grid grid{};
    EXPECT_TRUE(solver::ParseGrid(text, grid)) << text;
    return grid;
}

std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

struct AdversarialBoard {
    std::string text;
    int nCount;  // 0 for none, 2 for two or more
};

std::vector<AdversarialBoard> AdversarialBoards() {
    std::ifstream in(PELUMO_TEST_DATA_DIR "/adversarial.txt");
    std::vector<AdversarialBoard> boards;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        AdversarialBoard board;
        fields >> board.text >> board.nCount;
        boards.push_back(board);
    }
    return boards;
}

// In create mode the board is the puzzle. Whatever the hint answers must hold of the board: no solution only
// where there is none, a step or one of several solutions only where there are solutions, never a reveal of
// "the" solution; and where its search gave up, the sentence says so.
TEST(HintBound, AdversarialBoardsGetAnAnswerThatHoldsOrSayItIsUnsettled) {
    const std::vector<AdversarialBoard> boards = AdversarialBoards();
    ASSERT_GE(boards.size(), 10u);
    CHint unsettledHint;
    unsettledHint.kind = HintKind::Unsettled;
    const std::string unsettled = HintSentence(unsettledHint);
    EXPECT_NE(unsettled.find("解を調べる"), std::string::npos);
    for (const AdversarialBoard& b : boards) {
        const solver::Grid board = GridOfText(b.text);
        const CHint hint = FindHint(board, board, Marks{}, 0);
        const std::string sentence = HintSentence(hint);
        if (hint.kind == HintKind::Unsettled) {
            EXPECT_EQ(sentence, unsettled);
            continue;
        }
        if (b.nCount == 0) {
            EXPECT_EQ(hint.kind, HintKind::NoSolution) << b.text;
        } else {
            EXPECT_TRUE(hint.kind == HintKind::Step || hint.kind == HintKind::Several) << b.text;
        }
        EXPECT_FALSE(sentence.empty()) << b.text;
    }
}

// The board that once froze the window for seconds has no solution, and the hint says so.
TEST(HintBound, TheBoardThatFrozeTheWindowHasNoSolution) {
    const solver::Grid board =
        GridOfText("........2............6........7.....4.2.........3..6...7....3.6....4........1....");
    const CHint hint = FindHint(board, board, Marks{}, 0);
    EXPECT_EQ(hint.kind, HintKind::NoSolution);
    EXPECT_NE(HintSentence(hint).find("解がありません"), std::string::npos);
}

// A bound too small for a count: the hint says that it could not tell, in the words for it.
TEST(HintBound, ABoundTooSmallForTheCountGivesTheUnsettledSentence) {
    const solver::Grid board =
        GridOfText("...............8...............7..892796..5.........4.7.....4...2....76.46.......");
    ASSERT_GT(solver::CountSolutionsCost(board, 2).nBranches, 1);
    const CHint hint = FindHint(board, board, Marks{}, 0, 1);
    EXPECT_EQ(hint.kind, HintKind::Unsettled);
    EXPECT_NE(HintSentence(hint).find("解を調べる"), std::string::npos);
    EXPECT_NE(FindHint(board, board, Marks{}, 0).kind, HintKind::Unsettled);
}

// Two solutions that differ in a rectangle of 1s and 3s (3行6列, 3行9列, 4行6列, 4行9列): marks that leave
// out the 5 both have in the first cell are pointed out as marks; marks that keep the other solution's digit
// of a corner, though not the first solution's, are not.
TEST(HintBound, MarksThatLeaveOutEverySolutionArePointedOutWithSeveralSolutions) {
    solver::Grid puzzle =
        GridOfText("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    for (int cell : {0, 32, 35, 41, 44}) puzzle[cell] = 0;
    ASSERT_EQ(solver::CountSolutions(puzzle, 3), 2);
    solver::Grid first{};
    ASSERT_TRUE(solver::Solve(puzzle, first));

    Marks marks{};
    marks[0] = static_cast<std::uint16_t>(0x1FF & ~Bit(5));
    CHint hint = FindHint(puzzle, puzzle, marks, 0);
    EXPECT_EQ(hint.kind, HintKind::WrongMarks);
    EXPECT_EQ(hint.nCell, 0);
    EXPECT_NE(HintSentence(hint).find("どの解の数字も"), std::string::npos);

    marks = {};
    marks[32] = Bit(first[32] == 1 ? 3 : 1);
    hint = FindHint(puzzle, puzzle, marks, 0);
    EXPECT_NE(hint.kind, HintKind::WrongMarks);
    EXPECT_NE(hint.kind, HintKind::NoSolution);
}

}  // namespace
