// The board's theme: the dark board reads, text against its background, measured on the painted pixels;
// the choice is made in 設定 and kept, and the window changes at once, also when the desktop turns dark.
#include <QAbstractButton>
#include <QImage>
#include <QRadioButton>
#include <cmath>
#include <cstdio>
#include <map>

#include "WindowFixture.h"
#include "ui/SettingsDlg.h"
#include "ui/Theme.h"

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background of an area is its commonest colour; its text is the pixel that stands out most from it (the
// core of a glyph, where smoothing has left the text's own colour). 0 when the area holds no text.
double TextContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    QRgb back = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) back = rgb, most = n;
    double best = 0;
    for (const auto& [rgb, n] : counts) best = std::max(best, rgb == back ? 0.0 : Contrast(rgb, back));
    return best;
}

QRect Area(const CRect& rc) {
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}

class ThemeTest : public WindowTest {
protected:
    void Wear(Theme theme) {
        m_dlg->m_dealOptions.theme = theme;
        m_dlg->ApplyTheme();
    }
    QImage Grab() {
        QApplication::processEvents();
        return m_dlg->grab().toImage();
    }
    // Every digit and every pencil mark the board shows, and the least contrast of each kind of pair.
    void Measure(const char* what) {
        const QImage image = Grab();
        const CBoardView view = View();
        const CBoardLines lines = m_dlg->GetLines();
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const CCellView& cell = view.Cell(x, y);
                const CRect rc = lines.Cell(x, y);
                const int w = lines.Width(3);  // clear of the widest frame
                const std::string pair = std::string(what) +
                                         (cell.nDigit == 0 ? " marks"
                                          : cell.bGiven    ? " given"
                                                           : " digit") +
                                         " on shade " + std::to_string(cell.nShade) + " highlight " +
                                         std::to_string(cell.nHighlight);
                if (cell.nDigit != 0) {
                    Note(pair, TextContrast(image, Area(CRect{rc.left + w, rc.top + w, rc.right - w + 1,
                                                              rc.bottom - w + 1})));
                    continue;
                }
                for (int d = 1; d <= 9; ++d)
                    if (((cell.wMarks | cell.wShown | cell.wStruck) >> (d - 1)) & 1)
                        Note(pair + ((cell.wStruck >> (d - 1)) & 1 ? " struck" : ""),
                             TextContrast(image, Area(lines.Mark(x, y, d))));
            }
        }
    }
    void Note(const std::string& pair, double contrast) {
        EXPECT_GE(contrast, 4.5) << pair;
        auto [it, added] = m_least.emplace(pair, contrast);
        if (!added) it->second = std::min(it->second, contrast);
    }
    std::map<std::string, double> m_least;
};

// A game on the dark board with every kind of text the window paints: givens, the player's digits and
// marks, on the plain board, both highlights, the hint's shades (a wrong digit's, then a step's) and the
// struck candidates; the hint's sentence, the pencil sign on and off, and the paused board's word.
TEST_F(ThemeTest, EveryTextOfTheDarkBoardStandsOutFromItsBackground) {
    EnterPlayAndStart(IDC_STAGE1 + 2, IDC_LEVEL1 + 2);
    Wear(Theme::Dark);
    m_dlg->m_midEnd.SetHighlights(true, true);
    std::vector<std::pair<int, int>> empty;
    for (int i = 0; i < 81; ++i)
        if (Shown(i % 9, i / 9) == 0) empty.emplace_back(i % 9, i / 9);
    ASSERT_GE(empty.size(), 4u);
    // Marks in one cell, a wrong digit in another (a digit its row already has is never the solution).
    MoveTo(empty[0].first, empty[0].second);
    Key(Qt::Key_N);
    for (Qt::Key key :
         {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9})
        Key(key);
    Key(Qt::Key_N);
    const auto [wx, wy] = empty[1];
    int wrong = 0;
    for (int x = 0; x < 9 && wrong == 0; ++x) wrong = Shown(x, wy);
    MoveTo(wx, wy);
    Key(static_cast<Qt::Key>(Qt::Key_0 + wrong));
    Measure("highlights:");
    Key(Qt::Key_H);  // the wrong digit, shaded
    Measure("wrong:");
    const QImage hinted = Grab();
    const CRect box = m_dlg->GetHintRect();
    Note("hint sentence", TextContrast(hinted, Area(box).adjusted(2, 2, -2, -2)));
    Key(Qt::Key_H);  // it goes
    Key(Qt::Key_C);  // every candidate, so that the step's struck ones show
    Key(Qt::Key_H);
    ASSERT_TRUE(m_dlg->m_midEnd.GetHint().has_value());
    Measure("step:");
    const CRect sign = m_dlg->GetPencilSignRect();
    Note("pencil sign off", TextContrast(Grab(), Area(sign)));
    Key(Qt::Key_N);
    Note("pencil sign on", TextContrast(Grab(), Area(sign)));
    Key(Qt::Key_P);
    Note("paused", TextContrast(Grab(), Item(IDC_BOARD)->geometry().adjusted(4, 4, -4, -4)));
    for (const auto& [pair, least] : m_least) std::printf("%-50s %.2f\n", pair.c_str(), least);
    for (const char* needed :
         {"highlights: given on shade 0 highlight 1", "highlights: given on shade 0 highlight 2",
          "highlights: marks on shade 0 highlight 0", "wrong: digit on shade 4 highlight 0"})
        EXPECT_EQ(m_least.count(needed), 1u) << needed;
}

