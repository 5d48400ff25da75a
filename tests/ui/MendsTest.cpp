// What a player sees first and what keeps work from being lost: the editor's digits, the exit question, the
// first frame, the group boxes, the chosen radios during a game, and a completed board left on show.
#include <QGroupBox>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "BoardPixels.h"

namespace {

using namespace pixels;

// Adds two things to the window fixture: closing the window the way the window system does, and
// playing a stage through to its end with key presses.
class MendsTest : public WindowTest {
protected:
    void CloseButton() {
        // As the window system delivers it: to the window, which asks the widget with a spontaneous event.
        QCloseEvent event;
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(m_dlg->windowHandle(), &event);
        QApplication::processEvents();
    }
    // Fills the empty cells from the stage bank and skips those that already hold a digit. `stage`
    // must be the stage being played. Qt numbers its digit keys in sequence, so Key_0 plus 7 is
    // Key_7.
    void TypeSolution(int stage) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (m_dlg->m_board.GetDigit(x, y) == 0) {
                    MoveTo(x, y);
                    Key(static_cast<Qt::Key>(Qt::Key_0 + m_dlg->m_stageBank[stage].GetDigit(x, y)));
                    // Waits for the running game to take each digit before the next is typed.
                    // Without a game the flag stays set and this wait would fail. A failed ASSERT
                    // returns from this helper only, not from the calling test.
                    ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));
                }
    }
};

// A typed digit and a given one have different colours, and the editor must keep them apart even
// when the given mark was left on the board by an earlier game. The empty neighbour at (2, 4)
// checks that nothing spills over.
TEST_F(MendsTest, TheEditorDrawsItsDigitsInTheirColours) {
    m_dlg->m_board.SetDigit(8, 8, 4);
    m_dlg->m_board.SetGiven(8, 8, 1);  // left given by a game
    Click(IDC_TITLE_CREATE);
    MoveTo(1, 4);
    Key(Qt::Key_5);
    const QImage image = Grab(m_dlg.get());
    EXPECT_TRUE(Shows(image, m_dlg->GetCellRect(1, 4), kDigit));
    EXPECT_FALSE(Shows(image, m_dlg->GetCellRect(1, 4), kGiven));
    EXPECT_TRUE(Shows(image, m_dlg->GetCellRect(8, 8), kGiven));
    EXPECT_TRUE(Blank(image, m_dlg->GetCellRect(2, 4)));
}

TEST_F(MendsTest, EscapeAndTheCloseButtonAskWhileAGameRuns) {
    EnterPlayAndStart();
    for (bool closeButton : {false, true}) {
        // Cleared on each pass, so the comparison with a one-element list demands exactly one
        // question for each way of closing.
        m_questions.clear();
        if (closeButton) {
            CloseButton();
        } else {
            Key(Qt::Key_Escape);
        }
        // The question says that the game is not lost.
        EXPECT_EQ(m_questions,
                  std::vector<std::string>{
                      "ゲーム中です。ゲームは保存され、次に起動したときに続きから遊べます。終了しますか?"});
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_TRUE(m_dlg->m_game.IsRunning());
    }
    Click(IDC_GAME_STOP);  // nothing of the player's yet: 止める acts at once
    EXPECT_FALSE(m_dlg->m_game.IsRunning());
    m_questions.clear();
    CloseButton();  // no game, no edits: the window closes without a word
    EXPECT_TRUE(m_questions.empty());
    EXPECT_FALSE(m_dlg->isVisible());
}

TEST_F(MendsTest, UnsavedEditsAskUntilSavedAndYesEnds) {
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_7);
    Key(Qt::Key_Escape);
    EXPECT_EQ(m_questions, std::vector<std::string>{"保存していない変更があります。終了しますか?"});
    EXPECT_TRUE(m_dlg->isVisible());

    // The file has to be set before the click, as the save runs within it. After the save the same
    // Escape must close the window without asking.
    m_nextFile = m_dir.File("puzzle.ini");
    Click(IDC_SAVE);
    m_questions.clear();
    Key(Qt::Key_Right);  // moving the cursor is no edit
    Key(Qt::Key_Escape);
    EXPECT_TRUE(m_questions.empty());
    EXPECT_FALSE(m_dlg->isVisible());
}

// Taking the hook away brings up the real message box, so its text, its buttons and its default
// answer can be tested.
TEST_F(MendsTest, TheRealQuestionAnswersNoToEnter) {
    prompts::SetQuestionHook({});
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_3);
    QString shown;
    // The box runs its own event loop and the key press below does not return until it closes. The
    // answer must therefore be queued beforehand; the timer fires inside that loop, and `shown` is
    // filled by the time Key returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        for (QAbstractButton* button : box->buttons()) shown += QStringLiteral("|") + button->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Key(Qt::Key_Escape);
    EXPECT_EQ(shown, QStringLiteral("保存していない変更があります。終了しますか?|はい|いいえ"));
    EXPECT_TRUE(m_dlg->isVisible());
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The expected text above lists はい before いいえ, so the front button is the one that ends
        // the dialog.
        box->buttons().front()->click();  // はい
    });
    Key(Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
}

