// The mouse, the number pad, the new keys (physical digits, pencil marks, undo and redo, pause, help) and the
// Alt shortcuts, driven with real events and read from the board model and the painted pixels.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "BoardPixels.h"
#include "ui/HelpDlg.h"
#include "ui/NumberPad.h"

namespace {

using namespace pixels;

// Rows of the rectangle that hold ink: some pixel darker than a light grey on every channel.
int InkRows(const QImage& image, const CRect& rc) {
    int rows = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        bool ink = false;
        for (int x = rc.left; x < rc.right && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = c.red() < 0xB0 && c.green() < 0xB0 && c.blue() < 0xB0;
        }
        rows += ink;
    }
    return rows;
}

class PlayerTest : public WindowTest {
protected:
    void ClickCell(int x, int y) { QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(x, y))); }
    CRect Cell(int x, int y) { return m_dlg->GetCellRect(x, y); }
    CNumberPad* Pad() { return m_dlg->GetNumberPad(); }
    void PadClick(int n) { QTest::mouseClick(Pad()->GetButton(n), Qt::LeftButton); }
    // A key press as the X server reports it: key code, and the character the layout makes of it.
    void NativeKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString& text) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : m_dlg.get();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(target, &press);
    }
    int Digit(int x, int y) { return m_dlg->m_board.GetDigit(x, y); }
    bool Conflict(int x, int y) {
        return m_dlg->m_board.GetBlock(x / 3, y / 3)->m_nConflict[(x % 3) * 3 + y % 3] != 0;
    }
    // A blank cell of the running game other than `notX`, `notY`.
    std::pair<int, int> BlankCell(int notX = -1, int notY = -1) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (Digit(x, y) == 0 && (x != notX || y != notY)) return {x, y};
        return {-1, -1};
    }
    std::pair<int, int> Given() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (Digit(x, y) != 0) return {x, y};
        return {-1, -1};
    }
};

TEST_F(PlayerTest, ClicksMoveTheCursorOnlyWhereTheKeysAct) {
    ClickCell(3, 5);  // title mode
    EXPECT_EQ(View().nCursorX, 0);
    Click(IDC_TITLE_START);
    ClickCell(3, 5);  // play mode, no game
    EXPECT_EQ(View().nCursorX, 0);
    Click(IDOK);
    Click(IDC_TITLE_CREATE);
    ClickCell(3, 5);
    EXPECT_EQ(View().nCursorX, 3);
    EXPECT_EQ(View().nCursorY, 5);
    EXPECT_FALSE(Pad()->isVisible());
    const QImage image = Grab(m_dlg.get());
    EXPECT_EQ(image.pixelColor(Cell(3, 5).left, Centre(Cell(3, 5)).y()), kGiven);  // the cursor frame
}

TEST_F(PlayerTest, TheNumberPadActsAsTheDigitKeysAndDelete) {
    EnterPlayAndStart();
    const auto [x, y] = BlankCell();
    const auto [gx, gy] = Given();
    ClickCell(x, y);
    EXPECT_FALSE(Pad()->isVisible());
    ClickCell(x, y);  // the cursor's cell: the pad opens beside it
    ASSERT_TRUE(Pad()->isVisible());
    const QRect pad = Pad()->geometry();
    const CRect cell = Cell(x, y);
    EXPECT_TRUE(pad.left() >= cell.right || pad.right() < cell.left) << "beside, not over the cell";

    // A digit that repeats a given one in its row: the marks follow and the game is told.
    int repeat = 0;
    for (int i = 0; i < 9 && repeat == 0; ++i)
        if (i != x) repeat = Digit(i, y);
    m_dlg->m_game.m_bChanged = 0;
    PadClick(repeat);
    EXPECT_EQ(Digit(x, y), repeat);
    EXPECT_TRUE(Conflict(x, y));
    EXPECT_FALSE(Pad()->isVisible());
    EXPECT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));  // the game checked

    QTest::mouseDClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(x, y)));
    ASSERT_TRUE(Pad()->isVisible());
    PadClick(0);  // 消す
    EXPECT_EQ(Digit(x, y), 0);
    EXPECT_FALSE(Conflict(x, y));

    QTest::mouseDClick(m_dlg.get(), Qt::LeftButton, {}, Centre(Cell(gx, gy)));
    const int given = Digit(gx, gy);
    PadClick(given % 9 + 1);  // a given cell refuses
    EXPECT_EQ(Digit(gx, gy), given);
    Click(IDC_GAME_STOP);
}

