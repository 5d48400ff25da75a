// What a hint's picture shows besides its sentence: the candidates the sentence names where the player has
// no marks, XY-Wing's centre in a colour of its own, a hidden single's reasons, and every shaded cell named
// by row and column for assistive technology.
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "solver/Solver.h"

namespace {

// Walks a puzzle's hints one at a time through the mid-end and holds each against the view drawn
// for it. The test puts the puzzle on the create-mode board, then works in rounds of two presses:
// the first shows a hint, which CheckStep and CheckLinks compare with the view, and the second
// carries it out. The rounds end once the case's technique has been shown. The two counters add up
// over all the rounds and are read after the last, so that checks behind a condition cannot pass
// by never having run.
std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

// Cells run row by row from 0, names from 1: cell 32 has 32 / 9 = 3 and 32 % 9 = 5, which gives
// 4行6列.
std::string CellName(int cell) {
    return std::to_string(cell / 9 + 1) + "行" + std::to_string(cell % 9 + 1) + "列";
}

struct PictureCase {
    const char* name;
    const char* puzzle;
    solver::Technique technique;  // the path of hints must show it
};

// GoogleTest finds this by its argument's type and prints the name for a failed case in place of
// the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class HintPicture : public PlayFixture, public ::testing::WithParamInterface<PictureCase> {
protected:
    // Every step along the hints' path, checked as it shows.
    void CheckStep(const CHint& hint, const CBoardView& view) {
        const solver::Step& step = hint.step;
        solver::Grid grid{};
        std::array<std::uint16_t, 81> marks{};
        for (int i = 0; i < 81; ++i) {
            grid[i] = static_cast<std::uint8_t>(view.cells[i].nDigit);
            marks[i] = view.cells[i].wMarks;
        }
        // Both are built from the view as it stands before the step is carried out: one heeds the
        // marks, the other the digits alone. The hidden single's check below needs the second to
        // tell which of the two shuts a cell.
        const solver::Candidates candidates(grid, marks);
        const solver::Candidates byDigits(grid);
        if (step.nPlaceCell >= 0) {
            EXPECT_NE(view.strHintCells.find("緑のマス：" + CellName(step.nPlaceCell)), std::string::npos)
                << view.strHintCells;
        }
        // The range leans on the order of the enumerators: a technique placed between these two
        // falls under this check.
        if (step.technique >= solver::Technique::Pointing && step.technique <= solver::Technique::XYWing) {
            // The yellow cells show what the sentence names of them, though the player has no marks.
            for (std::uint8_t cell : step.cells) {
                // With candidates 2, 5, 7 (0x52) and a step about 5 and 7 (0x50), the cell must
                // show 0x50: neither the 2 nor anything less than the pair.
                EXPECT_EQ(view.cells[cell].wShown, candidates.Of(cell) & step.digits) << cell;
                // An empty overlap would satisfy the equality above while the cell showed nothing.
                EXPECT_NE(view.cells[cell].wShown, 0) << cell;
                if (view.cells[cell].wMarks == 0) ++m_nShownWithoutMarks;
            }
        }
        if (step.technique == solver::Technique::XYWing) {
            // The order of the step's cells matters here: the centre comes first, then the two
            // cells it is joined with.
            EXPECT_EQ(view.cells[step.cells[0]].nShade, kShadeCentre);
            EXPECT_EQ(view.cells[step.cells[1]].nShade, kShadeBasis);
            EXPECT_EQ(view.cells[step.cells[2]].nShade, kShadeBasis);
            EXPECT_NE(view.strHintCells.find("橙色のマス：" + CellName(step.cells[0])), std::string::npos);
            EXPECT_NE(view.strHint.find("橙色の中心"), std::string::npos);
        }
        if (step.technique == solver::Technique::HiddenSingle) {
            // Each other empty cell of the unit that a digit shuts sees a yellow cell holding that digit.
            const solver::Topology& topology = solver::GetTopology();
            for (std::uint8_t cell : topology.units[step.units[0]]) {
                if (grid[cell] != 0 || cell == step.nPlaceCell) continue;
                // If the digits alone still allow the digit here, no yellow cell can account for
                // its absence, so none is asked for.
                if ((byDigits.Of(cell) & Bit(step.nPlaceDigit)) != 0) continue;  // shut by marks, not digits
                bool bSeen = false;
                // One yellow peer with the digit is enough, whichever unit it shares with the
                // cell.
                for (std::uint8_t peer : topology.peers[cell])
                    bSeen |= grid[peer] == step.nPlaceDigit && view.cells[peer].nShade == kShadeBasis;
                EXPECT_TRUE(bSeen) << "cell " << int(cell);
            }
            if (!hint.seers.empty()) {
                EXPECT_NE(view.strHint.find("黄色のマスの"), std::string::npos);
            }
        }
    }
    // A chain's links are the view's, each between candidates that show, one cell of each node.
    void CheckLinks(const solver::Step& step, const CBoardView& view) {
        // The loop below indexes the view's links by the step's, so unequal sizes have to stop
        // here. The assertion leaves only this method; the test goes on with its next press.
        ASSERT_EQ(view.links.size(), step.links.size());
        // A node may group several cells, and only the first nCells entries of its array count.
        // The view draws to one of them, so any of these is accepted.
        const auto holds = [](const solver::ChainNode& node, int cell) {
            for (int k = 0; k < node.nCells; ++k)
                if (node.cells[k] == cell) return true;
            return false;
        };
        for (std::size_t i = 0; i < step.links.size(); ++i) {
            const solver::ChainLink& link = step.links[i];
            const CLinkView& drawn = view.links[i];
            SCOPED_TRACE("link " + std::to_string(i));
            EXPECT_EQ(drawn.bStrong, link.bStrong);
            EXPECT_EQ(drawn.nFromDigit, link.from.digit);
            EXPECT_EQ(drawn.nToDigit, link.to.digit);
            EXPECT_TRUE(holds(link.from, drawn.nFromCell));
            EXPECT_TRUE(holds(link.to, drawn.nToCell));
            for (const auto& [cell, digit] :
                 {std::pair{drawn.nFromCell, drawn.nFromDigit}, std::pair{drawn.nToCell, drawn.nToDigit}}) {
                const CCellView& shown = view.cells[cell];
                // The digit may be seen either as a candidate the hint shows or as a mark of the
                // player's own.
                EXPECT_NE((shown.wShown | shown.wMarks) & Bit(digit), 0) << int(cell) << ":" << int(digit);
                // Steps outside CheckStep's range reach the counter through here. A cell at the
                // end of two links counts twice, which does no harm, as the test asks only for
                // more than zero.
                if (shown.wMarks == 0) ++m_nShownWithoutMarks;
            }
        }
        if (!step.links.empty()) ++m_nChains;
    }
    int m_nChains = 0;             // steps shown with their links
    int m_nShownWithoutMarks = 0;  // yellow cells without marks that showed the sentence's candidates
};

