// The window under odd timing and bad files: seeded rounds of games ended every which way, a whole session,
// bad stage files, and a records file that cannot be written at exit.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>
#include <cstdio>
#include <random>

#include "WindowFixture.h"
#include "app/PuzzleApp.h"
#include "platform/FileLock.h"
#include "support/LockHolder.h"
#include "support/StandardError.h"

namespace {

class ReliabilityTest : public WindowTest {};

TEST_F(ReliabilityTest, GamesEndedEveryWhichWayNeverHangOrCrash) {
    m_bAnswer = true;  // 止める over typed digits asks, and the player means it
    std::mt19937 random(1215);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);  // well inside CTest's 60 s
    int rounds = 0;
    for (; rounds < 300 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        if (!m_dlg) {
            m_dlg = std::make_unique<CMainDlg>();
            m_dlg->Create();
        }
        Click(IDC_TITLE_START);
        Click(IDC_STAGE1 + static_cast<int>(random() % 10));
        Click(IDC_LEVEL1 + static_cast<int>(random() % 5));
        Click(IDC_GAME_START);
        if (random() % 2) {
            ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); })) << rounds;
        }
        const int keys = static_cast<int>(random() % 12);
        for (int k = 0; k < keys; ++k) {
            static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Space, Qt::Key_Delete,
                                            Qt::Key_3,    Qt::Key_7,    Qt::Key_9};
            Key(kKeys[random() % 7]);
        }
        if (random() % 3 == 0 && m_dlg->m_game.IsRunning()) {  // complete the board, as the last key would
            {
                auto lock = m_dlg->m_game.LockBoard();
                m_dlg->m_board = m_dlg->m_stageBank[m_dlg->m_nStage];
            }
            m_dlg->m_game.MarkChanged();
        }
        if (random() % 2) QApplication::processEvents();
        const bool wasRunning = m_dlg->m_midEnd.IsRunning();  // a completed game no longer runs
        m_dlg->OnTimer(0);  // the tick that enables 止める once the game runs
        const unsigned ending = random() % 4;
        switch (ending) {
            case 0:
                Click(IDC_GAME_STOP);
                break;
            case 1:
                m_dlg->OnGameStop();
                break;
            case 2:
                m_dlg->close();
                m_dlg.reset();
                break;
            default:
                m_dlg.reset();
        }
        if (m_dlg) {
            // Stop acts on a running game only; one still starting is stopped once it runs. A game found
            // complete before the tick has 止める disabled: its thread ends once its boxes are served.
            if (wasRunning && !m_dlg->m_midEnd.IsCompleted()) {
                EXPECT_FALSE(m_dlg->m_game.IsRunning()) << rounds << " ending " << ending;
            }
            ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsBusy() || m_dlg->m_game.IsRunning(); }));
            m_dlg->OnGameStop();
            m_dlg->OnTimer(0);
            Click(IDOK);
        }
    }
    EXPECT_GE(rounds, 50);
    RecordProperty("rounds", rounds);
}

TEST_F(ReliabilityTest, WholeSessionFromTitleToQuit) {
    Click(IDC_TITLE_CREATE);
    MoveTo(3, 3);
    Key(Qt::Key_4);
    m_nextFile = m_dir.File("made.ini");
    Click(IDC_SAVE);
    Key(Qt::Key_Delete);
    m_bAnswer = true;  // the question before an unsaved board is replaced
    Click(IDC_LOAD);
    EXPECT_EQ(m_questions, std::vector<std::string>{"保存していない変更があります。読み込みますか?"});
    EXPECT_EQ(m_dlg->m_board.GetDigit(3, 3), 4);
    Click(IDC_CHECK);
    Click(IDOK);

    EnterPlayAndStart(IDC_STAGE1 + 1, IDC_LEVEL1 + 1);
    m_clock.Set(12'000);
    m_dlg->OnTimer(0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (m_dlg->m_board.GetDigit(x, y) == 0) {
                MoveTo(x, y);
                Key(static_cast<Qt::Key>(Qt::Key_0 + m_dlg->m_stageBank[1].GetDigit(x, y)));
                ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.m_bChanged.load() == 0; }));
            }
    ASSERT_TRUE(ServeUntil([this] { return !m_dlg->m_game.IsRunning(); }));
    EXPECT_EQ(g_records.GetBest(1), 12);
    Click(IDOK);
    Click(IDC_TITLE_EXIT);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_TRUE(g_records.Save());
    EXPECT_NE(ReadText(m_dir.File("Setting.ini")).find("Score2=12\n"), std::string::npos);
}

