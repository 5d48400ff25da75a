// Create-mode commands against temporary files, and the version and settings dialogs.
#include <sys/stat.h>

#include <QTimer>

#include "WindowFixture.h"
#include "board/RuleChecker.h"

namespace {

class CommandsTest : public WindowTest {
protected:
    CommandsTest() { Click(1014); }
};

TEST_F(CommandsTest, SaveThenLoadBringsTheBoardBack) {
    MoveTo(2, 3);
    Key(Qt::Key_6);
    m_nextFile = m_dir.File("mine.ini");
    Click(1001);
    EXPECT_EQ(m_fileDialogs, std::vector<bool>{true});
    EXPECT_TRUE(m_messages.empty());

    Key(Qt::Key_Delete);
    Click(1002);
    EXPECT_EQ(m_fileDialogs, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_dlg->m_board.GetDigit(2, 3), 6);

    m_nextFile.reset();  // cancelled: nothing happens
    Key(Qt::Key_Delete);
    Click(1002);
    EXPECT_EQ(m_dlg->m_board.GetDigit(2, 3), 0);
}

TEST_F(CommandsTest, SaveThatFailsNamesTheFile) {
    WriteText(m_dir.File("blocker"), "x");
    m_nextFile = m_dir.File("blocker/mine.ini");
    Click(1001);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(*m_nextFile), std::string::npos);
}

TEST_F(CommandsTest, SaveOntoAWriteProtectedFileFailsAndSaysWhy) {
    WriteText(m_dir.File("mine.ini"), "; mine\n");
    ::chmod(m_dir.File("mine.ini").c_str(), 0444);
    m_nextFile = m_dir.File("mine.ini");
    Click(1001);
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
    for (const char* name : {"fifo.ini", "gone.ini"}) {
        m_messages.clear();
        m_nextFile = m_dir.File(name);
        Click(1002);
        EXPECT_EQ(BoardToText(m_dlg->m_board), before) << name;
        ASSERT_EQ(m_messages.size(), 1u) << name;
        EXPECT_TRUE(m_messages[0].starts_with("ファイルを読み込めませんでした。\n" + *m_nextFile + "\n"))
            << name;
    }
    EXPECT_TRUE(m_messages[0].ends_with("見つかりません。"));
}

TEST_F(CommandsTest, LoadChangesDigitsOnlyAndCheckRefreshesTheMarks) {
    BoardFromText(kSolvedRows).SaveToFile(m_dir.File("solved.ini"));
    m_dlg->m_board.SetGiven(8, 8, 1);
    m_dlg->m_board.GetBlock(0, 0)->m_nConflict[0] = 1;
    m_nextFile = m_dir.File("solved.ini");
    Click(1002);
    EXPECT_EQ(BoardToText(m_dlg->m_board), kSolvedRows);
    EXPECT_EQ(m_dlg->m_board.GetBlock(2, 2)->m_nGiven[8], 1);
    EXPECT_EQ(m_dlg->m_board.GetBlock(0, 0)->m_nConflict[0], 1);  // no check on load
    Click(1003);
    EXPECT_EQ(m_dlg->m_board.GetBlock(0, 0)->m_nConflict[0], 0);
}

// Runs `action`, closing whatever modal dialog it opens with `key`; answers the dialog's title.
QString CloseModalWith(Qt::Key key, const std::function<void()>& action) {
    QString title;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        title = modal->windowTitle();
        QTest::keyClick(modal, key);
    });
    closer.start(1);
    action();
    return title;
}

TEST_F(CommandsTest, VersionItemOpensTheVersionDialogForItsIdsOnly) {
    for (unsigned id : {0x0010u, 0x0017u, 0x001Fu}) {
        EXPECT_EQ(CloseModalWith(Qt::Key_Return, [&] { m_dlg->OnSysCommand(id); }),
                  QStringLiteral("Pelumoのﾊﾞｰｼﾞｮﾝ情報"))
            << id;
    }
    for (unsigned id : {0x0020u, 0xF060u}) {
        EXPECT_EQ(CloseModalWith(Qt::Key_Escape, [&] { m_dlg->OnSysCommand(id); }), QString()) << id;
    }
}

TEST_F(CommandsTest, SettingsDialogClosesWithOkOrEscape) {
    Click(IDOK);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        EXPECT_EQ(CloseModalWith(key, [&] { Click(1015); }), QStringLiteral("設定"));
        EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    }
}

}  // namespace