// 暗い in 設定 turns the window dark at once and is kept; 明るい brings back the very pixels of before. The
// row's texts fit the dialog, below the highlights and clear of OK.
TEST_F(ThemeTest, TheChoiceIsMadeInTheSettingsKeptAndPutOnAtOnce) {
    {
        CSettingsDlg dialog;
        const auto control = [&](int nID) {
            return dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(nID));
        };
        for (int nID : {IDC_THEME_LABEL, IDC_THEME_LIGHT, IDC_THEME_DARK, IDC_THEME_SYSTEM}) {
            ASSERT_NE(control(nID), nullptr) << nID;
            EXPECT_GT(control(nID)->geometry().top(), control(IDC_SAME_DIGIT_NOTE)->geometry().bottom())
                << nID;
            EXPECT_LT(control(nID)->geometry().bottom(), control(IDOK)->geometry().top()) << nID;
            EXPECT_LE(control(nID)->sizeHint().width(), control(nID)->width()) << nID;
        }
    }
    const auto choose = [this](int nID) {
        AnswerModals([nID](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("ctl%1").arg(nID))->click();
            QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
        });
        Click(IDC_TITLE_SETTINGS);
    };
    choose(IDC_THEME_LIGHT);  // as it was: the dialog leaves the focus where it puts it every time
    const QImage light = Grab();
    choose(IDC_THEME_DARK);
    EXPECT_EQ(m_dlg->m_dealOptions.theme, Theme::Dark);
    EXPECT_NE(ReadText(m_dir.File("Setting.ini")).find("Theme=1\n"), std::string::npos);
    const QImage dark = Grab();
    const QPoint inTitle = Item(IDC_TITLE_PICTURE)->geometry().topLeft() + QPoint(3, 3);
    EXPECT_EQ(dark.pixelColor(inTitle), ColorFromRef(DarkColours().titleBack));
    EXPECT_TRUE(IsDarkPalette(m_dlg->palette()));
    choose(IDC_THEME_LIGHT);
    EXPECT_EQ(Grab(), light);
    // A new window starts with the theme kept.
    choose(IDC_THEME_DARK);
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    EXPECT_EQ(&m_dlg->Colours(), &DarkColours());
}

// システムに合わせる follows the desktop's palette as it changes, and leaves the window the desktop's own.
TEST_F(ThemeTest, TheDesktopsChoiceIsFollowedAsItChanges) {
    const QPalette desktop = QApplication::palette();
    ASSERT_FALSE(IsDarkPalette(desktop));
    Wear(Theme::System);
    EXPECT_EQ(&m_dlg->Colours(), &LightColours());
    QApplication::setPalette(DarkWindowPalette());
    QApplication::processEvents();
    EXPECT_EQ(&m_dlg->Colours(), &DarkColours());
    EXPECT_EQ(Grab().pixelColor(Item(IDC_TITLE_PICTURE)->geometry().topLeft() + QPoint(3, 3)),
              ColorFromRef(DarkColours().titleBack));
    QApplication::setPalette(desktop);
    QApplication::processEvents();
    EXPECT_EQ(&m_dlg->Colours(), &LightColours());
    // The light board on a dark desktop stays the light board.
    Wear(Theme::Light);
    QApplication::setPalette(DarkWindowPalette());
    QApplication::processEvents();
    EXPECT_EQ(&m_dlg->Colours(), &LightColours());
    QApplication::setPalette(desktop);
}

// Every text colour of the dark set against every background it can be painted on, shades and highlights
// included, also those no game above happened to show.
TEST(DarkColours, EveryPairOfTextAndBackgroundReachesFourAndAHalf) {
    const CBoardColours& c = DarkColours();
    const auto rgb = [](COLORREF cr) { return ColorFromRef(cr).rgb(); };
    for (COLORREF text : {c.givenDigit, c.userDigit, c.mark, c.struckMark})
        for (COLORREF back : {c.background, c.cursorUnits, c.sameDigit, c.unitShade, c.basisShade,
                              c.targetShade, c.wrongShade, c.centreShade})
            EXPECT_GE(Contrast(rgb(text), rgb(back)), 4.5) << std::hex << text << " on " << back;
    EXPECT_GE(Contrast(rgb(c.userDigit), rgb(c.hintBack)), 4.5);
    EXPECT_GE(Contrast(rgb(c.pencilOnText), rgb(c.pencilOn)), 4.5);
    EXPECT_GE(Contrast(rgb(c.pencilOffText), rgb(c.pencilOff)), 4.5);
}

}  // namespace
