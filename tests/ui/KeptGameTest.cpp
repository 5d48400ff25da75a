// Games and boards kept across runs of the program: every way the program ends keeps the game, the next
// start offers it back as it was, a finished or stopped game leaves no file, broken files are set aside.
#include <signal.h>
#include <unistd.h>

#include <QTimer>
#include <filesystem>

#include "WindowFixture.h"
#include "app/PuzzleApp.h"
#include "ui/NumberPad.h"

namespace {

enum class Ending { EscapeYes, CloseButton, TitleExit, Terminate, HangUp };

struct EndingRow {
    const char* name;
    Ending ending;
};

void PrintTo(const EndingRow& row, std::ostream* os) {
    *os << row.name;
}

class KeptGameTest : public WindowTest {
protected:
    std::string GamePath() { return m_dir.File("SavedGame.ini"); }
    std::string DraftPath() { return m_dir.File("Draft.ini"); }

    // Blank cells of the running game, as the window shows them.
    std::vector<std::pair<int, int>> Blanks() {
        std::vector<std::pair<int, int>> blanks;
        const CBoardView view = m_dlg->m_midEnd.GetView();
        for (int i = 0; i < 81; ++i)
            if (!view.cells[i].bGiven) blanks.push_back({i % 9, i / 9});
        return blanks;
    }

    // A few moves: a digit, two pencil marks; then 7.5 seconds of play read by the clock.
    void PlayAFewMoves() {
        EnterPlayAndStart(IDC_STAGE1 + 2, IDC_LEVEL1 + 1);
        const auto blanks = Blanks();
        ASSERT_GE(blanks.size(), 2u);
        MoveTo(blanks[0].first, blanks[0].second);
        Key(Qt::Key_4);
        MoveTo(blanks[1].first, blanks[1].second);
        Key(Qt::Key_N);
        Key(Qt::Key_2);
        Key(Qt::Key_6);
        Key(Qt::Key_N);
        m_clock.Set(7'500);
        m_dlg->OnTimer(0);
        m_before = m_dlg->m_midEnd.TakeGame();
    }

    // The view of the game that came back, once resumed with P.
    void ExpectTheSameGame() {
        ASSERT_TRUE(ServeUntil([&] { return m_dlg->m_midEnd.IsRunning(); }));
        EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode);
        EXPECT_TRUE(m_dlg->m_midEnd.GetView().bPaused);  // it comes back paused
        EXPECT_EQ(m_dlg->m_nStage, 2);
        EXPECT_EQ(m_dlg->m_nLevel, 1);
        CGameState now = m_dlg->m_midEnd.TakeGame();
        EXPECT_TRUE(now.bPaused);
        now.bPaused = m_before.bPaused;
        EXPECT_EQ(now, m_before);
        Key(Qt::Key_P);
        m_clock.Set(9'600);
        m_dlg->OnTimer(0);
        EXPECT_EQ(Text(IDC_TIME), QStringLiteral("9 秒"));  // 7.5 s before, 2.1 s now
    }

    CGameState m_before;
};

class Endings : public KeptGameTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(Endings, KeepTheGameForTheNextStart) {
    const Ending ending = GetParam().ending;
    if (ending == Ending::Terminate || ending == Ending::HangUp) {
        // The whole program, ended by the signal in the middle of a game.
        m_dlg.reset();
        QTimer play;
        play.setSingleShot(true);
        QObject::connect(&play, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CMainDlg*>(widget); dlg != nullptr && dlg->isVisible())
                    m_dlg.reset(dlg);
            PlayAFewMoves();
            m_dlg.release();  // the program owns its window
            ::kill(::getpid(), ending == Ending::Terminate ? SIGTERM : SIGHUP);
        });
        play.start(0);
        CPuzzleApp app;
        EXPECT_EQ(app.InitInstance(), 0);
    } else {
        PlayAFewMoves();
        m_bAnswer = true;
        if (ending == Ending::EscapeYes) Key(Qt::Key_Escape);
        if (ending == Ending::CloseButton) m_dlg->close();
        if (ending == Ending::TitleExit) {
            Click(IDOK);  // the game goes on behind the title screen
            Click(IDC_TITLE_EXIT);
        }
        ASSERT_FALSE(m_dlg->isVisible());
        m_dlg.reset();
    }
    ASSERT_TRUE(std::filesystem::exists(GamePath()));

