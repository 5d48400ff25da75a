// The main dialog's modes, control table, timers and keys, driven through real widgets.
#include "WindowFixture.h"

namespace {

// The time label keeps its placeholder until timer 0 first ticks. The test calls OnTimer(0)
// itself, so it can check both states without waiting for the real timer.
TEST_F(WindowTest, StartsInTitleModeWithTheFirstRadiosChecked) {
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("ぺるも"));
    EXPECT_TRUE(Checked(IDC_LEVEL1));
    EXPECT_TRUE(Checked(IDC_STAGE1));
    EXPECT_EQ(m_dlg->m_nLevel, 0);
    EXPECT_EQ(m_dlg->m_nStage, 0);
    EXPECT_EQ(Text(IDC_RECORDS), QString());
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("---"));
    EXPECT_FALSE(Item(IDC_BOARD)->isVisible());
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("0 秒"));
}

// What one control is expected to do. `shown` is indexed by position in the test's `modes` array,
// not by the value of the mode constant, so the two orders must stay the same.
struct ControlRow {
    int id;
    bool shown[3];  // title, create, play
    int enabled;    // 1: when not running, 2: when running, 0: always
};

// Sets m_nMode directly and calls UpdateControls, so each mode is checked both with and without a
// running game, without clicking through the screens. Visibility is expected to depend on the mode
// alone and enabling on the running state alone.
TEST_F(WindowTest, ControlTableInEveryModeRunningAndNot) {
    const ControlRow rows[] = {
        {IDOK, {false, true, true}, 1},
        {IDC_SAVE, {false, true, false}, 1},
        {IDC_LOAD, {false, true, false}, 1},
        {IDC_CHECK, {false, true, false}, 1},
        {IDC_GAME_START, {false, false, true}, 1},
        {IDC_TIME, {false, false, true}, 0},
        {IDC_GAME_STOP, {false, false, true}, 2},
        {IDC_LEVEL1, {false, false, true}, 1},
        {IDC_LEVEL5, {false, false, true}, 1},
        {IDC_TITLE_START, {true, false, false}, 0},
        {IDC_TITLE_EXIT, {true, false, false}, 0},
        {IDC_LEVEL_GROUP, {false, false, true}, 0},
        {IDC_TIME_LABEL, {false, false, true}, 0},
        {IDC_TITLE_PICTURE, {true, false, false}, 0},
        {IDC_STAGE_GROUP, {false, false, true}, 0},
        {IDC_RECORDS, {false, false, true}, 0},
        {IDC_STAGE1, {false, false, true}, 1},
        {IDC_STAGE10, {false, false, true}, 1},
        {IDC_BOARD, {false, false, false}, 0},
    };
    // The idle pass has to come first: EnterPlayAndStart starts a game for the second pass, and
    // nothing in the loop stops it again.
    for (bool running : {false, true}) {
        if (running) EnterPlayAndStart();
        const int modes[3] = {CMainDlg::kTitleMode, CMainDlg::kCreateMode, CMainDlg::kPlayMode};
        for (int m = 0; m < 3; ++m) {
            m_dlg->m_nMode = modes[m];
            m_dlg->UpdateControls();
            for (const ControlRow& row : rows) {
                EXPECT_EQ(Item(row.id)->isVisible(), row.shown[m]) << row.id << " mode " << modes[m];
                // For a 1 the control is enabled when no game runs: (true) != false gives true,
                // (true) != true gives false. For a 2 the left side is false, so the result equals
                // `running`.
                const bool enabled = row.enabled == 0 || (row.enabled == 1) != running;
                EXPECT_EQ(Item(row.id)->isEnabled(), enabled) << row.id << " running " << running;
            }
        }
    }
}

TEST_F(WindowTest, ModesSwitchWithTheirButtons) {
    Click(IDC_TITLE_CREATE);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kCreateMode);
    Key(Qt::Key_5);
    Click(IDOK);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 5);  // the board survives the visit to title mode
    Click(IDC_TITLE_START);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode);
    EXPECT_TRUE(Item(IDC_GAME_START)->isVisible());
    Click(IDOK);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    EXPECT_TRUE(m_dlg->isVisible());
}

// A tick of timer 1 moves the focus from a button to the dialog itself, but only outside title
// mode. The same step is therefore tried on the title screen first, where the dialog must not take
// it, and then in create mode, where it must.
TEST_F(WindowTest, TimerOneTakesTheFocusBackOutsideTitleMode) {
    Item(IDC_TITLE_EXIT)->setFocus();
    m_dlg->OnTimer(1);
    EXPECT_NE(QApplication::focusWidget(), m_dlg.get());
    Click(IDC_TITLE_CREATE);
    Item(IDC_LOAD)->setFocus();
    m_dlg->OnTimer(1);
    EXPECT_TRUE(m_dlg->hasFocus());
}

