// The board reads at every size of the window: every line shows, block lines stay thicker, and pencil marks
// stay crisp in their rows down to the least size.
#include <QImage>
#include <QtTest/QTest>

#include "WindowFixture.h"
#include "ui/WindowPlace.h"

namespace {

// The lines and digits, dark on the light board.
bool Dark(QRgb rgb) {
    return qGray(rgb) < 128;
}

// Any ink of a small digit, its smoothed edges too.
bool Ink(QRgb rgb) {
    return qGray(rgb) < 200;
}

// Dark pixels along a line of the image, gathered into bands: runs apart by at most one light pixel are one
// band (two lines a pixel apart read as one thick line). The number of dark pixels of each band.
std::vector<int> DarkBands(const QImage& image, QPoint from, QPoint step, int nLength) {
    std::vector<int> bands;
    int nLight = 2;
    for (int i = 0; i < nLength; ++i) {
        const QPoint at = from + step * i;
        if (!Dark(image.pixel(at))) {
            ++nLight;
            continue;
        }
        if (nLight > 1) bands.push_back(0);
        ++bands.back();
        nLight = 0;
    }
    return bands;
}

class LegibleTest : public WindowTest {
protected:
    void ResizeTo(QSize size) {
        m_dlg->resize(size);
        ASSERT_TRUE(ServeUntil([&] { return m_dlg->size() == size; }));
        QApplication::processEvents();
    }
    QImage Grab() {
        QApplication::processEvents();
        return m_dlg->grab().toImage();
    }
};

// Across and down the empty board, through the middle of row and column 4: ten lines each way, the two inside
// ones between blocks thicker than every line between cells.
TEST_F(LegibleTest, EveryLineShowsAndBlockLinesAreThickerAtEverySize) {
    Click(IDC_TITLE_CREATE);  // an empty board, the cursor in the corner
    const QSize base = m_dlg->GetTemplateSize();
    for (const double scale : {0.0, 450.0 / 714, 0.7, 0.75, 0.9, 1.0, 1.37, 2.0}) {
        // 0: the least size; 450 x 322 lost the lines inside the bands before.
        const QSize size = scale == 0.0 ? m_dlg->minimumSize() : (QSizeF(base) * scale).toSize();
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizeTo(size);
        const QImage image = Grab();
        const QRect board = Item(IDC_BOARD)->geometry();
        const CRect middle = m_dlg->GetCellRect(4, 4);
        const QPoint centre((middle.left + middle.right) / 2, (middle.top + middle.bottom) / 2);
        const std::vector<int> across =
            DarkBands(image, QPoint(board.left() - 2, centre.y()), QPoint(1, 0), board.width() + 4);
        const std::vector<int> down =
            DarkBands(image, QPoint(centre.x(), board.top() - 2), QPoint(0, 1), board.height() + 4);
        for (const std::vector<int>& lines : {across, down}) {
            ASSERT_EQ(lines.size(), 10u) << testing::PrintToString(lines);
            for (int cell : {1, 2, 4, 5, 7, 8})
                for (int block : {3, 6})
                    EXPECT_GT(lines[block], lines[cell]) << testing::PrintToString(lines);
        }
    }
}

// Marks of one row only, at the least size: every pixel of their ink lies inside that row's boxes, and each
// is at least six pixels tall, the least in which the nine digits stayed apart on the grabs (at 0.55 of the
// template the font would have to shrink to five pixels of ink, and 6, 8 and 9 ran together).
TEST_F(LegibleTest, MarksStayInTheirRowsAndReadAtTheLeastSize) {
    Click(IDC_TITLE_CREATE);
    ResizeTo(m_dlg->minimumSize());
    Key(Qt::Key_N);
    MoveTo(4, 4);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) Key(key);
    MoveTo(6, 4);
    for (Qt::Key key : {Qt::Key_7, Qt::Key_8, Qt::Key_9}) Key(key);
    MoveTo(0, 0);
    const QImage image = Grab();
    const CBoardLines lines = m_dlg->GetLines();
    for (const auto& [x, first] : {std::pair{4, 1}, std::pair{6, 7}}) {
        SCOPED_TRACE(testing::Message() << "cell " << x << ", marks from " << first);
        const CRect cell = lines.Cell(x, 4);
        const int w = lines.Width(1);
        std::set<int> inkRows;
        for (int y = cell.top + w; y < cell.bottom; ++y)
            for (int px = cell.left + w; px < cell.right; ++px)
                if (Ink(image.pixel(px, y))) inkRows.insert(y);
        ASSERT_FALSE(inkRows.empty());
        const CRect box = lines.Mark(x, 4, first);
        EXPECT_GE(*inkRows.begin(), box.top);
        EXPECT_LT(*inkRows.rbegin(), box.bottom);
        for (int d = first; d < first + 3; ++d) {
            const CRect mark = lines.Mark(x, 4, d);
            int top = mark.bottom, bottom = mark.top;
            for (int y = mark.top; y < mark.bottom; ++y)
                for (int px = mark.left; px < mark.right; ++px)
                    if (Ink(image.pixel(px, y))) top = std::min(top, y), bottom = std::max(bottom, y + 1);
            EXPECT_GE(bottom - top, 6) << "mark " << d;
        }
    }
}

