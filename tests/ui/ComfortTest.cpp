// The player's comforts: 止める asks before the player's work is lost, Escape takes away only a hint or the
// pad, the mouse alone plays (resume, pencil sign, the menu's actions), and dialogs hold the game's clock.
#include <QPushButton>

#include "BoardPixels.h"
#include "WindowFixture.h"
#include "ui/NumberPad.h"
#include "ui/PrintDlg.h"

namespace {

using pixels::Centre;

class ComfortTest : public WindowTest {
protected:
    // A cell of the running game that holds no digit.
    void MoveToEmptyCell() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (m_dlg->m_board.GetDigit(x, y) == 0) return MoveTo(x, y);
        FAIL() << "no empty cell";
    }
    void ClickAt(QPoint at) { QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, at); }
    QPoint OnWindow(const CRect& templateRect) {
        return m_dlg->GetTemplateTransform()
            .mapRect(QRect(templateRect.left, templateRect.top, templateRect.Width(), templateRect.Height()))
            .center();
    }
    // Opens the right click's menu over the board and chooses the item named `name`.
    void ChooseFromMenu(const char* name) { ChooseFromMenuAt(name, Centre(m_dlg->GetCellRect(4, 4))); }
};

const std::string kStopQuestion =
    "ゲームを止めると、入力した数字とメモは消え、続きから遊ぶこともできません。止めますか?";

TEST_F(ComfortTest, StopAsksOnlyOverThePlayersDigitsOrMarks) {
    struct Case {
        const char* name;
        const char* keys;  // typed on an empty cell: a digit, or N digit N for a mark
        bool bAnswer;
        bool bAsked;
        bool bStopped;
    };
    for (const Case& c :
         {Case{"nothing of the player's", "", false, false, true},
          Case{"a digit, いいえ", "5", false, true, false}, Case{"a mark, いいえ", "N5N", false, true, false},
          Case{"a digit, はい", "5", true, true, true}}) {
        SCOPED_TRACE(c.name);
        EnterPlayAndStart();
        MoveToEmptyCell();
        for (const char* key = c.keys; *key != '\0'; ++key)
            Key(*key == 'N' ? Qt::Key_N : static_cast<Qt::Key>(Qt::Key_0 + (*key - '0')));
        const CBoardView before = View();
        m_questions.clear();
        m_bAnswer = c.bAnswer;
        Click(IDC_GAME_STOP);
        EXPECT_EQ(m_questions,
                  c.bAsked ? std::vector<std::string>{kStopQuestion} : std::vector<std::string>{});
        EXPECT_EQ(m_dlg->m_game.IsRunning(), !c.bStopped);
        if (!c.bStopped) {
            EXPECT_EQ(View().cells, before.cells);  // the work is all there
            EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
            m_bAnswer = true;
            Click(IDC_GAME_STOP);
        }
        ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsRunning(); }));
        Click(IDOK);
    }
}

// Escape is the dialog's cancel (and asks, or ends the program), but first it takes away what shows over the
// board, and does nothing else.
TEST_F(ComfortTest, EscapeTakesAwayTheHintOrThePadAndNothingElse) {
    for (bool bCreate : {true, false}) {
        SCOPED_TRACE(bCreate ? "create mode" : "play mode");
        if (bCreate) {
            Click(IDC_TITLE_CREATE);
            m_nextFile = PELUMO_DATA_DIR "/stage2.ini";
            Click(IDC_LOAD);
        } else {
            EnterPlayAndStart();
        }
        m_questions.clear();
        const CBoardView before = View();
        Key(Qt::Key_H);
        ASSERT_TRUE(m_dlg->m_midEnd.HasHint());
        Key(Qt::Key_Escape);
        EXPECT_FALSE(m_dlg->m_midEnd.HasHint());
        EXPECT_EQ(View().cells, before.cells);
        EXPECT_EQ(View().nCursorX, before.nCursorX);

        const CRect cell = m_dlg->GetCellRect(View().nCursorX, View().nCursorY);
        ClickAt(Centre(cell));  // the cursor's cell: the pad opens
        ASSERT_TRUE(m_dlg->GetNumberPad()->isVisible());
        Key(Qt::Key_Escape);
        EXPECT_FALSE(m_dlg->GetNumberPad()->isVisible());

        EXPECT_TRUE(m_questions.empty());
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_EQ(m_dlg->m_midEnd.TakesKeys(), true);
        if (bCreate) Click(IDOK);
    }
}

TEST_F(ComfortTest, AClickResumesThePausedBoardAndSwitchesPencilMarksOnTheirSign) {
    EnterPlayAndStart();
    const QPoint sign = OnWindow(m_dlg->GetPencilSignRect());
    ClickAt(sign);
    EXPECT_TRUE(View().bPencilMode);
    ClickAt(sign);
    EXPECT_FALSE(View().bPencilMode);

    Key(Qt::Key_P);
    ASSERT_TRUE(m_dlg->m_midEnd.IsPaused());
    ClickAt(sign);  // beside the board: the pause stays, and so does the sign
    EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
    EXPECT_FALSE(View().bPencilMode);
    const CBoardView before = View();
    ClickAt(Centre(m_dlg->GetCellRect(7, 7)));
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
    EXPECT_EQ(View().nCursorX, before.nCursorX);  // the click resumed, and moved nothing
    EXPECT_FALSE(m_dlg->GetNumberPad()->isVisible());

    Click(IDC_GAME_STOP);
    ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsRunning(); }));
    ClickAt(sign);  // no game: the sign does nothing, as N does nothing
    EXPECT_FALSE(View().bPencilMode);
}