// Screens on which no key may act: the dialog stays, in its mode, with the cursor and the board untouched.
struct KeyGateRow {
    const char* name;
    // Title mode needs no click, because the window opens in it.
    int enterButton;  // clicked first; 0 for none
    int mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyGateRow. Without it, a failure would print the row as raw bytes.
void PrintTo(const KeyGateRow& row, std::ostream* out) {
    *out << row.name;
}

// WithParamInterface adds the parameter to the existing window fixture, so these tests get the
// same dialog set up as the TEST_F ones.
class KeyGateTest : public WindowTest, public ::testing::WithParamInterface<KeyGateRow> {};

// These keys have effects in create mode: arrows move the cursor, 5 and Space change the digit,
// Delete clears it, Return leaves the mode and Escape ends the dialog. The state is checked once,
// after the whole series.
TEST_P(KeyGateTest, SwallowsEveryKey) {
    if (GetParam().enterButton != 0) Click(GetParam().enterButton);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_5, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Tab,
                        Qt::Key_Return, Qt::Key_Escape}) {
        Key(key);
    }
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->m_nMode, GetParam().mode);
    EXPECT_EQ(m_dlg->m_board.m_nCursorX, 0);
    EXPECT_EQ(m_dlg->m_board.m_nCursorY, 0);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 0);
}

// The last argument names each instance after its row, giving for example
// Screens/KeyGateTest.SwallowsEveryKey/TitleMode. GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Screens, KeyGateTest,
                         ::testing::Values(KeyGateRow{"TitleMode", 0, CMainDlg::kTitleMode},
                                           KeyGateRow{"PlayModeWithoutAGame", IDC_TITLE_START,
                                                      CMainDlg::kPlayMode}),
                         [](const ::testing::TestParamInfo<KeyGateRow>& info) { return info.param.name; });

// The cursor wraps at the edges: Left from column 0 gives 8, and Right from 8 gives 0 again; rows
// do the same with Up and Down. The keypad modifier makes no difference to an arrow, but it stops
// a digit from being typed.
TEST_F(WindowTest, CreateModeKeys) {
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_Left);
    EXPECT_EQ(m_dlg->m_board.m_nCursorX, 8);
    Key(Qt::Key_Up);
    EXPECT_EQ(m_dlg->m_board.m_nCursorY, 8);
    Key(Qt::Key_Down, Qt::KeypadModifier);
    Key(Qt::Key_Right);
    EXPECT_EQ(m_dlg->m_board.m_nCursorX, 0);
    EXPECT_EQ(m_dlg->m_board.m_nCursorY, 0);

    // Space steps the digit up by one, with empty counting as 0, so the empty cell becomes 1.
    Key(Qt::Key_Space);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 1);
    Key(Qt::Key_9);
    Key(Qt::Key_Space);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 0);  // 9 cycles round to empty
    Key(Qt::Key_7);
    Key(Qt::Key_0);                      // not a digit key here
    Key(Qt::Key_4, Qt::KeypadModifier);  // nor are the keypad's
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 7);
    EXPECT_EQ(m_dlg->m_game.m_bChanged.load(), 1);  // with no game the flag just stays set

    Key(Qt::Key_Delete);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 0);
}

TEST_F(WindowTest, TypedRepeatIsMarkedAtOnceAndDeleteClearsTheMarks) {
    Click(IDC_TITLE_CREATE);
    MoveTo(1, 4);
    Key(Qt::Key_5);
    MoveTo(7, 4);
    Key(Qt::Key_5);
    auto conflict = [this](int x, int y) { return m_dlg->m_board.IsConflict(x, y); };
    EXPECT_TRUE(conflict(1, 4));
    EXPECT_TRUE(conflict(7, 4));
    // The two typed digits set the flag, and with no game running nothing resets it. It is cleared
    // by hand so that a change made by Delete would show.
    m_dlg->m_game.m_bChanged = 0;
    Key(Qt::Key_Delete);
    EXPECT_FALSE(conflict(1, 4));
    EXPECT_FALSE(conflict(7, 4));
    EXPECT_EQ(m_dlg->m_game.m_bChanged.load(), 0);  // Delete does not tell the game thread
}

// SetDigit writes to the board without looking for repeats, so the two 3s in row 0 start unmarked.
// The mark seen at the end shows that even a refused key runs the check again.
TEST_F(WindowTest, GivenCellsRefuseEditingButTheMarksAreRefreshed) {
    Click(IDC_TITLE_CREATE);
    m_dlg->m_board.SetDigit(0, 0, 3);
    m_dlg->m_board.SetGiven(0, 0, 1);
    m_dlg->m_board.SetDigit(5, 0, 3);  // a repeat nobody has checked yet
    for (Qt::Key key : {Qt::Key_8, Qt::Key_Space, Qt::Key_Delete}) Key(key);
    EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 3);
    EXPECT_TRUE(m_dlg->m_board.IsConflict(0, 0));
}

// Return acts as the IDOK button and only goes back to the title screen, while Escape ends the
// whole dialog. No digit is typed here, so there are no unsaved edits to ask about.
TEST_F(WindowTest, EnterIsTheDefaultButtonAndEscapeEndsTheDialog) {
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_Return);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    Click(IDC_TITLE_CREATE);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

// The result tells the two ways out apart: this button gives Accepted, Escape gives Rejected.
TEST_F(WindowTest, TitleExitEndsTheDialogWithOk) {
    Click(IDC_TITLE_EXIT);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

}  // namespace