TEST_F(MendsTest, TheFirstFrameShowsTheTitleScreenOnly) {
    // No tick of timer 0 has come yet.
    for (int nID : {IDC_TITLE_START, IDC_TITLE_CREATE, IDC_TITLE_SETTINGS, IDC_TITLE_EXIT, IDC_TITLE_PICTURE})
        EXPECT_TRUE(Item(nID)->isVisible()) << nID;
    for (int nID : {IDOK, IDC_SAVE, IDC_LOAD, IDC_CHECK, IDC_GAME_START, IDC_TIME, IDC_GAME_STOP, IDC_LEVEL1,
                    IDC_LEVEL_GROUP, IDC_TIME_LABEL, IDC_STAGE_GROUP, IDC_RECORDS, IDC_STAGE1}) {
        EXPECT_FALSE(Item(nID)->isVisible()) << nID;
    }
    // The first tick would have replaced this with a number of seconds, so the placeholder proves
    // that the controls were set without it.
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("---"));
}

TEST_F(MendsTest, GroupBoxTitlesSitOnTheFrameWithTheRadiosInside) {
    Click(IDC_TITLE_START);
    const QImage image = Grab(m_dlg.get());
    const QColor window = m_dlg->palette().color(QPalette::Window);
    for (auto [boxId, radioId] :
         {std::pair{IDC_STAGE_GROUP, IDC_STAGE1}, std::pair{IDC_LEVEL_GROUP, IDC_LEVEL1}}) {
        const QRect box = Item(boxId)->geometry();
        const QRect radio = Item(radioId)->geometry();
        // The frame's top line, found in a column right of the title.
        int line = -1;
        // Scans downwards and stops at the first pixel that differs from the window colour. If
        // none does, `line` stays -1 and the assertion below fails.
        for (int y = box.top(); y < box.bottom() && line < 0; ++y)
            if (image.pixelColor(box.right() - 6, y) != window) line = y;
        ASSERT_GT(line, box.top()) << boxId;
        EXPECT_LT(line, radio.top() - 1) << boxId;
        EXPECT_GT(box.bottom() - 1, radio.bottom()) << boxId;
        // The title has ink above and below that line.
        const int titleWidth = QFontMetrics(Item(boxId)->font())
                                   .horizontalAdvance(static_cast<QGroupBox*>(Item(boxId))->title());
        bool above = false, below = false;
        for (int x = box.left() + 6; x < box.left() + 10 + titleWidth; ++x) {
            for (int y = box.top(); y < radio.top(); ++y) {
                // The conditional picks which flag to set: a dark pixel higher than the frame line
                // sets `above`, any other sets `below`. Both are needed to show that the title
                // straddles the line.
                if (image.pixelColor(x, y).lightness() < 100) (y < line ? above : below) = true;
            }
        }
        EXPECT_TRUE(above && below) << boxId;
    }
}

// The radios are disabled during a game, so the chosen one must differ from its neighbour in the
// disabled look as well. The third stage and the third level are chosen, and each is compared with
// the fourth.
TEST_F(MendsTest, TheChosenRadiosStandOutWhileTheGameRuns) {
    EnterPlayAndStart(IDC_STAGE1 + 2, IDC_LEVEL1 + 2);
    ASSERT_FALSE(Item(IDC_STAGE1 + 2)->isEnabled());
    const QImage image = Grab(m_dlg.get());
    auto colourOf = [&](int nID) {
        const QRect r = Item(nID)->geometry();
        return image.pixelColor(r.left() + 3, r.center().y());
    };
    for (auto [chosen, other] :
         {std::pair{IDC_STAGE1 + 2, IDC_STAGE1 + 3}, std::pair{IDC_LEVEL1 + 2, IDC_LEVEL1 + 3}}) {
        const QColor a = colourOf(chosen), b = colourOf(other);
        // The sum of the differences of the three channels: greys of 200 and 150 are 150 apart and
        // pass, greys of 200 and 170 are 90 apart and fail.
        const int distance =
            std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        EXPECT_GT(distance, 120) << chosen << " " << a.name().toStdString() << " " << b.name().toStdString();
    }
    Click(IDC_GAME_STOP);
}

TEST_F(MendsTest, ACompletedBoardStaysOnShowUntilTheNextStartOrLeavingPlayMode) {
    EnterPlayAndStart();
    // Remembers the first empty cell before the solution is typed, because afterwards no cell is
    // empty. Its digit will be the player's, so it is looked for in kDigit.
    int gx = -1, gy = -1;
    for (int y = 0; y < 9 && gx < 0; ++y)
        for (int x = 0; x < 9 && gx < 0; ++x)
            if (m_dlg->m_board.GetDigit(x, y) == 0) gx = x, gy = y;
    ASSERT_GE(gx, 0);
    TypeSolution(0);
    // Nobody clicks stop here: the game has to end by itself once the last digit is in.
    ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsRunning(); }));
    QImage image = Grab(m_dlg.get());
    EXPECT_TRUE(Shows(image, m_dlg->GetCellRect(gx, gy), kDigit));

    m_dlg->OnTimer(0);
    // Going out to the title screen and back must clear the board, so the cell that showed a digit
    // above is now blank.
    Click(IDOK);
    Click(IDC_TITLE_START);
    image = Grab(m_dlg.get());
    EXPECT_TRUE(Blank(image, m_dlg->GetCellRect(gx, gy)));
}

}  // namespace