TEST_F(PlayerTest, EscapeOrAClickOutsideClosesThePad) {
    Click(IDC_TITLE_CREATE);
    ClickCell(0, 0);
    ASSERT_TRUE(Pad()->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Pad()->isVisible());
    EXPECT_TRUE(m_dlg->isVisible());  // that Escape did not end the program
    EXPECT_TRUE(m_questions.empty());

    ClickCell(0, 0);
    ASSERT_TRUE(Pad()->isVisible());
    ClickCell(5, 5);  // outside: the pad closes and the click does nothing more
    EXPECT_FALSE(Pad()->isVisible());
    EXPECT_EQ(View().nCursorX, 0);
    EXPECT_EQ(Digit(0, 0), 0);

    ClickCell(0, 0);  // the cursor's cell
    ASSERT_TRUE(Pad()->isVisible());
    Click(IDC_CHECK);  // a button outside closes the pad and still does its work
    EXPECT_FALSE(Pad()->isVisible());
}

TEST_F(PlayerTest, TheRightClickKeepsItsMenuWithHelpBesideTheVersion) {
    Click(IDC_TITLE_CREATE);
    const QStringList items = ContextMenuItems(Centre(Cell(4, 4)));
    // Create mode also carries the editor's commands first, each with its key.
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[0], QStringLiteral("元に戻す\tCtrl+Z"));
    EXPECT_EQ(items[1], QStringLiteral("やり直す\tCtrl+Y / Ctrl+Shift+Z"));
    EXPECT_EQ(items[2], QStringLiteral("メモ入力\tN"));
    EXPECT_EQ(items[3], QStringLiteral("ヒント\tH"));
    EXPECT_EQ(items[4], QStringLiteral("候補をメモに書く\tC"));
    EXPECT_EQ(items[5], QStringLiteral("解を調べる\tK"));  // its key, as the help's
    EXPECT_EQ(items[6], QStringLiteral("新規\tCtrl+N"));
    EXPECT_EQ(items[7], QStringLiteral("この盤面で遊ぶ\tF5"));
    EXPECT_EQ(items[8], QStringLiteral("問題を貼り付け\tCtrl+V"));
    EXPECT_EQ(items[9], QStringLiteral("盤面をコピー\tCtrl+C"));
    EXPECT_EQ(items[10], QStringLiteral("印刷・PDF..."));
    EXPECT_EQ(items[11], QStringLiteral("成績..."));
    EXPECT_TRUE(items[12].startsWith(QStringLiteral("Pelumo")));
    EXPECT_TRUE(items[13].startsWith(QStringLiteral("ヘルプ")));
}

TEST_F(PlayerTest, TheBestTimeCountsPlayingTimeOnly) {
    EnterPlayAndStart();
    m_clock.Set(10'000);
    m_dlg->OnTimer(0);
    Key(Qt::Key_P);
    m_clock.Set(500'000);
    Key(Qt::Key_P);
    m_clock.Set(507'000);
    m_dlg->OnTimer(0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (Digit(x, y) == 0) {
                MoveTo(x, y);
                Key(static_cast<Qt::Key>(Qt::Key_0 + m_dlg->m_stageBank[0].GetDigit(x, y)));
                ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));
            }
    ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsRunning(); }));
    EXPECT_EQ(g_records.GetBest(0), 17);
}

TEST_F(PlayerTest, DigitsFollowThePhysicalKey) {
    Click(IDC_TITLE_CREATE);
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        const char* text;
        int digit;  // 0: the cell stays as it was
    };
    const Case cases[] = {
        {"Shift+5, US", Qt::Key_Percent, Qt::ShiftModifier, 14, "%", 5},
        {"Ctrl+6", Qt::Key_6, Qt::ControlModifier, 15, "", 6},
        {"French 7 (è)", Qt::Key_Egrave, Qt::NoModifier, 16, "è", 7},
        {"French 1 (&)", Qt::Key_Ampersand, Qt::NoModifier, 10, "&", 1},
        {"keypad 4", Qt::Key_4, Qt::KeypadModifier, 83, "4", 0},
        {"0 key", Qt::Key_0, Qt::NoModifier, 19, "0", 0},
    };
    for (const Case& c : cases) {
        Key(Qt::Key_Right);
        NativeKey(c.key, c.modifiers, c.scanCode, QString::fromUtf8(c.text));
        EXPECT_EQ(Digit(View().nCursorX, 0), c.digit) << c.name;
    }
}

