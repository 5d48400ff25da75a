// The hint in the window: H shades the step's cells and writes its sentence beside the board, H again
// carries it out as one undoable edit, any other key takes it away; C writes the candidates; the context
// menu offers both.
#include "BoardPixels.h"

namespace {

using namespace pixels;

const QColor kHintBack(0xFF, 0xFC, 0xE8);
const QColor kTargetShade(0xC0, 0xEE, 0xC0);

class HintWindowTest : public WindowTest {
protected:
    CRect HintRect() {
        const CRect rc = m_dlg->GetHintRect();
        const QRect shown =
            m_dlg->GetTemplateTransform().mapRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()));
        return CRect{shown.left(), shown.top(), shown.left() + shown.width(), shown.top() + shown.height()};
    }
    QStringList MenuItems() { return ContextMenuItems(Centre(m_dlg->GetCellRect(4, 4))); }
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

}  // namespace