    m_questions.clear();
    m_bAnswer = true;
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    ASSERT_TRUE(ServeUntil([&] { return !m_questions.empty(); }));
    EXPECT_EQ(m_questions[0], "前回のゲームが残っています（ステージ 3・簡単・7 秒）。続きをしますか?");
    ExpectTheSameGame();
}

INSTANTIATE_TEST_SUITE_P(Ways, Endings,
                         ::testing::Values(EndingRow{"EscapeYes", Ending::EscapeYes},
                                           EndingRow{"CloseButton", Ending::CloseButton},
                                           EndingRow{"TitleExit", Ending::TitleExit},
                                           EndingRow{"Terminate", Ending::Terminate},
                                           EndingRow{"HangUp", Ending::HangUp}),
                         [](const ::testing::TestParamInfo<EndingRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KeptGameTest, NoKeepsTheGameForTheMenuAndANewGameReplacesIt) {
    PlayAFewMoves();
    m_dlg.reset();
    m_bAnswer = false;
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    ASSERT_TRUE(ServeUntil([&] { return !m_questions.empty(); }));
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kTitleMode);
    EXPECT_TRUE(m_dlg->m_midEnd.HasKeptGame());
    m_dlg->OfferSavedGame(false);  // 前回の続き
    ExpectTheSameGame();

    m_bAnswer = true;      // the moves are the player's: 止める asks first
    Click(IDC_GAME_STOP);  // a stopped game is not kept: the keeper's thread removes the file
    m_dlg->OnTimer(0);
    EXPECT_TRUE(ServeUntil([&] { return !std::filesystem::exists(GamePath()); }));
}

TEST_F(KeptGameTest, AFinishedGameLeavesNoFile) {
    PlayAFewMoves();
    m_dlg->SetPaused(true);  // written at once
    ASSERT_TRUE(ServeUntil([&] { return std::filesystem::exists(GamePath()); }));
    Key(Qt::Key_P);
    const CBoard solution = m_dlg->m_stageBank[2];
    for (const auto& [x, y] : Blanks()) {
        MoveTo(x, y);
        Key(static_cast<Qt::Key>(Qt::Key_0 + solution.GetDigit(x, y)));
    }
    ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsBusy(); }));
    m_dlg->OnTimer(0);
    EXPECT_TRUE(ServeUntil([&] { return !std::filesystem::exists(GamePath()); }));
}

// A game whose file cannot be written (a folder took its name) is told once, with the path and the reason,
// and play goes on.
TEST_F(KeptGameTest, AKeepThatFailsIsToldOnce) {
    PlayAFewMoves();
    std::filesystem::remove(GamePath());
    std::filesystem::create_directory(GamePath());
    m_messages.clear();
    m_dlg->SetPaused(true);  // written at once
    ASSERT_TRUE(ServeUntil([&] {
        m_dlg->OnTimer(0);
        return !m_messages.empty();
    }));
    EXPECT_EQ(m_messages[0], "続きのための保存ができませんでした。\n" + GamePath() +
                                 "\n通常のファイルではありません。\n"
                                 "このまま続けられます。次の変更のときにもう一度保存します。");
    EXPECT_TRUE(m_dlg->m_midEnd.IsRunning());
    for (int i = 0; i < 5; ++i) m_dlg->OnTimer(0);  // the keeper tries again: not told again
    EXPECT_EQ(m_messages.size(), 1u);
}

struct BrokenKept {
    const char* name;
    std::function<void(std::string&)> spoil;  // on the text of a good file
    const char* why;
};

void PrintTo(const BrokenKept& row, std::ostream* os) {
    *os << row.name;
}

