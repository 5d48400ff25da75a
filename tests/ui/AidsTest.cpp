// The play aids: the settings' two highlights painted behind the cells, and the number pad's count of the
// digits still to place.
#include <QCheckBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include "BoardPixels.h"
#include "ui/NumberPad.h"
#include "ui/SettingsDlg.h"

namespace {

using namespace pixels;

const QColor kUnitShade(226, 234, 244);
const QColor kSameDigit(252, 228, 150);

// The union of the window's paint regions since the last Take.
class PaintRegions : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) m_region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion Take() { return std::exchange(m_region, QRegion()); }

private:
    QRegion m_region;
};

class AidsTest : public WindowTest {
protected:
    CRect Cell(int x, int y) { return m_dlg->GetCellRect(x, y); }
    int Digit(int x, int y) { return m_dlg->m_board.GetDigit(x, y); }
    void SetHighlights(bool bShadeUnits, bool bSameDigit) {
        m_dlg->m_dealOptions.bShadeUnits = bShadeUnits;
        m_dlg->m_dealOptions.bSameDigit = bSameDigit;
        m_dlg->m_midEnd.SetHighlights(bShadeUnits, bSameDigit);
        m_dlg->update();
    }
    // What the inside of a cell shows behind its digit: the shade, the same-digit tint, or neither.
    std::string Behind(const QImage& image, int x, int y) {
        const bool bShade = Shows(image, Cell(x, y), kUnitShade);
        const bool bSame = Shows(image, Cell(x, y), kSameDigit);
        return bShade && bSame ? "both" : bShade ? "shade" : bSame ? "same" : "none";
    }
};

// Each option alone and both together, on a running game with the cursor on a digit: which cells are tinted,
// and a digit's cell keeps its tint right up to the digit (no box of the board's background around it).
TEST_F(AidsTest, HighlightsTintTheCursorsUnitsAndItsDigit) {
    EnterPlayAndStart();
    // The cursor on a digit at (4, 4); its digit elsewhere, away from the cursor's row, column and block.
    int cx = 4, cy = 4;
    while (Digit(cx, cy) == 0) cx = (cx + 1) % 9;
    MoveTo(cx, cy);
    const int digit = Digit(cx, cy);
    int sx = -1, sy = -1;
    for (int i = 0; i < 81 && sx < 0; ++i) {
        const int x = i % 9, y = i / 9;
        if (Digit(x, y) == digit && x != cx && y != cy && (x / 3 != cx / 3 || y / 3 != cy / 3))
            sx = x, sy = y;
    }
    ASSERT_GE(sx, 0);
    // A cell of the cursor's column outside its block, and one in none of its units (both not the digit).
    int colY = (cy + 3) % 9;
    while (Digit(cx, colY) == digit) colY = (colY + 1) % 9;
    int freeX = (cx + 3) % 9, freeY = (cy + 3) % 9;
    while (Digit(freeX, freeY) == digit || freeX == sx || freeX / 3 == cx / 3) freeX = (freeX + 1) % 9;

    struct Case {
        const char* name;
        bool bShadeUnits, bSameDigit;
        std::string cursor, column, other, free;
    };
    const Case cases[] = {
        {"both off", false, false, "none", "none", "none", "none"},
        {"units shaded", true, false, "shade", "shade", "none", "none"},
        {"same digit", false, true, "same", "none", "same", "none"},
        {"both: the digit's tint wins", true, true, "same", "shade", "same", "none"},
    };
    for (const Case& c : cases) {
        SetHighlights(c.bShadeUnits, c.bSameDigit);
        const QImage image = Grab(m_dlg.get());
        EXPECT_EQ(Behind(image, cx, cy), c.cursor) << c.name;
        EXPECT_EQ(Behind(image, cx, colY), c.column) << c.name;
        EXPECT_EQ(Behind(image, sx, sy), c.other) << c.name;
        EXPECT_EQ(Behind(image, freeX, freeY), c.free) << c.name;
        if (c.bShadeUnits || c.bSameDigit) {
            EXPECT_FALSE(Shows(image, Cell(cx, cy), kBackground)) << c.name;
        }
        // The digits stay, in their colours.
        EXPECT_TRUE(ShowsNear(image, Cell(sx, sy), m_dlg->m_board.IsGiven(sx, sy) ? kGiven : kDigit, 40))
            << c.name;
    }

    // An empty cursor cell marks no digit; the pause hides every tint with the cells.
    int ex = 0, ey = 0;
    while (Digit(ex, ey) != 0) ex = (ex + 1) % 9, ey += ex == 0;
    MoveTo(ex, ey);
    SetHighlights(false, true);
    QImage image = Grab(m_dlg.get());
    EXPECT_EQ(Behind(image, sx, sy), "none");
    SetHighlights(true, true);
    Key(Qt::Key_P);
    ASSERT_TRUE(m_dlg->m_midEnd.IsPaused());
    image = Grab(m_dlg.get());
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Behind(image, i % 9, i / 9), "none") << i;
}

