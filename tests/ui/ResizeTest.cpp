// The main dialog grows with its window: controls, fonts and the board keep their proportions.
#include <QPushButton>
#include <QtTest/QTest>

#include "WindowFixture.h"
#include "ui/NumberPad.h"

namespace {

class ResizeTest : public WindowTest {
protected:
    void ResizeTo(QSize size) {
        m_dlg->resize(size);
        ASSERT_TRUE(ServeUntil([&] { return m_dlg->size() == size; }));
        QApplication::processEvents();
    }
};

TEST_F(ResizeTest, TemplateSizeIsTheDefaultAndSixTenthsOfItTheLeast) {
    const QSize base = m_dlg->size();
    EXPECT_EQ(m_dlg->GetTemplateSize(), base);
    EXPECT_GT(m_dlg->maximumWidth(), 4 * base.width());
    EXPECT_EQ(m_dlg->GetScale(), 1.0);
    EXPECT_NEAR(m_dlg->minimumWidth(), 0.6 * base.width(), 1);
    EXPECT_NEAR(m_dlg->minimumHeight(), 0.6 * base.height(), 1);
    m_dlg->resize(base / 4);
    QApplication::processEvents();
    EXPECT_EQ(m_dlg->size(), m_dlg->minimumSize());
    EXPECT_NEAR(m_dlg->GetScale(), 0.6, 0.01);
}

TEST_F(ResizeTest, ControlsFontsAndBoardScaleTogether) {
    const QSize base = m_dlg->size();
    Click(IDC_TITLE_START);
    m_dlg->OnTimer(0);
    const QRect start = Item(IDC_GAME_START)->geometry();
    const QRect board = Item(IDC_BOARD)->geometry();
    const double points = m_dlg->font().pointSizeF();

    // Twice as wide and twice as high: everything doubles.
    ResizeTo(base * 2);
    EXPECT_DOUBLE_EQ(m_dlg->GetScale(), 2.0);
    const QRect big = Item(IDC_GAME_START)->geometry();
    EXPECT_NEAR(big.left(), 2 * start.left(), 1);
    EXPECT_NEAR(big.top(), 2 * start.top(), 1);
    EXPECT_NEAR(big.width(), 2 * start.width(), 1);
    EXPECT_NEAR(big.height(), 2 * start.height(), 1);
    EXPECT_DOUBLE_EQ(Item(IDC_GAME_START)->font().pointSizeF(), 2 * points);
    for (int nID : {IDC_STAGE1, IDC_STAGE10, IDC_LEVEL1,
                    IDC_LEVEL5})  // the radios' labels too, which have a style of their own
        EXPECT_DOUBLE_EQ(Item(nID)->font().pointSizeF(), 2 * points) << nID;
    EXPECT_NEAR(Item(IDC_BOARD)->geometry().width(), 2 * board.width(), 1);

    // The board is painted at the new size: the cursor's frame on the first cell, scaled, with a wider pen.
    const QImage image = m_dlg->grab().toImage();
    const QColor cursor(0xCC, 0, 0);
    const QPoint corner = board.topLeft() * 2;
    int red = 0;
    for (int d = 0; d < 8; ++d) red += image.pixelColor(corner + QPoint(d, 20)).rgb() == cursor.rgb();
    EXPECT_GE(red, 4);  // three pixels at the template's size, six at twice the size

    // Wider than the proportions allow: the height decides, and the layout sits in the middle.
    ResizeTo(QSize(base.width() * 3, base.height() * 2));
    EXPECT_DOUBLE_EQ(m_dlg->GetScale(), 2.0);
    EXPECT_NEAR(Item(IDC_GAME_START)->geometry().left(), base.width() / 2 + 2 * start.left(), 1);
    EXPECT_NEAR(Item(IDC_GAME_START)->geometry().top(), 2 * start.top(), 1);

    // Smaller, down to six tenths: everything shrinks alike.
    ResizeTo(m_dlg->minimumSize());
    const double least = m_dlg->GetScale();
    EXPECT_NEAR(least, 0.6, 0.01);
    EXPECT_NEAR(Item(IDC_GAME_START)->geometry().width(), least * start.width(), 1);
    EXPECT_NEAR(Item(IDC_BOARD)->geometry().width(), least * board.width(), 1);
    EXPECT_NEAR(Item(IDC_LEVEL5)->font().pointSizeF(), least * points, 0.01);

    // Back to the template size: back to the template layout.
    ResizeTo(base);
    EXPECT_EQ(Item(IDC_GAME_START)->geometry(), start);
    EXPECT_DOUBLE_EQ(m_dlg->font().pointSizeF(), points);
}

// The mouse finds the cells where they show: a click on a cell of the grown board moves the cursor there,
// and a second click opens the number pad beside that cell.
TEST_F(ResizeTest, ClicksLandOnTheCellsOfTheGrownBoard) {
    const QSize base = m_dlg->size();
    Click(IDC_TITLE_CREATE);  // create mode: the board takes clicks at any time
    const QRect board = Item(IDC_BOARD)->geometry();
    ResizeTo(base * 2);
    for (const auto& [x, y] : {std::pair{7, 2}, std::pair{1, 8}, std::pair{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
        // The middle of the cell at the template's size, twice as far from the corner.
        const QPoint at(2 * board.left() + (2 * x + 1) * board.width() / 9,
                        2 * board.top() + (2 * y + 1) * board.height() / 9);
        QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, at);
        EXPECT_EQ(m_dlg->m_board.m_nCursorX, x);
        EXPECT_EQ(m_dlg->m_board.m_nCursorY, y);
        QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, at);
        CNumberPad* pad = m_dlg->GetNumberPad();
        ASSERT_TRUE(pad->isVisible());
        const int cell = 2 * board.width() / 9;
        const bool beside = pad->geometry().left() >= at.x() || pad->geometry().right() <= at.x();
        EXPECT_TRUE(beside);
        EXPECT_LT(std::abs(pad->geometry().center().y() - at.y()), pad->height() / 2 + cell);
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        EXPECT_FALSE(pad->isVisible());
    }
}

}  // namespace