TEST_F(ReliabilityTest, BadStageFilesNeverCrashAGame) {
    WriteText(m_dir.File("data/stage2.ini"), "");
    WriteText(m_dir.File("data/stage3.ini"), std::string("\x7f"
                                                         "ELF\0\0\xff\xfe[00]\n00=\x01",
                                                         16));
    WriteText(m_dir.File("data/stage4.ini"), "[00]\n00=12\n10=-3\n20=x\n[22]\n22=99999999999\n");
    BoardFromText(
        "111111111\n111111111\n111111111\n111111111\n111111111\n111111111\n111111111\n111111111\n"
        "111111111\n")
        .SaveToFile(m_dir.File("data/stage5.ini"));
    std::filesystem::remove(m_dir.File("data/stage6.ini"));
    Click(IDC_TITLE_START);
    // The missing stage and the four that are no complete and valid grid are told; their boards are empty.
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_NE(m_messages[0].find("stage6.ini"), std::string::npos);
    for (int stage = 2; stage <= 5; ++stage)
        EXPECT_NE(m_messages[1].find(m_dir.File("data/stage" + std::to_string(stage) + ".ini") +
                                     "\nステージの盤面が正しくありません。"),
                  std::string::npos)
            << m_messages[1];
    // 始める on each of them names its file again and starts nothing; keys on the board do nothing.
    for (int stage = 1; stage <= 5; ++stage) {
        Click(IDC_STAGE1 + stage);
        Click(IDC_LEVEL5);
        Click(IDC_GAME_START);
        ASSERT_EQ(m_messages.size(), 2u + static_cast<std::size_t>(stage)) << stage;
        EXPECT_NE(m_messages.back().find("stage" + std::to_string(stage + 1) + ".ini"), std::string::npos)
            << m_messages.back();
        for (Qt::Key key : {Qt::Key_5, Qt::Key_Right, Qt::Key_Space, Qt::Key_Delete}) Key(key);
        m_dlg->OnTimer(0);
        EXPECT_FALSE(m_dlg->m_game.IsBusy()) << stage;
        EXPECT_EQ(m_dlg->m_board.GetDigit(0, 0), 0) << stage;
    }
}

TEST_F(ReliabilityTest, RefusedStageFileIsToldAndNeverHangsTheWindow) {
    std::filesystem::remove(m_dir.File("data/stage7.ini"));
    ASSERT_EQ(::mkfifo(m_dir.File("data/stage7.ini").c_str(), 0644), 0);  // no writer: a read would block
    Click(IDC_TITLE_START);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "ステージファイルを読み込めませんでした:\n" + m_dir.File("data/stage7.ini") +
                                 "\n通常のファイルではありません。");
    EXPECT_EQ(m_dlg->m_nMode, CMainDlg::kPlayMode);
}

TEST_F(ReliabilityTest, RecordsThatCannotBeSavedAtExitAreToldWithTheirPath) {
    m_dlg.reset();
    WriteText(m_dir.File("blocker"), "x");
    platform::SetExecutableDirectoryForTesting(m_dir.File("blocker"));
    AnswerModals([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(IDC_TITLE_EXIT)),
                          Qt::LeftButton);
    });
    CPuzzleApp app;
    EXPECT_EQ(app.InitInstance(), 0);
    EXPECT_EQ(m_modals, std::vector<QString>{QStringLiteral("ぺるも")});
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(m_dir.File("blocker") + "/Setting.ini"), std::string::npos) << m_messages[0];
}

// Choosing a puzzle file keeps its folder in the settings file: while another copy holds that file's lock,
// the folder is let go rather than the window kept waiting.
TEST_F(ReliabilityTest, AFileChosenWhileAnotherCopyHoldsTheSettingsNeverWaits) {
    CLockHolder holder([this] { return (new platform::CFileLock(m_dir.File("Setting.ini")))->IsLocked(); },
                       true);
    ASSERT_TRUE(holder.IsHolding());
    Click(IDC_TITLE_CREATE);
    m_nextFile = m_dir.File("made.ini");
    const auto started = std::chrono::steady_clock::now();
    Click(IDC_SAVE);
    EXPECT_LT(std::chrono::steady_clock::now() - started, platform::kLockWait / 3);
    EXPECT_TRUE(FileExists(m_dir.File("made.ini")));
    EXPECT_TRUE(m_messages.empty());
}

// Runs the whole program until `signal` arrives; answers what it wrote to standard error.
std::string RunUntilSignal(int signal) {
    return CaptureStandardError([signal] {
        QTimer terminate;
        QObject::connect(&terminate, &QTimer::timeout, [&] {
            terminate.stop();
            ::kill(::getpid(), signal);
        });
        terminate.start(20);
        CPuzzleApp app;
        EXPECT_EQ(app.InitInstance(), 0);
    });
}