TEST_F(PlayerTest, PencilMarksToggleDrawSmallAndGiveWayToADigit) {
    Click(IDC_TITLE_CREATE);
    QImage image = Grab(m_dlg.get());
    const CRect sign = m_dlg->GetPencilSignRect();
    const QColor off = image.pixelColor(sign.left + 2, sign.top + 2);
    Key(Qt::Key_N);
    image = Grab(m_dlg.get());
    EXPECT_NE(image.pixelColor(sign.left + 2, sign.top + 2), off);  // the sign shows the mode
    EXPECT_TRUE(m_dlg->m_midEnd.GetEditor().IsPencilMode());

    MoveTo(2, 0);
    Key(Qt::Key_4);
    Key(Qt::Key_9);
    MoveTo(2, 7);  // the same column
    Key(Qt::Key_4);
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(2, 0), 0x108);
    EXPECT_EQ(Digit(2, 0), 0);
    image = Grab(m_dlg.get());
    EXPECT_TRUE(ShowsNear(image, Cell(2, 0), kMark, 16));
    EXPECT_FALSE(ShowsNear(image, Cell(2, 0), kDigit, 40));  // grey and small, not a digit's ink
    // Legible, and still plainly smaller than a digit: the 4 alone in the middle third of its cell against a
    // digit in a cell of its own.
    Key(Qt::Key_N);
    MoveTo(6, 6);
    Key(Qt::Key_4);
    Key(Qt::Key_N);
    image = Grab(m_dlg.get());
    const CRect cell = Cell(2, 0);
    const int third = cell.Height() / 3;
    const int mark =
        InkRows(image, CRect{cell.left + 2, cell.top + third, cell.right - 2, cell.top + 2 * third});
    const CRect digitCell = Cell(6, 6);
    const int digit = InkRows(
        image, CRect{digitCell.left + 3, digitCell.top + 3, digitCell.right - 3, digitCell.bottom - 3});
    EXPECT_GE(mark, 9) << "digit " << digit;
    EXPECT_LE(mark * 10, digit * 7) << "mark " << mark;

    // The pad toggles marks in this mode and stays open for more.
    ClickCell(5, 5);
    ClickCell(5, 5);
    PadClick(3);
    EXPECT_TRUE(Pad()->isVisible());
    EXPECT_TRUE(Pad()->GetButton(3)->isChecked());
    PadClick(3);
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(5, 5), 0);
    Key(Qt::Key_Escape);

    Key(Qt::Key_N);
    MoveTo(2, 4);
    Key(Qt::Key_4);  // a digit in column 2 takes the 4s out of that column
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(2, 0), 0x100);
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(2, 7), 0);
    MoveTo(2, 0);
    Key(Qt::Key_Delete);  // an empty cell's Delete clears its marks
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().Marks().Get(2, 0), 0);
    image = Grab(m_dlg.get());
    EXPECT_TRUE(Blank(image, Cell(2, 0)));

    // Marks are no part of a puzzle file.
    Key(Qt::Key_N);
    Key(Qt::Key_5);
    m_nextFile = m_dir.File("marks.ini");
    Click(IDC_SAVE);
    CBoard saved;
    saved.LoadFromFile(*m_nextFile);
    EXPECT_EQ(saved.GetDigit(2, 0), 0);
    EXPECT_EQ(saved.GetDigit(2, 4), 4);

    MoveTo(2, 4);
    Key(Qt::Key_Delete);  // in pencil-mark mode too, Delete takes a digit first
    EXPECT_EQ(Digit(2, 4), 0);
}