class BrokenKeptGame : public KeptGameTest, public ::testing::WithParamInterface<BrokenKept> {};

TEST_P(BrokenKeptGame, IsRefusedNamedAndSetAside) {
    PlayAFewMoves();
    m_dlg.reset();
    std::string text = ReadText(GamePath());
    GetParam().spoil(text);
    WriteText(GamePath(), text);
    m_bAnswer = true;
    m_messages.clear();
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    ASSERT_TRUE(ServeUntil([&] { return !m_messages.empty(); }));
    EXPECT_EQ(m_messages[0], "前回のゲームを再開できませんでした。\n" + GamePath() + "\n" + GetParam().why +
                                 "\nファイルは " + GamePath() + ".refused に移しました。");
    EXPECT_EQ(ReadText(GamePath() + ".refused"), text);
    EXPECT_FALSE(std::filesystem::exists(GamePath()));
    EXPECT_FALSE(m_dlg->m_midEnd.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenKeptGame,
    ::testing::Values(
        BrokenKept{"Junk",
                   [](std::string& t) {
                       t = "\x7f"
                           "ELF junk";
                   },
                   "中身がゲームの記録として正しくありません。"},
        BrokenKept{"LevelOutOfRange", [](std::string& t) { t.replace(t.find("Level=2"), 7, "Level=9"); },
                   "中身がゲームの記録として正しくありません。"},
        BrokenKept{"GivenNotTheStages",
                   [](std::string& t) {
                       // 1 and 2 swapped in every given: still a fair puzzle, but not the stage's.
                       const std::size_t from = t.find("[Givens]\n"), to = t.find("[Digits]");
                       for (std::size_t at = t.find('=', from); at < to; at = t.find('=', at + 1))
                           for (std::size_t c = at + 1; c < at + 10; ++c)
                               if (t[c] == '1' || t[c] == '2') t[c] = t[c] == '1' ? '2' : '1';
                   },
                   "ステージファイルがゲームの問題と合いません。"},
        BrokenKept{"TimeNearTheStopwatchsWrap",
                   [](std::string& t) {
                       const std::size_t at = t.find("Time=") + 5;
                       t.replace(at, t.find('\n', at) - at, "4294966000");
                   },
                   "遊べない盤面(同じ数字の重なり、空きマスなし、解なし)か、時間が長すぎます(24 "
                   "日まで)。"}),
    [](const ::testing::TestParamInfo<BrokenKept>& info) { return std::string(info.param.name); });

TEST_F(KeptGameTest, TheEditorsUnsavedBoardComesBackAndASaveClearsIt) {
    Click(IDC_TITLE_CREATE);
    MoveTo(3, 3);
    Key(Qt::Key_8);
    m_dlg->close();  // a logout: no question
    m_dlg.reset();
    ASSERT_TRUE(std::filesystem::exists(DraftPath()));

    m_bAnswer = true;
    m_dlg = std::make_unique<CMainDlg>();
    m_dlg->Create();
    Click(IDC_TITLE_CREATE);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0], "保存していない作りかけの盤面があります。続きを作りますか?");
    EXPECT_EQ(m_dlg->m_board.GetDigit(3, 3), 8);
    EXPECT_EQ(m_dlg->m_midEnd.GetExitQuestion(), ExitQuestion::UnsavedEdits);

    m_nextFile = m_dir.File("mine.ini");
    Click(IDC_SAVE);
    EXPECT_TRUE(ServeUntil([&] { return !std::filesystem::exists(DraftPath()); }));
}

TEST_F(KeptGameTest, YesToThrowingTheEditsAwayClearsTheDraft) {
    Click(IDC_TITLE_CREATE);
    MoveTo(1, 1);
    Key(Qt::Key_2);
    m_dlg->SetPaused(true);  // nothing to pause in create mode
    m_dlg->activateWindow();
    m_bAnswer = true;
    Key(Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
    m_dlg.reset();
    EXPECT_FALSE(std::filesystem::exists(DraftPath()));
}

}  // namespace
