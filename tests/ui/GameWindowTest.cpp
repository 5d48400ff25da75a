// Whole games in the window: start, type, complete, records; Stop; closing during a game; play-mode commands.
#include "WindowFixture.h"

namespace {

class GameWindowTest : public WindowTest {
protected:
    // Types the stage's solution into every blank cell with the arrow and digit keys. Like a person, it lets
    // the game check each digit before the next; the last one is left unchecked and its events unserved.
    void TypeSolution(int stage) {
        const CBoard& solution = m_dlg->m_stageBank[stage];
        std::vector<std::pair<int, int>> blanks;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (m_dlg->m_board.GetDigit(x, y) == 0) blanks.push_back({x, y});
        for (const auto& [x, y] : blanks) {
            MoveTo(x, y);
            Key(static_cast<Qt::Key>(Qt::Key_0 + solution.GetDigit(x, y)));
            if (std::make_pair(x, y) != blanks.back()) {
                ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));
            }
        }
    }
};

TEST_F(GameWindowTest, WholeGameFromStartToTheRecord) {
    EnterPlayAndStart(IDC_STAGE1 + 2, IDC_LEVEL1 + 2);  // stage 3, 普通
    EXPECT_EQ(m_dlg->m_nStage, 2);
    EXPECT_EQ(m_dlg->m_nLevel, 2);
    EXPECT_FALSE(Item(IDC_GAME_START)->isEnabled());
    EXPECT_TRUE(Item(IDC_GAME_STOP)->isEnabled());

    m_clock.Set(83'400);
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("83 秒"));
    TypeSolution(2);
    ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsRunning(); }));
    EXPECT_EQ(m_messages, std::vector<std::string>{"完成です。おめでとうございます"});
    EXPECT_EQ(g_records.GetBest(2), 83);

    m_clock.Set(99'000);
    m_dlg->OnTimer(0);
    EXPECT_EQ(Text(IDC_TIME), QStringLiteral("83 秒"));  // the final time stays
    EXPECT_TRUE(Item(IDC_GAME_START)->isEnabled());
    EXPECT_FALSE(Item(IDC_GAME_STOP)->isEnabled());
    m_dlg->repaint();
    EXPECT_TRUE(
        Text(IDC_RECORDS).startsWith(QStringLiteral("ハイスコア\nLevel1:0秒\nLevel2:0秒\nLevel3:83秒\n")));

    // A better time on the same level brings the record message.
    m_clock.Set(0);
    Click(IDC_GAME_START);
    ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); }));
    std::atomic<bool> dealt{false};
    m_dlg->m_game.PostTask([&] { dealt = true; });
    ASSERT_TRUE(ServeUntil([&] { return dealt.load(); }));
    m_clock.Set(61'000);
    m_dlg->OnTimer(0);
    TypeSolution(2);
    ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsRunning(); }));
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_EQ(m_messages[2], "Level3 の記録更新しました( 61 ← 83 秒 )");
    EXPECT_EQ(g_records.GetBest(2), 61);
}

TEST_F(GameWindowTest, StartCopiesTheStageAndKeepsTheCursor) {
    Click(IDC_TITLE_CREATE);
    MoveTo(4, 6);
    Click(IDOK);
    EnterPlayAndStart(IDC_STAGE10);  // stage 10
    EXPECT_EQ(View().nCursorX, 4);
    EXPECT_EQ(View().nCursorY, 6);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int digit = m_dlg->m_board.GetDigit(x, y);
            if (digit != 0) {
                EXPECT_EQ(digit, m_dlg->m_stageBank[9].GetDigit(x, y));
            }
        }
    Click(IDC_GAME_START);  // disabled while the game runs: nothing happens
    EXPECT_TRUE(m_messages.empty());
    m_dlg->OnGameStart();
    EXPECT_EQ(m_messages, std::vector<std::string>{"ゲーム中です"});
}

TEST_F(GameWindowTest, StopEndsTheGameBeforeItReturns) {
    EnterPlayAndStart();
    Key(Qt::Key_Right);
    Click(IDC_GAME_STOP);
    EXPECT_FALSE(m_dlg->m_game.IsRunning());
    EXPECT_TRUE(m_messages.empty());
    const int cursor = m_dlg->m_board.m_nCursorX;
    Key(Qt::Key_Right);  // keys no longer act
    EXPECT_EQ(View().nCursorX, cursor);
    Click(IDC_GAME_STOP);  // a second Stop does nothing
}

