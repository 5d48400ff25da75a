// The window in English: the texts of each part, the switch in 設定 that changes the window at once and is
// kept in Setting.ini, and Japanese exactly as before whenever English is not chosen.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "WindowFixture.h"
#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/NumberPad.h"
#include "ui/SettingsDlg.h"
#include "ui/Translations.h"

namespace {

// Japanese again after each test, whatever the test left.
class LanguageTest : public WindowTest {
protected:
    ~LanguageTest() override { SetLanguage(""); }

    // Chooses `name` in 設定's 言語 and closes 設定 with OK.
    void ChooseLanguage(const QString& name) {
        AnswerModals([name](QDialog& dialog) {
            auto* languages = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(IDC_LANGUAGE));
            ASSERT_NE(languages, nullptr);
            const int index = languages->findText(name);
            ASSERT_GE(index, 0) << name.toStdString();
            languages->setCurrentIndex(index);
            QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
        });
        Click(IDC_TITLE_SETTINGS);
    }
    QString ButtonText(int nID) { return static_cast<QAbstractButton*>(Item(nID))->text(); }
};

TEST_F(LanguageTest, SettingsChangeTheWindowAtOnceAndKeepTheChoice) {
    // The best times, once shown in play mode, are in the label when the language changes.
    Click(IDC_TITLE_START);
    ASSERT_TRUE(ServeUntil([this] { return !Text(IDC_RECORDS).isEmpty(); }));
    Click(IDOK);
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("ぺるも"));
    ChooseLanguage(QStringLiteral("English"));
    // No event is served in between: the window speaks English as 設定 closes.
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Pelumo"));
    EXPECT_EQ(ButtonText(IDC_TITLE_START), QStringLiteral("Play"));
    EXPECT_EQ(ButtonText(IDC_TITLE_SETTINGS), QStringLiteral("Settings"));
    EXPECT_EQ(Text(IDC_TIME_LABEL), QStringLiteral("Time"));
    EXPECT_TRUE(Text(IDC_RECORDS).startsWith(QStringLiteral("Best times\nLevel1: ")));
    EXPECT_EQ(m_dlg->GetNumberPad()->GetButton(0)->text(), QStringLiteral("Clear"));
    EXPECT_EQ(Item(IDC_TITLE_PICTURE)->accessibleName(), QStringLiteral("Pelumo"));
    EXPECT_EQ(m_dlg->m_dealOptions.strLanguage, "en");
    EXPECT_TRUE(ServeUntil(
        [this] { return ReadText(m_dir.File("Setting.ini")).find("Language=en\n") != std::string::npos; }));
    // 設定 itself speaks English the next time, with English chosen.
    AnswerModals([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
        auto* languages = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(IDC_LANGUAGE));
        EXPECT_EQ(languages->currentText(), QStringLiteral("English"));
        EXPECT_EQ(languages->itemText(0), QStringLiteral("日本語"));
        dialog.reject();
    });
    Click(IDC_TITLE_SETTINGS);

    ChooseLanguage(QStringLiteral("日本語"));
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("ぺるも"));
    EXPECT_EQ(ButtonText(IDC_TITLE_START), QStringLiteral("スタート"));
    EXPECT_TRUE(Text(IDC_RECORDS).startsWith(QStringLiteral("ハイスコア\nLevel1:")));
    EXPECT_EQ(m_dlg->GetNumberPad()->GetButton(0)->text(), QStringLiteral("消す"));
    EXPECT_EQ(m_dlg->m_dealOptions.strLanguage, "");
    // The key stays, empty: absent and empty both mean Japanese.
    EXPECT_TRUE(ServeUntil(
        [this] { return ReadText(m_dir.File("Setting.ini")).find("Language=\n") != std::string::npos; }));
}

