// A game that cannot be kept is never lost without a word: the exit the player asks for (Escape, the close
// button, 終了) says so first and lets the player stay, a termination signal still ends at once, and the
// window shows a sign while the kept game is behind its file.
#include <signal.h>
#include <unistd.h>

#include <QAccessible>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "BoardPixels.h"
#include "app/PuzzleApp.h"
#include "res/WindowWords.h"

namespace {

using namespace pixels;

enum class Way { Escape, CloseButton, TitleExit, Terminate };

struct LeaveRow {
    const char* name;
    Way way;
};

void PrintTo(const LeaveRow& row, std::ostream* os) {
    *os << row.name;
}

class KeptExitTest : public WindowTest {
protected:
    std::string GamePath() { return m_dir.File("SavedGame.ini"); }
    // A game with a digit of the player's whose file cannot be written: a folder took its name.
    void PlayWhereNothingCanBeKept() {
        EnterPlayAndStart();
        std::filesystem::create_directory(GamePath());
        const CBoardView view = View();
        for (int i = 0; i < 81; ++i)
            if (!view.cells[i].bGiven) {
                MoveTo(i % 9, i / 9);
                break;
            }
        Key(Qt::Key_4);
        m_dlg->m_midEnd.KeepNow();
    }
    void Leave(Way way) {
        if (way == Way::Escape) Key(Qt::Key_Escape);
        if (way == Way::CloseButton) {
            QCloseEvent event;  // as the window system sends it: spontaneous
            QApplication::sendEvent(m_dlg->windowHandle(), &event);
            QApplication::processEvents();
        }
        if (way == Way::TitleExit) Click(IDC_TITLE_EXIT);
    }
    std::string UnkeptQuestion() {
        return "続きのための保存ができませんでした。\n" + GamePath() + "\n通常のファイルではありません。\n" +
               words::kAskExitUnkept.source;
    }
};

class LeavingUnkept : public KeptExitTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(LeavingUnkept, IsSaidFirstAndThePlayerMayStay) {
    const Way way = GetParam().way;
    if (way == Way::Terminate) {
        // The whole program: a signal ends it at once, with no question, whatever could not be kept.
        m_dlg.reset();
        QTimer play;
        play.setSingleShot(true);
        QObject::connect(&play, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CMainDlg*>(widget); dlg != nullptr && dlg->isVisible())
                    m_dlg.reset(dlg);
            PlayWhereNothingCanBeKept();
            m_dlg.release();  // the program owns its window
            ::kill(::getpid(), SIGTERM);
        });
        play.start(0);
        CPuzzleApp app;
        EXPECT_EQ(app.InitInstance(), 0);
        EXPECT_EQ(m_questions, std::vector<std::string>{});
        return;
    }
    PlayWhereNothingCanBeKept();
    if (way == Way::TitleExit) Click(IDOK);  // the game goes on behind the title screen
    m_bAnswer = false;                       // stay
    Leave(way);
    EXPECT_EQ(m_questions, std::vector<std::string>{UnkeptQuestion()});
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_TRUE(m_dlg->m_midEnd.IsRunning());
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());  // the question held the clock, and let it go again

    // The disk is back: the usual exit, which kept the game, with the usual question.
    std::filesystem::remove(GamePath());
    m_questions.clear();
    m_bAnswer = true;
    Leave(way);
    const std::vector<std::string> usual = {words::kAskExitGame.source};
    EXPECT_EQ(m_questions, way == Way::TitleExit ? std::vector<std::string>{} : usual);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_TRUE(FileExists(GamePath()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingUnkept,
    ::testing::Values(LeaveRow{"Escape", Way::Escape}, LeaveRow{"CloseButton", Way::CloseButton},
                      LeaveRow{"TitleExit", Way::TitleExit}, LeaveRow{"Terminate", Way::Terminate}),
    [](const ::testing::TestParamInfo<LeaveRow>& info) { return std::string(info.param.name); });

// Yes to the question leaves, and the game is lost as the question said: nothing was written over.
TEST_F(KeptExitTest, YesLeavesWithoutTheGame) {
    PlayWhereNothingCanBeKept();
    m_bAnswer = true;
    Key(Qt::Key_Escape);
    EXPECT_EQ(m_questions, std::vector<std::string>{UnkeptQuestion()});
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_TRUE(std::filesystem::is_directory(GamePath()));
}

// The sign: shown once the kept game is behind, gone once it is written again; on nothing else of the window,
// in the grabbed picture, and told to a screen reader.
TEST_F(KeptExitTest, ASignShowsWhileTheKeptGameIsBehind) {
    QLabel* sign = m_dlg->GetKeptSign();
    ASSERT_NE(sign, nullptr);
    EnterPlayAndStart();
    EXPECT_FALSE(sign->isVisible());
    const QImage before = Grab(m_dlg.get());
    PlayWhereNothingCanBeKept();
    ASSERT_TRUE(ServeUntil([&] {
        m_dlg->OnTimer(0);
        return sign->isVisible();
    }));
    const QRect at = sign->geometry();
    EXPECT_TRUE(m_dlg->rect().contains(at));
    const CRect board = m_dlg->GetBoardRect();
    const QRect shown[] = {
        m_dlg->GetTemplateTransform().mapRect(QRect(board.left, board.top, board.Width(), board.Height())),
        m_dlg->GetTemplateTransform().mapRect(QRect(m_dlg->GetHintRect().left, m_dlg->GetHintRect().top,
                                                    m_dlg->GetHintRect().Width(),
                                                    m_dlg->GetHintRect().Height()))};
    for (const QRect& rc : shown) EXPECT_FALSE(rc.intersects(at));
    for (QWidget* control : m_dlg->findChildren<QWidget*>())
        if (control != sign && control->isVisible() && control->parentWidget() == m_dlg.get() &&
            control->objectName().startsWith(QStringLiteral("ctl"))) {
            EXPECT_FALSE(control->geometry().intersects(at)) << control->objectName().toStdString();
        }
    const QImage image = Grab(m_dlg.get());
    EXPECT_NE(image.copy(at), before.copy(at));
    EXPECT_TRUE(
        ShowsNear(image, CRect{at.left(), at.top(), at.right(), at.bottom()}, QColor(0xB0, 0x30, 0x00), 60));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(sign);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QTr(words::kKeptBehind));
    EXPECT_EQ(spoken->text(QAccessible::Description), QTr(words::kKeptBehindSpoken));

    std::filesystem::remove(GamePath());
    m_dlg->m_midEnd.KeepNow();
    ASSERT_TRUE(ServeUntil([&] {
        m_dlg->OnTimer(0);
        return !sign->isVisible();
    }));
    EXPECT_TRUE(FileExists(GamePath()));
}

}  // namespace
