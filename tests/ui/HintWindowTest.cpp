// The hint in the window: H shades the step's cells and writes its sentence beside the board, H again
// carries it out as one undoable edit, any other key takes it away; C writes the candidates; the context
// menu offers both. A chain's links are lines between their candidates, solid when strong.
#include "BoardPixels.h"
#include "solver/Grid.h"

namespace {

using namespace pixels;

const QColor kHintBack(0xFF, 0xFC, 0xE8);
const QColor kTargetShade(0xC0, 0xEE, 0xC0);
const QColor kChainLine(0x96, 0x28, 0xAA);

class HintWindowTest : public WindowTest {
protected:
    CRect HintRect() {
        const CRect rc = m_dlg->GetHintRect();
        const QRect shown =
            m_dlg->GetTemplateTransform().mapRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()));
        return CRect{shown.left(), shown.top(), shown.left() + shown.width(), shown.top() + shown.height()};
    }
    QStringList MenuItems() { return ContextMenuItems(Centre(m_dlg->GetCellRect(4, 4))); }
    // Of the points between a link's two candidates (away from both), how many show the chain's colour.
    std::pair<int, int> LinePixels(const QImage& image, const CLinkView& link) {
        const CBoardGeometry geometry = m_dlg->GetGeometry();
        const auto centre = [&](int cell, int digit) {
            const CRect rc = geometry.Mark(cell % 9, cell / 9, digit);
            return m_dlg->GetTemplateTransform().map(
                QPointF((rc.left + rc.right) / 2.0, (rc.top + rc.bottom) / 2.0));
        };
        const QPointF a = centre(link.nFromCell, link.nFromDigit), b = centre(link.nToCell, link.nToDigit);
        const auto near = [&](QPoint p) {
            const QColor c(image.pixel(p));
            return std::abs(c.red() - kChainLine.red()) <= 40 &&
                   std::abs(c.green() - kChainLine.green()) <= 40 &&
                   std::abs(c.blue() - kChainLine.blue()) <= 40;
        };
        // A smoothed line of two pixels covers one of any three pixels across it in full.
        int nOn = 0, nAll = 0;
        for (int i = 30; i <= 70; ++i, ++nAll) {
            const QPoint p = (a + (b - a) * (i / 100.0)).toPoint();
            bool bOn = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) bOn |= near(p + QPoint(dx, dy));
            nOn += bOn;
        }
        return {nOn, nAll};
    }
};

TEST_F(HintWindowTest, HShowsTheStepBesideTheBoardAndHAgainCarriesItOut) {
    EnterPlayAndStart();
    EXPECT_FALSE(Shows(Grab(m_dlg.get()), HintRect(), kHintBack));

    Key(Qt::Key_H);
    ASSERT_TRUE(m_dlg->m_midEnd.HasHint());
    const CHint hint = *m_dlg->m_midEnd.GetHint();
    ASSERT_EQ(hint.kind, HintKind::Step);  // a fresh deal has no wrong digit
    ASSERT_GE(hint.step.nPlaceCell, 0);    // and its first steps are singles
    const int cell = hint.step.nPlaceCell;
    QImage image = Grab(m_dlg.get());
    EXPECT_TRUE(Shows(image, HintRect(), kHintBack));
    EXPECT_TRUE(Shows(image, m_dlg->GetCellRect(cell % 9, cell / 9), kTargetShade));

    Key(Qt::Key_H);
    EXPECT_FALSE(m_dlg->m_midEnd.HasHint());
    EXPECT_EQ(m_dlg->m_board.GetDigit(cell % 9, cell / 9), hint.step.nPlaceDigit);
    EXPECT_EQ(m_dlg->m_board.m_nCursorY * 9 + m_dlg->m_board.m_nCursorX, cell);
    image = Grab(m_dlg.get());
    EXPECT_FALSE(Shows(image, HintRect(), kHintBack));
    EXPECT_FALSE(Shows(image, m_dlg->GetCellRect(cell % 9, cell / 9), kTargetShade));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_dlg->m_board.GetDigit(cell % 9, cell / 9), 0);

    // Another key dismisses it: the sentence and the shading go.
    Key(Qt::Key_H);
    ASSERT_TRUE(Shows(Grab(m_dlg.get()), HintRect(), kHintBack));
    Key(Qt::Key_Left);
    EXPECT_FALSE(m_dlg->m_midEnd.HasHint());
    EXPECT_FALSE(Shows(Grab(m_dlg.get()), HintRect(), kHintBack));
    EXPECT_TRUE(m_dlg->m_midEnd.IsHelped());
}

TEST_F(HintWindowTest, TheMenuOffersHintAndCandidatesWhereTheKeysWork) {
    Click(IDC_TITLE_START);
    EXPECT_FALSE(MenuItems().contains(QStringLiteral("ヒント\tH")));  // no game yet
    Click(IDOK);
    EnterPlayAndStart();
    const QStringList items = MenuItems();
    ASSERT_GE(items.size(), 6);
    EXPECT_EQ(items[4], QStringLiteral("ヒント\tH"));  // after pause, undo, redo and pencil marks
    EXPECT_EQ(items[5], QStringLiteral("候補をメモに書く\tC"));

    Key(Qt::Key_C);
    int marked = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (m_dlg->m_board.GetDigit(x, y) == 0)
                marked += m_dlg->m_midEnd.GetEditor().Marks().Get(x, y) != 0;
    EXPECT_GT(marked, 0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(x, y), 0);
}

TEST_F(HintWindowTest, AChainIsDrawnAsLinesBetweenItsCandidatesSolidWhereStrongDashedWhereWeak) {
    // A skyscraper: two strong links joined by a weak one.
    solver::Grid puzzle{};
    ASSERT_TRUE(solver::ParseGrid(
        "7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35", puzzle));
    Click(IDC_TITLE_CREATE);
    CGameState state;
    for (int i = 0; i < 81; ++i) state.digits[i] = puzzle[i];
    ASSERT_TRUE(m_dlg->m_midEnd.RestoreDraft(state));
    CBoardView view;
    for (int press = 0; press < 100 && view.links.empty(); ++press) {
        Key(Qt::Key_H);
        ASSERT_TRUE(m_dlg->m_midEnd.HasHint());
        view = View();
        if (view.links.empty()) Key(Qt::Key_H);
    }
    ASSERT_FALSE(view.links.empty()) << "no chain among the hints";
    const QImage image = Grab(m_dlg.get());
    bool bStrong = false, bWeak = false;
    for (const CLinkView& link : view.links) {
        const auto [nOn, nAll] = LinePixels(image, link);
        SCOPED_TRACE(std::to_string(link.nFromCell) + " to " + std::to_string(link.nToCell));
        if (link.bStrong) {
            EXPECT_GE(nOn * 10, nAll * 9);  // unbroken
            bStrong = true;
        } else {
            EXPECT_GT(nOn, nAll / 4);       // dashes
            EXPECT_LT(nOn, nAll * 9 / 10);  // and gaps between them
            bWeak = true;
        }
    }
    EXPECT_TRUE(bStrong && bWeak);

    // Dismissed, the hint takes its lines with it.
    Key(Qt::Key_Left);
    const QImage after = Grab(m_dlg.get());
    for (const CLinkView& link : view.links) EXPECT_EQ(LinePixels(after, link).first, 0);
}

}  // namespace