// The language kept in Setting.ini is the window's from its first frame; a comment behind it is no part of
// it, and a language the program does not have leaves it Japanese.
TEST_F(LanguageTest, TheKeptLanguageHoldsFromTheStart) {
    const struct {
        const char* file;
        const char* start;
    } cases[] = {
        {"[Option]\nLanguage=en\n", "Play"},
        {"[Option]\nLanguage=en  ; mine\n", "Play"},
        {"[Option]\nLanguage=xx\n", "スタート"},
        {"[Option]\nPuzzle=1\n", "スタート"},
    };
    for (const auto& c : cases) {
        m_dlg.reset();
        WriteText(m_dir.File("Setting.ini"), c.file);
        m_dlg = std::make_unique<CMainDlg>();
        m_dlg->Create();
        EXPECT_EQ(ButtonText(IDC_TITLE_START), QString::fromUtf8(c.start)) << c.file;
    }
}

// A hint on show changes language with the window.
TEST_F(LanguageTest, TheOpenHintChangesWithTheWindow) {
    Click(IDC_TITLE_CREATE);
    m_dlg->OnTimer(0);
    Key(Qt::Key_H);
    // An empty board has many solutions: the hint says so.
    EXPECT_EQ(View().strHint.rfind("この問題は解が一つではありません。", 0), 0u) << View().strHint;
    m_dlg->m_dealOptions.strLanguage = "en";
    m_dlg->ApplyLanguage();
    EXPECT_EQ(View().strHint.rfind("This puzzle has more than one solution", 0), 0u) << View().strHint;
}