TEST_F(GameWindowTest, StopWhileTheCompletionIsUnderWayShowsTheBoxesAndReturns) {
    m_bAnswer = true;  // the typed solution is the player's: 止める may ask before the completion is known
    for (int round = 0; round < 5; ++round) {
        m_messages.clear();
        EnterPlayAndStart();
        TypeSolution(0);  // the last digit completes the board; its box is not served yet
        m_dlg->OnGameStop();
        EXPECT_FALSE(m_dlg->m_game.IsRunning());
        EXPECT_EQ(m_messages, std::vector<std::string>{"完成です。おめでとうございます"}) << round;
        Click(IDOK);
    }
}

TEST_F(GameWindowTest, ClosingTheWindowDuringACompletionKeepsTheRecord) {
    EnterPlayAndStart();
    m_clock.Set(5'000);
    m_dlg->OnTimer(0);
    TypeSolution(0);  // the completion and its box are under way as the window goes
    m_dlg->close();
    EXPECT_FALSE(m_dlg->m_game.IsRunning());
    EXPECT_EQ(g_records.GetBest(0), 5);
    m_dlg.reset();
    QApplication::processEvents();  // nothing left queued for the window
}

TEST_F(GameWindowTest, DestroyingTheWindowDuringAGameIsSafe) {
    EnterPlayAndStart();
    Key(Qt::Key_Down);
    Key(Qt::Key_5);  // a change under way as the window goes
    ASSERT_EQ(CWorkerThread::GetLiveThreadCount(), 1);
    m_dlg.reset();
    // The game's thread ended before the window it reports to and the board it checks were gone.
    EXPECT_EQ(CWorkerThread::GetLiveThreadCount(), 0);
    QApplication::processEvents();  // and what it queued for the window died with the window
}

TEST_F(GameWindowTest, RadiosFollowClicksAndSurviveRepaints) {
    Click(IDC_TITLE_START);
    Click(IDC_STAGE1 + 5);
    Click(IDC_LEVEL1 + 3);
    EXPECT_EQ(m_dlg->m_nStage, 5);
    EXPECT_EQ(m_dlg->m_nLevel, 3);
    m_dlg->repaint();
    EXPECT_TRUE(Checked(IDC_STAGE1 + 5));
    EXPECT_TRUE(Checked(IDC_LEVEL1 + 3));
}

// Unusable stages are named once on entering play mode, and again by 始める on one of them, which starts no
// game that could never be won; the other stages still play.
TEST_F(GameWindowTest, MissingStageFilesAreNamedAndStartNoGame) {
    std::filesystem::remove(m_dir.File("data/stage3.ini"));
    WriteText(m_dir.File("data/stage4.ini"), "\x01\x02 not a puzzle");
    Click(IDC_TITLE_START);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_NE(m_messages[0].find("stage3.ini"), std::string::npos);
    EXPECT_EQ(m_messages[0].find("stage4.ini"), std::string::npos);
    EXPECT_NE(m_messages[1].find("stage4.ini"), std::string::npos);  // present, but no grid to play
    m_dlg->OnTimer(0);
    const struct {
        const char* name;
        int stage;
        std::string told;
    } cases[] = {
        {"missing", 3, "ステージファイルが見つかりません:\n" + m_dir.File("data/stage3.ini")},
        {"no puzzle", 4,
         "ステージファイルを読み込めませんでした:\n" + m_dir.File("data/stage4.ini") +
             "\nステージの盤面が正しくありません。"},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        Click(IDC_STAGE1 + c.stage - 1);
        Click(IDC_GAME_START);
        EXPECT_EQ(m_messages, std::vector<std::string>{c.told}) << c.name;
        EXPECT_TRUE(NeverWithin(std::chrono::milliseconds(50), [this] { return m_dlg->m_game.IsBusy(); }))
            << c.name;
        EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode) << c.name;
    }
    m_messages.clear();
    Click(IDC_STAGE1 + 4);
    Click(IDC_GAME_START);
    EXPECT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); }));
    EXPECT_TRUE(m_messages.empty());
    m_dlg->OnTimer(0);
    Click(IDC_GAME_STOP);
}

}  // namespace
