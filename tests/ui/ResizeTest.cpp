// The main dialog grows with its window: controls, fonts and the board keep their proportions.
#include <QPushButton>

#include "WindowFixture.h"

namespace {

class ResizeTest : public WindowTest {
protected:
    QSize TemplateSize() { return m_dlg->minimumSize(); }
    void ResizeTo(QSize size) {
        m_dlg->resize(size);
        ASSERT_TRUE(ServeUntil([&] { return m_dlg->size() == size; }));
        QApplication::processEvents();
    }
};

TEST_F(ResizeTest, TemplateSizeIsTheDefaultAndTheLeast) {
    const QSize base = m_dlg->size();
    EXPECT_EQ(TemplateSize(), base);
    EXPECT_GT(m_dlg->maximumWidth(), 4 * base.width());
    EXPECT_EQ(m_dlg->GetScale(), 1.0);
    m_dlg->resize(base / 2);
    QApplication::processEvents();
    EXPECT_EQ(m_dlg->size(), base);
}

TEST_F(ResizeTest, ControlsFontsAndBoardScaleTogether) {
    const QSize base = m_dlg->size();
    Click(1013);
    m_dlg->OnTimer(0);
    const QRect start = Item(1004)->geometry();
    const QRect board = Item(1000)->geometry();
    const double points = m_dlg->font().pointSizeF();

    // Twice as wide and twice as high: everything doubles.
    ResizeTo(base * 2);
    EXPECT_DOUBLE_EQ(m_dlg->GetScale(), 2.0);
    const QRect big = Item(1004)->geometry();
    EXPECT_NEAR(big.left(), 2 * start.left(), 1);
    EXPECT_NEAR(big.top(), 2 * start.top(), 1);
    EXPECT_NEAR(big.width(), 2 * start.width(), 1);
    EXPECT_NEAR(big.height(), 2 * start.height(), 1);
    EXPECT_DOUBLE_EQ(Item(1004)->font().pointSizeF(), 2 * points);
    EXPECT_NEAR(Item(1000)->geometry().width(), 2 * board.width(), 1);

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
    EXPECT_NEAR(Item(1004)->geometry().left(), base.width() / 2 + 2 * start.left(), 1);
    EXPECT_NEAR(Item(1004)->geometry().top(), 2 * start.top(), 1);

    // Back to the template size: back to the template layout.
    ResizeTo(base);
    EXPECT_EQ(Item(1004)->geometry(), start);
    EXPECT_DOUBLE_EQ(m_dlg->font().pointSizeF(), points);
}

}  // namespace