// The words of each part in English, and the same ids in Japanese as before once Japanese is chosen again.
TEST_F(LanguageTest, TextsOfEachPartInEnglishAndJapanese) {
    SHintWords single;
    single.nKind = 4;
    single.nTechnique = static_cast<int>(HintTechnique::HiddenSingle);
    single.nCell = 10;
    single.nDigit = 5;
    single.nCells = 2;
    single.units = {1};
    SHintWords pair;
    pair.nKind = 4;
    pair.nTechnique = static_cast<int>(HintTechnique::NakedPair);
    pair.nCells = 2;
    pair.wDigits = 0b11;
    pair.wEliminated = 0b11;
    pair.units = {20};
    SHintWords wing;
    wing.nKind = 4;
    wing.nTechnique = static_cast<int>(HintTechnique::XWing);
    wing.wDigits = 1u << 6;
    wing.units = {9, 13};
    // An X-Chain of 4 through a group: r1c1 is not 4, so r1c56 holds it, so r3c5 does not.
    SHintWords chain;
    chain.nKind = 4;
    chain.nTechnique = static_cast<int>(HintTechnique::XChain);
    chain.wDigits = 1u << 3;
    chain.links = {{{4, {0}}, {4, {4, 5}}, true}, {{4, {4, 5}}, {4, {22}}, false}};
    std::array<std::uint8_t, 81> shades{};
    std::array<std::uint16_t, 81> struck{};
    shades[0] = 3;
    shades[1] = 2;
    shades[2] = 2;
    struck[80] = 0b101;
    const std::vector<std::pair<std::function<std::string()>, std::pair<const char*, const char*>>> rows = {
        {[] { return LoadResourceString(IDS_GAME_COMPLETED); },
         {"完成です。おめでとうございます", "Complete. Congratulations!"}},
        {[] {
             return FormatResourceString(IDS_NEW_RECORD, {3, 95, 120});
         },
         {"Level3 の記録更新しました( 95 ← 120 秒 )", "New best time for Level3 ( 95 ← 120 s )"}},
        {[] { return FileFailureText("/x/Setting.ini", platform::FileError::ReadOnly); },
         {"/x/Setting.ini\nファイルは読み取り専用です。", "/x/Setting.ini\nThe file is read-only."}},
        {[] { return SolutionsText(1, 3); },
         {"解は一つです（難易度: 普通）", "There is one solution (difficulty: Medium)"}},
        {[&] { return HintText(single); },
         {"【隠れたシングル】この行で 5 が入るのは緑のマスだけです。ほかのマスは黄色のマスの 5 "
          "から見えています。\nもう"
          "一度 H で 5 を入れます。",
          "[Hidden single] In this row, 5 fits only in the green cell. The other cells see the 5 in the "
          "yellow "
          "cells.\nPress H again to place 5."}},
        {[&] { return HintText(pair); },
         {"【ネイキッドペア】このブロックの黄色の2マスには 1 と 2 "
          "しか入りません。このブロックのほかのマスには 1 と 2 "
          "が入りません。\nもう一度 H で赤い候補を消します。",
          "[Naked pair] The 2 yellow cells of this block can hold only 1 and 2. No other cell of this block "
          "can hold "
          "1 and 2.\nPress H again to remove the red candidates."}},
        {[&] { return HintText(wing); },
         {"【Xウィング】2つの列で 7 が入るのは同じ2つの行の黄色のマスだけです。その行のほかのマスには 7 "
          "が入りませ"
          "ん。\nもう一度 H で赤い候補を消します。",
          "[X-Wing] In 2 columns, 7 fits only in the yellow cells of the same 2 rows. No other cell of those "
          "rows can "
          "hold 7.\nPress H again to remove the red candidates."}},
        {[&] { return HintText(chain); },
         {"【Xチェーン】数字 4 だけでつないだ鎖です。1行1列に 4 が入らないとすると、1行5・6列のどこかに 4 "
          "が入り、3行5列には 4 が入りません。つまり1行1列の 4 と3行5列の 4 "
          "の少なくとも一方は正しいので、両方から見える赤い候補は消せます。\nもう一度 H "
          "で赤い候補を消します。",
          "[X-Chain] A chain of the digit 4 alone. If r1c1 is not 4, then 4 is somewhere in r1c56, so r3c5 "
          "is not "
          "4. So r1c1 is 4 or r3c5 is 4, or both: the red candidates that see both ends can go.\nPress H "
          "again to "
          "remove the red candidates."}},
        {[&] { return ShadedCellsText(shades, struck); },
         {"緑のマス：1行1列。黄色のマス：1行2列と1行3列。9行9列の赤い候補：1・3。",
          "Green cells: r1c1. Yellow cells: r1c2 and r1c3. Red candidates in r9c9: 1, 3. "}},
        {[] { return Tr(words::kAskRestart); }, {"最初からやり直しますか?", "Restart from the beginning?"}},
    };
    for (const bool bEnglish : {true, false}) {
        ASSERT_TRUE(SetLanguage(bEnglish ? "en" : ""));
        for (const auto& [text, expected] : rows)
            EXPECT_EQ(text(), bEnglish ? expected.second : expected.first);
    }
}

// The longer English words fit their controls: no button, label or choice of the window or of 設定 is cut.
TEST_F(LanguageTest, EnglishTextsFitTheirControls) {
    SetLanguage("en");
    m_dlg->m_dealOptions.strLanguage = "en";
    m_dlg->ApplyLanguage();
    CSettingsDlg settings;
    for (QWidget* dialog : {static_cast<QWidget*>(m_dlg.get()), static_cast<QWidget*>(&settings)}) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            // A check box or radio button gives its indicator room too: its size hint is all it needs. A push
            // button's text may be drawn smaller than the dialog's (FitButtonTexts), but no smaller than 4/5.
            const bool bPush = qobject_cast<QPushButton*>(button) != nullptr;
            const int needed = bPush ? button->fontMetrics().horizontalAdvance(button->text()) + 4
                                     : button->sizeHint().width();
            if (bPush) {
                EXPECT_GE(button->font().pointSizeF(), dialog->font().pointSizeF() * 0.8)
                    << button->text().toStdString();
            }
            EXPECT_LE(needed, button->width()) << button->text().toStdString();
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->text().contains('\n') || label->wordWrap()) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
    }
}

}  // namespace
