// What the board looks like, read from grabbed pixels: frames, marks, digits only during a game.
#include <QImage>

#include "WindowFixture.h"

namespace {

const QColor kBackground(250, 250, 250);
const QColor kCursor(204, 0, 0);
const QColor kConflict(12, 0, 204);
const QColor kFrame(38, 38, 38);

class PaintTest : public WindowTest {
protected:
    // A cell where the board paints it, at the template's size.
    CRect Cell(int x, int y) { return m_dlg->GetGeometry().Cell(x, y); }
    QImage Grab() {
        QApplication::processEvents();
        return m_dlg->grab().toImage();
    }
    // Colours found strictly inside the cell, away from its frame.
    std::set<QRgb> Inside(const QImage& image, const CRect& rc) {
        std::set<QRgb> colours;
        for (int y = rc.top + 3; y < rc.bottom - 2; ++y)
            for (int x = rc.left + 3; x < rc.right - 2; ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    }
};

TEST_F(PaintTest, CursorAndConflictFramesLandOnTheirPixels) {
    Click(IDC_TITLE_CREATE);
    MoveTo(1, 4);
    Key(Qt::Key_5);
    MoveTo(7, 4);
    Key(Qt::Key_5);
    MoveTo(4, 4);
    const QImage image = Grab();

    const CRect cursor = Cell(4, 4);
    const int midY = (cursor.top + cursor.bottom) / 2;
    for (int x : {cursor.left - 1, cursor.left, cursor.left + 1, cursor.right - 1, cursor.right + 1}) {
        EXPECT_EQ(image.pixelColor(x, midY), kCursor) << x;
    }
    // The cell to the right draws its own frame later, over the middle of the shared edge.
    EXPECT_EQ(image.pixelColor(cursor.right, midY), kFrame);
    EXPECT_EQ(image.pixelColor(cursor.left + 2, midY), kBackground);

    const CRect conflict = Cell(1, 4);
    const int conflictY = (conflict.top + conflict.bottom) / 2;
    EXPECT_EQ(image.pixelColor(conflict.left - 1, conflictY), kConflict);
    EXPECT_EQ(image.pixelColor(conflict.left, conflictY), kConflict);
    EXPECT_EQ(image.pixelColor(conflict.left + 1, conflictY), kBackground);

    const CRect plain = Cell(0, 0);
    EXPECT_EQ(image.pixelColor(plain.left, plain.top + 5), kFrame);
    EXPECT_EQ(image.pixelColor(plain.left + 1, plain.top + 5), kBackground);
    // The editor draws the digits it holds.
    for (int x : {1, 7}) EXPECT_TRUE(Inside(image, Cell(x, 4)).count(kFrame.rgb() & 0xFFFFFF)) << x;
}

TEST_F(PaintTest, DigitsShowOnlyWhileTheGameRunsInTheirColours) {
    EnterPlayAndStart();
    int gx = -1, gy = -1;
    for (int y = 0; y < 9 && gx < 0; ++y)
        for (int x = 0; x < 9 && gx < 0; ++x)
            if (m_dlg->m_board.GetDigit(x, y) != 0 && (x != 0 || y != 0)) gx = x, gy = y;
    ASSERT_GE(gx, 0);
    QImage image = Grab();
    EXPECT_TRUE(Inside(image, Cell(gx, gy)).count(kCursor.rgb() & 0xFFFFFF));  // a given digit is red

    Click(IDC_GAME_STOP);
    image = Grab();
    EXPECT_EQ(Inside(image, Cell(gx, gy)), std::set<QRgb>{kBackground.rgb() & 0xFFFFFF});
}

// The board's frames are counted where no control covers the board area: none on the title screen, many in
// the editor.
TEST_F(PaintTest, TitleModePaintsNoBoard) {
    const auto framePixels = [&] {
        const QImage image = Grab();
        const CRect board = m_dlg->GetBoardRect();
        std::vector<QRect> controls;
        for (QWidget* child : m_dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child != Item(IDC_BOARD)) controls.push_back(child->geometry());
        int frames = 0;
        for (int y = board.top; y < board.bottom; ++y) {
            for (int x = board.left; x < board.right; ++x) {
                bool covered = false;
                for (const QRect& control : controls) covered |= control.contains(x, y);
                frames += !covered && image.pixel(x, y) == kFrame.rgb();
            }
        }
        return frames;
    };
    EXPECT_EQ(framePixels(), 0);
    Click(IDC_TITLE_CREATE);
    EXPECT_GT(framePixels(), 1000);
}

}  // namespace