TEST_P(HintPicture, EveryStepShowsWhatItsSentenceNames) {
    solver::Grid puzzle{};
    ASSERT_TRUE(solver::ParseGrid(GetParam().puzzle, puzzle));
    m_play.EnterCreate();
    CGameState state;
    for (int i = 0; i < 81; ++i) state.digits[i] = puzzle[i];
    ASSERT_TRUE(m_play.RestoreDraft(state));
    bool bSeen = false;
    // The limit counts rounds of two presses and ends the test if the hints never reach the
    // technique.
    for (int press = 0; press < 400 && !bSeen; ++press) {
        m_play.Perform(Action::Hint);
        ASSERT_TRUE(m_play.HasHint());
        // A copy, because the second press takes the hint away.
        const CHint hint = *m_play.GetHint();
        // Leaves bSeen false, so the expectation after the loop reports that the technique never
        // came.
        if (hint.kind != HintKind::Step) break;
        bSeen = hint.step.technique == GetParam().technique;
        // The view has to be taken between the two presses, while the hint is still showing.
        const CBoardView view = m_play.GetView();
        CheckStep(hint, view);
        CheckLinks(hint.step, view);
        m_play.Perform(Action::Hint);
    }
    EXPECT_TRUE(bSeen) << "never shown";
    // Also leans on the enumerators' order: the cases from Skyscraper on must have shown at least
    // one step with links.
    if (GetParam().technique >= solver::Technique::Skyscraper) {
        EXPECT_GT(m_nChains, 0);
    }
    // A path that ends at a hidden single need not have shown any candidates, so that case is let
    // off.
    if (GetParam().technique != solver::Technique::HiddenSingle) {
        EXPECT_GT(m_nShownWithoutMarks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, HintPicture,
    ::testing::Values(
        PictureCase{"HiddenSingle",
                    "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.",
                    solver::Technique::HiddenSingle},
        PictureCase{"Pointing",
                    "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6....",
                    solver::Technique::Pointing},
        PictureCase{"NakedPair",
                    "..8.9.1...6.5...2......6....3.1.7.5.........9..4...3...5....2...7...3.8.2..7....4",
                    solver::Technique::NakedPair},
        PictureCase{"HiddenPair",
                    "53..2.9...24.3..5...9..........1.827...7.........981.............64....91.2.5.43.",
                    solver::Technique::HiddenPair},
        PictureCase{"XYWing",
                    "1...4.9.76...5...4.459.....31....87....7...4.8.....6......75.......1..8...8...53.",
                    solver::Technique::XYWing},
        PictureCase{"Skyscraper",
                    "7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35",
                    solver::Technique::Skyscraper},
        PictureCase{"GroupedAic",
                    "718...2..95...8....6.....9..4.6....9.7..3....5...89..7...2.7.4.6..9.5...........6",
                    solver::Technique::GroupedAic},
        PictureCase{"ForcingChain",
                    ".....1.58...54....3....8.4..4......21..3.4...9.812...52.74..9......8.....1...5.7.",
                    solver::Technique::ForcingChain}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