// A kept place is brought wholly onto one screen: the one it lay on most, or the first when on none.
TEST(WindowPlace, KeptPlacesAreBroughtWithinTheScreens) {
    const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize least(429, 307);
    struct Case {
        const char* name;
        QRect kept;
        QRect placed;
    };
    const Case cases[] = {
        {"on the first screen", QRect(100, 50, 714, 511), QRect(100, 50, 714, 511)},
        {"on the second screen", QRect(2000, 300, 800, 600), QRect(2000, 300, 800, 600)},
        {"off every screen", QRect(-5000, 4000, 714, 511), QRect(0, 569, 714, 511)},
        {"half off the right edge", QRect(2900, 100, 714, 511), QRect(2486, 100, 714, 511)},
        {"larger than its screen", QRect(1900, 0, 1500, 1200), QRect(1920, 0, 1280, 1024)},
        {"smaller than the least", QRect(10, 10, 100, 80), QRect(10, 10, 429, 307)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceWithinScreens(c.kept, least, screens), c.placed) << c.name;
}

// The size and place the player gave the window are kept when it closes and come back with the next one; a
// window left where it opened writes nothing.
TEST_F(LegibleTest, TheWindowsSizeAndPlaceAreKeptAndComeBackOnTheScreen) {
    Click(IDC_TITLE_EXIT);
    EXPECT_FALSE(FileExists(m_dir.File("Setting.ini")));
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    const QRect screen = m_dlg->screen()->availableGeometry();
    const QRect chosen(screen.left() + 20, screen.top() + 30, 500, 358);
    m_dlg->setGeometry(chosen);
    ASSERT_TRUE(ServeUntil([&] { return m_dlg->geometry() == chosen; }));
    Click(IDC_TITLE_EXIT);
    EXPECT_NE(ReadText(m_dir.File("Setting.ini")).find("WindowWidth=500\nWindowHeight=358\n"),
              std::string::npos);
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    EXPECT_EQ(m_dlg->geometry(), chosen);
    // A place off every screen, from another desktop: pulled back onto this one, at the least size at most.
    m_dlg.reset();
    WriteText(m_dir.File("Setting.ini"),
              "[Option]\nWindowLeft=-9000\nWindowTop=9000\nWindowWidth=100\nWindowHeight=100\n");
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    EXPECT_TRUE(screen.contains(m_dlg->geometry())) << m_dlg->geometry().x() << "," << m_dlg->geometry().y();
    EXPECT_EQ(m_dlg->size(), m_dlg->minimumSize());
}

}  // namespace