TEST_F(ReliabilityTest, TerminationSignalsCloseTheGameAndSaveTheRecords) {
    m_dlg.reset();
    for (int signal : {SIGTERM, SIGHUP}) {
        WriteText(m_dir.File("Setting.ini"), "[Score]\nScore4=77\nTime1=12.75\n");
        EXPECT_EQ(RunUntilSignal(signal), "") << signal;
        EXPECT_TRUE(m_messages.empty());
        const std::string saved = ReadText(m_dir.File("Setting.ini"));
        // Written by the save at exit: the values the file lacked, beside the ones it had, each as its
        // number.
        EXPECT_EQ(saved,
                  "[Score]\nScore4=77\nTime1=12\nScore1=0\nScore2=0\nScore3=0\nScore5=0\nTime2=0\nTime3=0\n"
                  "Time4=0\nTime5=0\n[Data]\nPlayNum=1\n")
            << signal;
    }
}

TEST_F(ReliabilityTest, RefusedRecordsFileIsToldAtStartAndNeverSavedOver) {
    m_dlg.reset();
    ASSERT_EQ(::mkfifo(m_dir.File("Setting.ini").c_str(), 0644), 0);
    const std::string said = RunUntilSignal(SIGTERM);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "記録を読み込めませんでした。\n" + m_dir.File("Setting.ini") +
                                 "\n通常のファイルではありません。");
    EXPECT_NE(said.find("記録を保存できませんでした。"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_fifo(m_dir.File("Setting.ini")));
}

TEST_F(ReliabilityTest, AfterASignalAFailedSaveAtExitGoesToStandardErrorNotIntoABox) {
    m_dlg.reset();
    WriteText(m_dir.File("blocker"), "x");
    platform::SetExecutableDirectoryForTesting(m_dir.File("blocker"));
    const std::string said = RunUntilSignal(SIGHUP);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_NE(said.find("記録を保存できませんでした。\n" + m_dir.File("blocker") + "/Setting.ini\n"),
              std::string::npos)
        << said;
}

// A termination signal while the start-up box waits for its OK ends the program: the window never opens.
TEST_F(ReliabilityTest, TerminationSignalDuringTheStartUpBoxEndsTheProgram) {
    m_dlg.reset();
    ASSERT_EQ(::mkfifo(m_dir.File("Setting.ini").c_str(), 0644), 0);  // the load fails: the box is shown
    prompts::SetMessageHook([this](QWidget*, const std::string& text) {
        m_messages.push_back(text);
        // A window in the box's place: the signal, handled in its loop, closes it as it would close the box.
        QWidget box;
        box.show();
        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(ServeUntil([&] { return !box.isVisible(); }));
    });
    AnswerModals([](QDialog& dialog) { dialog.reject(); });
    CPuzzleApp app;
    EXPECT_EQ(app.InitInstance(), 0);
    ASSERT_GE(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].starts_with("記録を読み込めませんでした。")) << m_messages[0];
    EXPECT_TRUE(m_modals.empty()) << m_modals[0].toStdString();
}

}  // namespace

// The system cannot name the path of an executable deeper than 4 KiB: the game then knows no folder of its
// own, and its records go to the player's data folder, never into the working folder.
TEST_F(ReliabilityTest, GameThatCannotNameItsFolderKeepsItsRecordsInThePlayersDataFolder) {
    m_dlg.reset();
    std::filesystem::create_directory(m_dir.File("own"));
    std::filesystem::create_directory(m_dir.File("work"));
    const std::filesystem::path started = std::filesystem::current_path();
    struct Restore {
        std::filesystem::path folder;
        ~Restore() {
            std::filesystem::current_path(folder);
            platform::SetExecutableLinkForTesting("");
            ::unsetenv("XDG_DATA_HOME");
        }
    } restore{started};
    ::setenv("XDG_DATA_HOME", m_dir.File("own").c_str(), 1);
    std::filesystem::current_path(m_dir.File("work"));
    platform::SetExecutableDirectoryForTesting("");
    platform::SetExecutableLinkForTesting(m_dir.File("unreadable-link"));
    ASSERT_EQ(platform::ExecutableDirectory(), "");
    AnswerModals([](QDialog& dialog) {
        g_records.SetBest(2, 33);  // a new best time, saved at once
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(IDC_TITLE_EXIT)),
                          Qt::LeftButton);
    });
    CPuzzleApp app;
    EXPECT_EQ(app.InitInstance(), 0);
    EXPECT_TRUE(m_messages.empty()) << m_messages[0];
    EXPECT_NE(ReadText(m_dir.File("own/pelumo/Setting.ini")).find("Score3=33\n"), std::string::npos);
    EXPECT_EQ(FolderEntries(m_dir.File("work")), std::vector<std::string>{});
}