TEST_F(PlayerTest, UndoAndRedoGoThroughTheRuleCheckAndTheGame) {
    EnterPlayAndStart();
    const auto [x, y] = BlankCell();
    int repeat = 0;
    for (int i = 0; i < 9 && repeat == 0; ++i)
        if (i != x) repeat = Digit(i, y);
    MoveTo(x, y);
    Key(static_cast<Qt::Key>(Qt::Key_0 + repeat));
    ASSERT_TRUE(Conflict(x, y));
    Key(Qt::Key_Delete);
    ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));

    Key(Qt::Key_Z, Qt::ControlModifier);  // the Delete undone: the digit and its conflict are back
    EXPECT_EQ(Digit(x, y), repeat);
    EXPECT_TRUE(Conflict(x, y));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Digit(x, y), 0);
    EXPECT_FALSE(Conflict(x, y));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Digit(x, y), repeat);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Digit(x, y), 0);
    EXPECT_TRUE(Shows(Grab(m_dlg.get()), Cell(x, y), kBackground));

    Click(IDC_GAME_STOP);
    m_dlg->OnTimer(0);
    Click(IDC_GAME_START);  // a new game: nothing of the last one to undo
    ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); }));
    EXPECT_FALSE(m_dlg->m_midEnd.GetEditor().CanUndo());
    Click(IDC_GAME_STOP);
}

TEST_F(PlayerTest, PauseStopsTheClockHidesTheBoardAndIgnoresTheBoardKeys) {
    EnterPlayAndStart();
    const auto [gx, gy] = Given();
    const auto [x, y] = BlankCell();
    m_clock.Set(10'000);
    m_dlg->OnTimer(0);
    Key(Qt::Key_P);
    EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
    m_clock.Set(70'000);
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("10 秒"));

    QImage image = Grab(m_dlg.get());
    EXPECT_FALSE(Shows(image, Cell(gx, gy), kGiven));
    const CRect board = m_dlg->GetBoardRect();
    const CRect middle{board.left + board.Width() / 4, board.top + board.Height() / 3,
                       board.right - board.Width() / 4, board.bottom - board.Height() / 3};
    EXPECT_TRUE(Shows(image, middle, kDigit));  // the words 一時停止中

    const int before = Digit(0, 0);
    Key(Qt::Key_Right);  // neither keys nor clicks act
    Key(Qt::Key_5);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(View().nCursorX, 0);
    EXPECT_EQ(View().nCursorY, 0);
    EXPECT_EQ(Digit(0, 0), before);

    ClickCell(x, y);  // a click on the paused board resumes it, and moves nothing
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
    EXPECT_EQ(View().nCursorX, 0);
    EXPECT_EQ(View().nCursorY, 0);
    m_clock.Set(75'000);
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("15 秒"));
    EXPECT_TRUE(Shows(Grab(m_dlg.get()), Cell(gx, gy), kGiven));

    // Minimising pauses, and the game stays paused when the window comes back.
    m_dlg->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
    m_dlg->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(m_dlg->m_midEnd.IsPaused());
    Click(IDC_GAME_STOP);
    EXPECT_FALSE(m_dlg->m_midEnd.IsPaused());
}

TEST_F(PlayerTest, HelpFromF1AltHAndTheShortcutsWorkBeforeAGame) {
    Key(Qt::Key_F1);  // title mode swallows every key, F1 too
    EXPECT_EQ(m_dlg->GetHelp(), nullptr);
    Key(Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(m_dlg->GetHelp(), nullptr);
    EXPECT_TRUE(m_dlg->GetHelp()->isVisible());
    for (const char* word : {"Ctrl+Z", "一時停止", "メモ", "ダブルクリック", "Setting.ini"}) {
        EXPECT_TRUE(m_dlg->GetHelp()->GetText().contains(QString::fromUtf8(word))) << word;
    }
    m_dlg->GetHelp()->close();
    m_dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));

    // A whole game from the keyboard: Alt+S into play mode, Alt+3 and Alt+L to choose, Alt+S to start.
    EXPECT_EQ(Item(IDC_TITLE_START)->toolTip(), QStringLiteral("Alt+S"));
    Key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode);
    Key(Qt::Key_3, Qt::AltModifier);
    Key(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(m_dlg->m_nStage, 2);
    EXPECT_EQ(m_dlg->m_nLevel, 1);
    Key(Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); }));
    m_dlg->OnTimer(0);
    Key(Qt::Key_L, Qt::AltModifier);  // the radios are disabled during the game
    EXPECT_EQ(m_dlg->m_nLevel, 1);
    Key(Qt::Key_F1);
    EXPECT_TRUE(m_dlg->GetHelp()->isVisible());
    m_dlg->GetHelp()->close();
    m_dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    Key(Qt::Key_T, Qt::AltModifier);
    EXPECT_FALSE(m_dlg->m_game.IsRunning());
    m_dlg->OnTimer(0);
    Key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
}

}  // namespace
