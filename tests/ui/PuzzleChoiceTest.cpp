// The settings dialog's choice of puzzles, games dealt by it with their own records, and the editor's
// 解を調べる.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "WindowFixture.h"
#include "game/BoardGrid.h"
#include "solver/Dealer.h"
#include "solver/Solver.h"
#include "ui/SettingsDlg.h"

namespace {

// Runs `action`; the first modal dialog it opens is handed to `answer`, which closes it.
void AnswerModal(const std::function<void(QWidget*)>& answer, const std::function<void()>& action) {
    QTimer timer;
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (answered || modal == nullptr || !modal->isVisible()) return;
        answered = true;
        answer(modal);
    });
    timer.start(1);
    action();
}

template <typename T>
T* Control(QWidget* dialog, int nID) {
    return dialog->findChild<T*>(QStringLiteral("ctl%1").arg(nID));
}

class PuzzleChoiceTest : public WindowTest {};

TEST_F(PuzzleChoiceTest, SettingsDialogKeepsTheChoiceOnOkOnly) {
    {
        CSettingsDlg dialog;
        const QRect ok = Control<QWidget>(&dialog, IDOK)->geometry();
        EXPECT_EQ(ok, dialog.MapDialogRect(134, 153, 50, 23));
        EXPECT_EQ(dialog.size(), dialog.MapDialogRect(0, 0, 191, 183).size());
        for (int nID : {IDC_PUZZLE_GROUP, IDC_PUZZLE_CLASSIC, IDC_PUZZLE_UNIQUE, IDC_SHUFFLE})
            EXPECT_LT(Control<QWidget>(&dialog, nID)->geometry().bottom(), ok.top());
        EXPECT_EQ(Control<QRadioButton>(&dialog, IDC_PUZZLE_CLASSIC)->text(), QStringLiteral("いつもの問題"));
        EXPECT_EQ(Control<QRadioButton>(&dialog, IDC_PUZZLE_UNIQUE)->text(),
                  QStringLiteral("解が一つの問題"));
        EXPECT_EQ(Control<QCheckBox>(&dialog, IDC_SHUFFLE)->text(), QStringLiteral("毎回ちがう盤面"));
    }
    auto choose = [](Qt::Key close) {
        return [close](QWidget* dialog) {
            EXPECT_TRUE(Control<QRadioButton>(dialog, IDC_PUZZLE_CLASSIC)->isChecked());  // the default
            EXPECT_FALSE(Control<QCheckBox>(dialog, IDC_SHUFFLE)->isChecked());
            // On the round button and the box themselves: the rest of their rectangles takes no click.
            QTest::mouseClick(Control<QRadioButton>(dialog, IDC_PUZZLE_UNIQUE), Qt::LeftButton, {},
                              QPoint(6, 6));
            QTest::mouseClick(Control<QCheckBox>(dialog, IDC_SHUFFLE), Qt::LeftButton, {}, QPoint(6, 6));
            if (close == Qt::Key_Return)
                QTest::mouseClick(Control<QWidget>(dialog, IDOK), Qt::LeftButton);
            else
                QTest::keyClick(dialog, close);
        };
    };
    AnswerModal(choose(Qt::Key_Escape), [&] { Click(IDC_TITLE_SETTINGS); });
    EXPECT_EQ(m_dlg->m_dealOptions, DealOptions{});
    EXPECT_FALSE(FileExists(m_dir.File("Setting.ini")));
    AnswerModal(choose(Qt::Key_Return), [&] { Click(IDC_TITLE_SETTINGS); });
    EXPECT_EQ(m_dlg->m_dealOptions, (DealOptions{PuzzleKind::Unique, true}));

    // Shown again as kept, and written to "Setting.ini" at once; saving the records keeps them.
    AnswerModal(
        [](QWidget* dialog) {
            EXPECT_TRUE(Control<QRadioButton>(dialog, IDC_PUZZLE_UNIQUE)->isChecked());
            EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_SHUFFLE)->isChecked());
            QTest::keyClick(dialog, Qt::Key_Escape);
        },
        [&] { Click(IDC_TITLE_SETTINGS); });
    EXPECT_EQ(ReadText(m_dir.File("Setting.ini")), "[Option]\nPuzzle=1\nShuffle=1\n");
    ASSERT_TRUE(g_records.Save());
    EXPECT_NE(ReadText(m_dir.File("Setting.ini")).find("[Option]\nPuzzle=1\nShuffle=1\n"), std::string::npos);
    // A new window starts with them.
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    EXPECT_EQ(m_dlg->m_dealOptions, (DealOptions{PuzzleKind::Unique, true}));
}

// OK is the default button and holds the focus when the dialog opens: Space closes it, and the arrows and
// Enter change no choice.
TEST_F(PuzzleChoiceTest, SettingsDialogOpensWithTheFocusOnOk) {
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}) {
        AnswerModal(
            [key](QWidget* dialog) {
                QWidget* ok = Control<QWidget>(dialog, IDOK);
                EXPECT_EQ(dialog->focusWidget(), ok);
                EXPECT_TRUE(static_cast<QPushButton*>(ok)->isDefault());
                QTest::keyClick(dialog->focusWidget(), key);
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            },
            [&] { Click(IDC_TITLE_SETTINGS); });
        EXPECT_EQ(m_dlg->m_dealOptions, DealOptions{}) << key;
    }
    AnswerModal([](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Space); },
                [&] { Click(IDC_TITLE_SETTINGS); });
}

