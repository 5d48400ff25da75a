// The help window: it fits the screen, scrolls to every section, and holds a running game's clock while open.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "WindowFixture.h"
#include "ui/HelpDlg.h"

namespace {

using HelpTest = WindowTest;

TEST_F(HelpTest, FitsTheScreenAndScrollsToEverySection) {
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_F1);
    CHelpDlg* help = m_dlg->GetHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return help->isVisible(); }));
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_LE(help->height(), screen.height());
    EXPECT_LE(help->width(), screen.width());

    auto* scroll = help->findChild<QScrollArea*>(QStringLiteral("helpScroll"));
    ASSERT_NE(scroll, nullptr);
    QWidget* text = scroll->widget();
    // Nothing of the text is cut: all of its height can be scrolled into view, none of its width needs to be.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_LE(text->height(), scroll->viewport()->height() + scroll->verticalScrollBar()->maximum());
    EXPECT_LE(text->width(), scroll->viewport()->width());
    for (const char* section :
         {"遊び方", "キー", "マウス", "メモ", "一時停止", "設定", "解を調べる", "印刷", "記録"})
        EXPECT_TRUE(help->GetText().contains(QStringLiteral("<h3>%1</h3>").arg(QString::fromUtf8(section))))
            << section;
    EXPECT_TRUE(help->GetText().contains(QStringLiteral("<td>K</td>")));
}

// The clock stands still while the help is open over a running game, and goes on when it closes; a game the
// player had paused stays paused, and without a game the help changes nothing.
TEST_F(HelpTest, HelpHoldsTheClockOfARunningGameWhileOpen) {
    struct Case {
        const char* name;
        bool bPausedBefore;
    };
    int start = 0;
    for (const Case& c : {Case{"running", false}, Case{"paused by the player", true}}) {
        SCOPED_TRACE(c.name);
        start += 1'000'000;
        m_clock.Set(start);
        EnterPlayAndStart();
        if (c.bPausedBefore) Key(Qt::Key_P);
        m_clock.Set(start + 10'000);
        Key(Qt::Key_F1);
        CHelpDlg* help = m_dlg->GetHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
        m_clock.Set(start + 500'000);  // read for eight minutes
        help->close();
        ASSERT_TRUE(ServeUntil([&] { return !help->isVisible(); }));
        EXPECT_EQ(m_dlg->m_midEnd.IsPaused(), c.bPausedBefore);
        m_clock.Set(start + 503'000);
        EXPECT_EQ(m_dlg->m_midEnd.ReadClock(), c.bPausedBefore ? 0 : 13);
        m_dlg->activateWindow();
        Click(IDC_GAME_STOP);
        ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsRunning(); }));
        Click(IDOK);
    }

    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_F1);
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
    m_dlg->GetHelp()->close();
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
}

}  // namespace
