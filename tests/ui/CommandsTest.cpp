// Create-mode commands against temporary files, and the version and settings dialogs.
#include <sys/stat.h>

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "WindowFixture.h"
#include "board/RuleChecker.h"
#include "res/Strings.h"

namespace {

class CommandsTest : public WindowTest {
protected:
    CommandsTest() { Click(IDC_TITLE_CREATE); }
};

TEST_F(CommandsTest, SaveThenLoadBringsTheBoardBack) {
    MoveTo(2, 3);
    Key(Qt::Key_6);
    m_nextFile = m_dir.File("mine.ini");
    Click(IDC_SAVE);
    EXPECT_EQ(m_fileDialogs, std::vector<bool>{true});
    EXPECT_TRUE(m_messages.empty());

    Key(Qt::Key_Delete);
    m_bAnswer = true;  // yes to replacing the unsaved board
    Click(IDC_LOAD);
    EXPECT_EQ(m_fileDialogs, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_dlg->m_board.GetDigit(2, 3), 6);

    m_nextFile.reset();  // cancelled: nothing happens
    Key(Qt::Key_Delete);
    Click(IDC_LOAD);
    EXPECT_EQ(m_dlg->m_board.GetDigit(2, 3), 0);
}

TEST_F(CommandsTest, SaveThatFailsNamesTheFile) {
    WriteText(m_dir.File("blocker"), "x");
    m_nextFile = m_dir.File("blocker/mine.ini");
    Click(IDC_SAVE);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(*m_nextFile), std::string::npos);
}

TEST_F(CommandsTest, SaveOntoAWriteProtectedFileFailsAndSaysWhy) {
    WriteText(m_dir.File("mine.ini"), "; mine\n");
    ::chmod(m_dir.File("mine.ini").c_str(), 0444);
    m_nextFile = m_dir.File("mine.ini");
    Click(IDC_SAVE);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0],
              "ファイルに保存できませんでした。\n" + *m_nextFile + "\nファイルは読み取り専用です。");
    EXPECT_EQ(ReadText(m_dir.File("mine.ini")), "; mine\n");
}

TEST_F(CommandsTest, LoadThatCannotReadTheFileKeepsTheBoardAndSaysWhy) {
    ASSERT_EQ(::mkfifo(m_dir.File("fifo.ini").c_str(), 0644), 0);
    MoveTo(2, 3);
    Key(Qt::Key_6);
    const std::string before = BoardToText(m_dlg->m_board);
    m_bAnswer = true;  // yes to replacing the unsaved board
    for (const char* name : {"fifo.ini", "gone.ini"}) {
        m_messages.clear();
        m_nextFile = m_dir.File(name);
        Click(IDC_LOAD);
        EXPECT_EQ(BoardToText(m_dlg->m_board), before) << name;
        ASSERT_EQ(m_messages.size(), 1u) << name;
        EXPECT_TRUE(m_messages[0].starts_with("ファイルを読み込めませんでした。\n" + *m_nextFile + "\n"))
            << name;
    }
    EXPECT_TRUE(m_messages[0].ends_with("見つかりません。"));
}

// The load takes the file's digits; the window then lets every cell be edited (a file holds no given marks),
// and leaves the conflict marks to the next check.
TEST_F(CommandsTest, LoadChangesDigitsOnlyAndCheckRefreshesTheMarks) {
    BoardFromText(kSolvedRows).SaveToFile(m_dir.File("solved.ini"));
    m_dlg->m_board.SetGiven(8, 8, 1);
    m_dlg->m_board.GetBlock(0, 0)->m_nConflict[0] = 1;
    m_nextFile = m_dir.File("solved.ini");
    Click(IDC_LOAD);
    EXPECT_EQ(BoardToText(m_dlg->m_board), kSolvedRows);
    EXPECT_FALSE(m_dlg->m_board.IsGiven(8, 8));
    EXPECT_TRUE(m_dlg->m_board.IsConflict(0, 0));  // no check on load
    Click(IDC_CHECK);
    EXPECT_FALSE(m_dlg->m_board.IsConflict(0, 0));
}

