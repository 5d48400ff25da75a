// The editor beyond its buttons: a load that asks over unsaved edits and leaves every cell editable, 新規, a
// board played as a timed game, and a game restarted from its beginning.
#include "WindowFixture.h"
#include "solver/Solver.h"
#include "storage/RecordStore.h"

namespace {

class EditorTest : public WindowTest {
protected:
    // Types the digits of `line`, row by row from the first cell; '.' leaves a cell.
    void SetBoard(const std::string& line) {
        for (int c = 0; c < static_cast<int>(line.size()); ++c) {
            if (line[c] == '.') continue;
            MoveTo(c % 9, c / 9);
            Key(static_cast<Qt::Key>(Qt::Key_0 + (line[c] - '0')));
        }
    }
    const std::string kUnique =
        ".....1.58...54....3....8.4..4......21..3.4...9.812...52.74..9......8.....1...5.7.";
};

TEST_F(EditorTest, ALoadAsksOverUnsavedEditsAndLeavesEveryCellEditable) {
    // A game leaves its given marks on the board for the editor.
    EnterPlayAndStart();
    Click(IDC_GAME_STOP);
    Click(IDOK);
    Click(IDC_TITLE_CREATE);
    int gx = -1, gy = -1;
    for (int i = 0; i < 81 && gx < 0; ++i)
        if (m_dlg->m_board.IsGiven(i % 9, i / 9)) gx = i % 9, gy = i / 9;
    ASSERT_GE(gx, 0);
    const int before = m_dlg->m_board.GetDigit(gx, gy);
    MoveTo(gx, gy);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Shown(gx, gy), before);  // given: refused, as the game left it

    // Unsaved edits: the load asks first, いいえ by default, and nothing is read.
    int fx = -1;
    for (int i = 0; i < 81 && fx < 0; ++i)
        if (!m_dlg->m_board.IsGiven(i % 9, i / 9)) fx = i;
    ASSERT_GE(fx, 0);
    MoveTo(fx % 9, fx / 9);
    Key(Qt::Key_Space);
    ASSERT_TRUE(m_dlg->m_midEnd.HasUnsavedEdits());
    m_bAnswer = false;
    Click(IDC_LOAD);
    EXPECT_EQ(m_questions, std::vector<std::string>{"保存していない変更があります。読み込みますか?"});
    EXPECT_TRUE(m_fileDialogs.empty());

    // はい: the file is read, and the cells that were given take digits again.
    const std::string file = m_dir.File("p.ini");
    BoardFromText(kSolvedRows).SaveToFile(file);
    m_nextFile = file;
    m_bAnswer = true;
    Click(IDC_LOAD);
    EXPECT_EQ(m_fileDialogs.size(), 1u);
    MoveTo(gx, gy);
    Key(Qt::Key_3);
    EXPECT_EQ(Shown(gx, gy), 3);
}

TEST_F(EditorTest, NewBoardAsksOverUnsavedEditsAndEmptiesEverything) {
    Click(IDC_TITLE_CREATE);
    SetBoard("12");
    m_bAnswer = false;
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(Shown(1, 0), 2);
    m_bAnswer = true;
    Key(Qt::Key_N, Qt::ControlModifier);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Shown(i % 9, i / 9), 0);
    EXPECT_FALSE(m_dlg->m_midEnd.HasUnsavedEdits());
    EXPECT_EQ(m_dlg->m_midEnd.GetEditor().CanUndo(), false);
    Key(Qt::Key_N, Qt::ControlModifier);  // nothing unsaved: no question
    EXPECT_EQ(m_questions.size(), 2u);
}

TEST_F(EditorTest, TheEditorsBoardPlaysAsAGameThatSetsNoBestTime) {
    Click(IDC_TITLE_CREATE);
    SetBoard(kUnique);
    Key(Qt::Key_F5);
    ASSERT_TRUE(ServeUntil([&] { return m_dlg->m_midEnd.IsRunning(); }));
    EXPECT_TRUE(m_messages.empty());  // one solution: nothing to say first
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode);
    EXPECT_EQ(m_dlg->m_midEnd.TakeGame().nStage, CGameState::kMadeInEditor);
    const CBoardView view = m_dlg->m_midEnd.GetView();
    for (int c = 0; c < 81; ++c) EXPECT_EQ(view.cells[c].bGiven, kUnique[c] != '.') << c;

    // Solved, it congratulates and keeps no time.
    solver::Grid puzzle{}, solution{};
    ASSERT_TRUE(solver::ParseGrid(kUnique, puzzle));
    ASSERT_TRUE(solver::Solve(puzzle, solution));
    for (int c = 0; c < 81; ++c) {
        if (kUnique[c] != '.') continue;
        MoveTo(c % 9, c / 9);
        Key(static_cast<Qt::Key>(Qt::Key_0 + solution[c]));
    }
    ASSERT_TRUE(ServeUntil([&] { return !m_messages.empty(); })) << BoardToText(m_dlg->m_board);
    ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsBusy(); }));
    EXPECT_EQ(m_messages, std::vector<std::string>{"完成です。おめでとうございます"});
    for (int level = 0; level < 5; ++level) EXPECT_EQ(g_records.GetBest(level), 0);
}

TEST_F(EditorTest, ABoardWithSeveralSolutionsSaysSoThenPlays) {
    Click(IDC_TITLE_CREATE);
    SetBoard("12");
    Key(Qt::Key_F5);
    ASSERT_TRUE(ServeUntil([&] { return m_dlg->m_midEnd.IsRunning(); }));
    EXPECT_EQ(m_messages, std::vector<std::string>{"解が複数あります"});
    Click(IDC_GAME_STOP);
    Click(IDOK);
    Click(IDC_TITLE_CREATE);
    SetBoard(std::string(45, '.') + "77");  // repeats (the game's givens stay): told, and no game
    m_messages.clear();
    Key(Qt::Key_F5);
    EXPECT_EQ(m_messages, std::vector<std::string>{"数字が重なっています"});
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kCreateMode);
}

TEST_F(EditorTest, RestartClearsThePlayersWorkAndTheClock) {
    EnterPlayAndStart();
    const CBoardView dealt = m_dlg->m_midEnd.GetView();
    int bx = -1;
    for (int i = 0; i < 81 && bx < 0; ++i)
        if (!dealt.cells[i].bGiven) bx = i;
    ASSERT_GE(bx, 0);
    MoveTo(bx % 9, bx / 9);
    Key(Qt::Key_5);
    m_clock.Set(30'000);
    m_dlg->OnTimer(0);
    m_bAnswer = false;
    m_dlg->OnRestartGame();
    EXPECT_EQ(Shown(bx % 9, bx / 9), 5);
    m_bAnswer = true;
    m_dlg->OnRestartGame();
    ASSERT_TRUE(ServeUntil([&] { return m_dlg->m_midEnd.IsRunning(); }));
    EXPECT_EQ(Shown(bx % 9, bx / 9), 0);
    EXPECT_FALSE(m_dlg->m_midEnd.GetView().bPaused);
    m_clock.Set(31'000);
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("1 秒"));
    EXPECT_EQ(m_questions, (std::vector<std::string>{"最初からやり直しますか?", "最初からやり直しますか?"}));
}

}  // namespace