TEST_F(PuzzleChoiceTest, GameDealsByTheChoiceAndShowsItsRecords) {
    m_dlg->m_dealOptions.kind = PuzzleKind::Unique;
    g_records.SetBest(0, 77);
    g_records.SetBestOf(1, 0, 55);
    EnterPlayAndStart(IDC_STAGE1 + 1, IDC_LEVEL1);
    solver::Grid puzzle{};
    {
        auto lock = m_dlg->m_game.LockBoard();
        puzzle = GridOf(m_dlg->m_board);
    }
    EXPECT_EQ(solver::CountSolutions(puzzle), 1);
    EXPECT_EQ(solver::CountBlanks(puzzle), solver::GetDealTarget(0).nBlanks);
    m_dlg->repaint();
    EXPECT_TRUE(Text(IDC_RECORDS).startsWith(QStringLiteral("解が一つの問題\nLevel1:55秒\n")))
        << Text(IDC_RECORDS).toStdString();

    m_dlg->m_dealOptions.kind = PuzzleKind::Classic;
    m_dlg->repaint();
    EXPECT_TRUE(Text(IDC_RECORDS).startsWith(QStringLiteral("ハイスコア\nLevel1:77秒\n")))
        << Text(IDC_RECORDS).toStdString();
}

class ExamineTest : public WindowTest {
protected:
    ExamineTest() { Click(IDC_TITLE_CREATE); }

    void SetBoard(const std::string& line) {
        auto lock = m_dlg->m_game.LockBoard();
        for (int c = 0; c < 81; ++c)
            m_dlg->m_board.SetDigit(c % 9, c / 9, line[c] == '.' ? 0 : line[c] - '0');
    }
};

TEST_F(ExamineTest, KeyKTellsWhatThePuzzleIs) {
    const std::string solved =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    std::string rectangle = solved;  // two ways to fill rows 6 and 7 at columns 3 and 8
    for (int c : {57, 62, 66, 71}) rectangle[c] = '.';
    std::string repeated(81, '.');
    repeated[0] = repeated[8] = '4';
    std::string none(81, '.');  // row 0 holds 1..8, column 0 a 9: the first cell has no digit left
    for (int x = 1; x < 9; ++x) none[x] = static_cast<char>('0' + x);
    none[36] = '9';
    const struct {
        std::string board;
        const char* message;
    } cases[] = {
        {std::string(81, '.'), "解が複数あります"},
        {rectangle, "解が複数あります"},
        {repeated, "数字が重なっています"},
        {none, "解はありません"},
        {solved, "解は一つです（難易度: 超簡単）"},
        {".....1.58...54....3....8.4..4......21..3.4...9.812...52.74..9......8.....1...5.7.",
         "解は一つです（難易度: 超むず）"},
    };
    for (const auto& c : cases) {
        SetBoard(c.board);
        m_messages.clear();
        Key(Qt::Key_K);
        ASSERT_TRUE(ServeUntil([&] { return !m_messages.empty(); })) << c.message;
        QApplication::processEvents();
        ASSERT_EQ(m_messages.size(), 1u) << c.message;
        EXPECT_EQ(m_messages[0], c.message);
    }
    // The rule check ran as チェック's does: the repeated fours carry their marks.
    SetBoard(repeated);
    Key(Qt::Key_K);
    EXPECT_EQ(m_dlg->m_board.GetBlock(0, 0)->m_nConflict[0], 1);
    EXPECT_EQ(m_dlg->m_board.GetBlock(2, 0)->m_nConflict[6], 1);
}

// The count runs off the window's thread: an edit before its answer drops it, and only the answer about the
// board as it now stands is told.
TEST_F(ExamineTest, AnEditDropsTheAnswerAboutTheBoardBeforeIt) {
    SetBoard(std::string(81, '.'));
    Key(Qt::Key_K);
    MoveTo(0, 0);
    Key(Qt::Key_5);
    Key(Qt::Key_Right);
    Key(Qt::Key_5);
    Key(Qt::Key_K);  // a repeat: told at once
    ASSERT_EQ(m_messages, std::vector<std::string>{"数字が重なっています"});
    Key(Qt::Key_Delete);
    Key(Qt::Key_K);
    ASSERT_TRUE(ServeUntil([&] { return m_messages.size() == 2; }));
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    EXPECT_EQ(m_messages, (std::vector<std::string>{"数字が重なっています", "解が複数あります"}));
}

TEST_F(ExamineTest, ContextMenuOffersItInCreateModeOnly) {
    auto menuTexts = [this](bool trigger) {
        QStringList texts;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !texts.isEmpty()) return;
            // The items' names, without the keys behind them.
            for (QAction* action : menu->actions()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
            for (QAction* action : menu->actions())
                if (trigger && action->text().startsWith(QStringLiteral("解を調べる"))) action->trigger();
            menu->close();
        });
        timer.start(1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_dlg->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_dlg.get(), &event);
        return texts;
    };
    EXPECT_TRUE(menuTexts(true).contains(QStringLiteral("解を調べる")));
    ASSERT_TRUE(ServeUntil([&] { return !m_messages.empty(); }));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "解が複数あります");

    Click(IDOK);  // back to the title: no such item, and K does nothing
    EXPECT_FALSE(menuTexts(false).contains(QStringLiteral("解を調べる")));
    Key(Qt::Key_K);
    EXPECT_EQ(m_messages.size(), 1u);
}

}  // namespace