TEST_F(CommandsTest, VersionItemOpensTheVersionDialogForItsIdsOnly) {
    AnswerModals([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    for (unsigned id : {0x0010u, 0x0017u, 0x001Fu}) {
        m_modals.clear();
        m_dlg->OnSysCommand(id);
        EXPECT_EQ(m_modals, std::vector<QString>{QStringLiteral("Pelumoのﾊﾞｰｼﾞｮﾝ情報")}) << id;
    }
    m_modals.clear();
    for (unsigned id : {0x0020u, 0xF060u}) m_dlg->OnSysCommand(id);
    EXPECT_TRUE(m_modals.empty());
}

// Clicks the item named `text` in each menu that opens, once the menu's own loop serves it, or closes a menu
// without it; keeps the items of the menus seen.
class MenuClicker : public QObject {
public:
    explicit MenuClicker(QString text) : m_text(std::move(text)) { qApp->installEventFilter(this); }
    ~MenuClicker() override { qApp->removeEventFilter(this); }

    std::vector<QString> m_items;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu != nullptr && event->type() == QEvent::Show) {
            for (QAction* action : menu->actions()) m_items.push_back(action->text());
            QMetaObject::invokeMethod(
                this,
                [this, menu = QPointer<QMenu>(menu)] {
                    if (menu == nullptr) return;
                    for (QAction* action : menu->actions()) {
                        if (action->text() == m_text) {
                            QTest::mouseClick(menu, Qt::LeftButton, {},
                                              menu->actionGeometry(action).center());
                            return;
                        }
                    }
                    menu->close();  // no such item: the menu goes as Escape would take it
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_text;
};

TEST_F(CommandsTest, RightClickMenuCarriesTheVersionItem) {
    const QString item = QString::fromStdString(LoadResourceString(IDS_ABOUTBOX));
    AnswerModals([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    MenuClicker clicker(item);
    // Through the window system, as a user's click comes, so that the press turns into a menu request.
    QTest::mouseClick(m_dlg->windowHandle(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(std::count(clicker.m_items.begin(), clicker.m_items.end(), item) == 1);
    EXPECT_EQ(m_modals, std::vector<QString>{QStringLiteral("Pelumoのﾊﾞｰｼﾞｮﾝ情報")});
}

// The help item names F1 only where the key opens it: the board's keys do nothing on the title screen nor in
// play mode without a game.
TEST_F(CommandsTest, MenuNamesF1OnlyWhereTheKeyWorks) {
    const auto helpItem = [&] {
        MenuClicker clicker(QStringLiteral("none"));
        QTest::mouseClick(m_dlg->windowHandle(), Qt::RightButton, {}, QPoint(20, 20));
        for (const QString& text : clicker.m_items)
            if (text.startsWith(QStringLiteral("ヘルプ"))) return text;
        return QString();
    };
    const QString withKey = QStringLiteral("ヘルプ(&H)\tF1");
    const QString withoutKey = QStringLiteral("ヘルプ(&H)");
    Click(IDOK);
    EXPECT_EQ(helpItem(), withoutKey);  // title
    Click(IDC_TITLE_START);
    EXPECT_EQ(helpItem(), withoutKey);  // play mode, no game
    Key(Qt::Key_F1);
    EXPECT_EQ(m_dlg->GetHelp(), nullptr);
    Click(IDC_GAME_START);
    ASSERT_TRUE(ServeUntil([&] { return m_dlg->m_game.IsRunning(); }));
    EXPECT_EQ(helpItem(), withKey);
    Click(IDC_GAME_STOP);
    Click(IDOK);
    Click(IDC_TITLE_CREATE);
    EXPECT_EQ(helpItem(), withKey);  // create mode
}

TEST_F(CommandsTest, SettingsDialogClosesWithOkOrEscape) {
    Click(IDOK);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        m_modals.clear();
        AnswerModals([key](QDialog& dialog) { QTest::keyClick(&dialog, key); });
        Click(IDC_TITLE_SETTINGS);
        EXPECT_EQ(m_modals, std::vector<QString>{QStringLiteral("設定")});
        EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    }
}

}  // namespace