// A click repaints only the two cells whose frames change, unless a highlight is on: then the shade leaves
// the whole old row behind, and the board is repainted.
TEST_F(AidsTest, AClickRepaintsTheBoardWhileHighlightsAreOn) {
    Click(IDC_TITLE_CREATE);
    PaintRegions regions;
    m_dlg->installEventFilter(&regions);
    const auto clickRegion = [&](int x, int y) {
        QApplication::processEvents();
        regions.Take();
        QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(x, y)));
        QApplication::processEvents();
        return regions.Take();
    };
    const QRect farCell = [&] {
        const CRect rc = Cell(8, 0);
        return QRect(rc.left, rc.top, rc.Width(), rc.Height());
    }();
    EXPECT_FALSE(clickRegion(1, 1).intersects(farCell));  // as before: the cursor's two cells
    SetHighlights(true, false);
    EXPECT_TRUE(clickRegion(2, 5).contains(farCell));
    EXPECT_EQ(Behind(Grab(m_dlg.get()), 8, 5), "shade");
    EXPECT_EQ(Behind(Grab(m_dlg.get()), 8, 1), "none");
}

// The two check boxes sit below the dialog's earlier controls, each with its line of explanation under it,
// start off, and OK keeps them.
TEST_F(AidsTest, SettingsDialogTurnsTheHighlightsOn) {
    {
        CSettingsDlg dialog;
        const auto geometry = [&](int nID) {
            QWidget* control = dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(nID));
            EXPECT_NE(control, nullptr) << nID;
            return control != nullptr ? control->geometry() : QRect();
        };
        const int okTop = geometry(IDOK).top();
        EXPECT_LT(geometry(IDC_SHUFFLE).bottom(), geometry(IDC_SHADE_UNITS).top());
        EXPECT_LT(geometry(IDC_SHADE_UNITS).bottom(), geometry(IDC_SHADE_UNITS_NOTE).top());
        EXPECT_LT(geometry(IDC_SHADE_UNITS_NOTE).bottom(), geometry(IDC_SAME_DIGIT).top());
        EXPECT_LT(geometry(IDC_SAME_DIGIT).bottom(), geometry(IDC_SAME_DIGIT_NOTE).top());
        EXPECT_LT(geometry(IDC_SAME_DIGIT_NOTE).bottom(), okTop);
        for (int nID : {IDC_SHADE_UNITS_NOTE, IDC_SAME_DIGIT_NOTE}) {
            auto* note = dialog.findChild<QLabel*>(QStringLiteral("ctl%1").arg(nID));
            ASSERT_NE(note, nullptr);
            EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width()) << nID;
            EXPECT_LE(note->geometry().right(), dialog.width()) << nID;
        }
    }
    AnswerModals([](QDialog& dialog) {
        auto* shade = dialog.findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(IDC_SHADE_UNITS));
        auto* same = dialog.findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(IDC_SAME_DIGIT));
        ASSERT_TRUE(shade != nullptr && same != nullptr);
        EXPECT_FALSE(shade->isChecked());
        EXPECT_FALSE(same->isChecked());
        QTest::mouseClick(shade, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(same, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
    });
    Click(IDC_TITLE_SETTINGS);
    EXPECT_EQ(m_dlg->m_dealOptions, (DealOptions{PuzzleKind::Classic, false, true, true}));
    EXPECT_TRUE(ServeUntil([this] {
        return ReadText(m_dir.File("Setting.ini")).find("ShadeUnits=1\nSameDigit=1\n") != std::string::npos;
    }));
}

// Under each digit of the pad, how many are still to place: counted from the board shown, done at nine, and
// told as too many beyond; placing a digit counts it down.
TEST_F(AidsTest, NumberPadShowsTheDigitsLeft) {
    // A solved board with its first two 3s changed: one emptied, one made a 5 (ten 5s, seven 3s).
    std::string rows = kSolvedRows;
    const std::size_t first3 = rows.find('3'), second3 = rows.find('3', first3 + 1);
    rows[first3] = '0';
    rows[second3] = '5';
    BoardFromText(rows).SaveToFile(m_dir.File("aids.ini"));
    Click(IDC_TITLE_CREATE);
    m_nextFile = m_dir.File("aids.ini");
    Click(IDC_LOAD);
    int ex = -1, ey = -1;
    for (int i = 0; i < 81 && ex < 0; ++i)
        if (Digit(i % 9, i / 9) == 0) ex = i % 9, ey = i / 9;
    ASSERT_GE(ex, 0) << "the puzzle file did not load";

    CNumberPad* pad = m_dlg->GetNumberPad();
    const auto told = [pad](int n) { return pad->GetButton(n)->accessibleDescription().toStdString(); };
    QTest::mouseDClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(ex, ey)));
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(told(3), "残り2個");
    EXPECT_EQ(told(5), "1個多すぎます");
    for (int n : {1, 2, 4, 6, 7, 8, 9}) EXPECT_EQ(told(n), "置き終わりました") << n;
    // Done and not done are drawn apart.
    const QImage done = pad->GetButton(1)->grab().toImage(), two = pad->GetButton(3)->grab().toImage();
    EXPECT_NE(done, two);

    QTest::mouseClick(pad->GetButton(3), Qt::LeftButton);
    EXPECT_EQ(Digit(ex, ey), 3);
    QTest::mouseDClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(ex, ey)));
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(told(3), "残り1個");
    // In pencil mode the pad stays open; 消す takes the 3 away again and the count follows.
    Key(Qt::Key_N);
    QTest::mouseClick(pad->GetButton(0), Qt::LeftButton);
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(Digit(ex, ey), 0);
    EXPECT_EQ(told(3), "残り2個");
}

}  // namespace