TEST_F(ComfortTest, TheMenuCarriesTheBoardsActionsWithTheirKeys) {
    EnterPlayAndStart();
    const QPoint at = Centre(m_dlg->GetCellRect(4, 4));
    const QStringList running = ContextMenuItems(at);
    ASSERT_GE(running.size(), 6);
    EXPECT_EQ(running.mid(0, 6),
              (QStringList{QStringLiteral("一時停止\tP"), QStringLiteral("元に戻す\tCtrl+Z"),
                           QStringLiteral("やり直す\tCtrl+Y / Ctrl+Shift+Z"), QStringLiteral("メモ入力\tN"),
                           QStringLiteral("ヒント\tH"), QStringLiteral("候補をメモに書く\tC")}));

    MoveToEmptyCell();
    Key(Qt::Key_5);
    const int x = View().nCursorX, y = View().nCursorY;
    ChooseFromMenu("undoAction");
    EXPECT_EQ(Shown(x, y), 0);
    ChooseFromMenu("redoAction");
    EXPECT_EQ(Shown(x, y), 5);
    ChooseFromMenu("pencilAction");
    EXPECT_TRUE(View().bPencilMode);

    ChooseFromMenu("pauseAction");
    EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
    // While paused the board takes nothing: only the resume is offered, with the same key.
    const QStringList paused = ContextMenuItems(at);
    EXPECT_EQ(paused.front(), QStringLiteral("再開\tP"));
    EXPECT_FALSE(paused.contains(QStringLiteral("元に戻す\tCtrl+Z")));
    ChooseFromMenu("pauseAction");
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());

    // Create mode has no clock to pause; the editor's actions are offered.
    m_bAnswer = true;
    Click(IDC_GAME_STOP);
    ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsRunning(); }));
    Click(IDOK);
    Click(IDC_TITLE_CREATE);
    const QStringList create = ContextMenuItems(at);
    EXPECT_FALSE(create.contains(QStringLiteral("一時停止\tP")));
    EXPECT_EQ(create.front(), QStringLiteral("元に戻す\tCtrl+Z"));
}

// Every dialog and question over a running game holds its clock, as the help does: the clock goes on when it
// closes, and a game that the player had paused stays paused.
TEST_F(ComfortTest, DialogsAndQuestionsHoldTheClock) {
    bool bSeenPaused = false;
    std::int32_t now = 1'000'000;
    auto during = [&] {
        bSeenPaused = m_dlg->m_midEnd.IsPaused();
        m_clock.Set(now += 300'000);  // five minutes in the dialog
    };
    prompts::SetQuestionHook([&](QWidget*, const std::string& text) {
        m_questions.push_back(text);
        during();
        return false;
    });
    prompts::SetFileHook([&](QWidget*, bool) -> std::optional<std::string> {
        during();
        return std::nullopt;
    });
    AnswerModals([&](QDialog& dialog) {
        during();
        dialog.reject();
    });
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the quit question", [&] { Key(Qt::Key_Escape); }},
        {"the stop question", [&] { Click(IDC_GAME_STOP); }},
        {"the restart question", [&] { m_dlg->OnRestartGame(); }},
        {"the file dialog", [&] { m_dlg->OnSave(); }},
        {"the version box", [&] { m_dlg->OnSysCommand(IDM_VERSIONINFO); }},
        {"settings", [&] { m_dlg->OnTitleSettings(); }},
        {"print",
         [&] {
             QTimer::singleShot(0, [&] {
                 ASSERT_TRUE(
                     ServeUntil([] { return qobject_cast<CPrintDlg*>(QApplication::activeModalWidget()); }));
                 during();
                 QApplication::activeModalWidget()->close();
             });
             m_dlg->OnPrint();
         }},
    };
    m_clock.Set(now);
    EnterPlayAndStart();
    MoveToEmptyCell();
    Key(Qt::Key_5);  // so that 止める asks
    for (bool bPausedBefore : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bPausedBefore ? ", paused before" : ""));
            ASSERT_TRUE(m_dlg->m_game.IsRunning());
            if (bPausedBefore != m_dlg->m_midEnd.IsPaused()) Key(Qt::Key_P);
            m_clock.Set(now += 1'000);
            const int nSeconds = m_dlg->m_midEnd.ReadClock();
            bSeenPaused = false;
            c.open();
            EXPECT_TRUE(bSeenPaused);
            EXPECT_EQ(m_dlg->m_midEnd.IsPaused(), bPausedBefore);
            EXPECT_EQ(m_dlg->m_midEnd.ReadClock(), nSeconds);
            m_dlg->activateWindow();
        }
    }
}

}  // namespace
