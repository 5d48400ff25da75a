// How the whole program ends: a termination signal in every modal state, an exit that another process's
// lock on the settings file cannot hold up for long, and a record that lock kept out told only once.
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "WindowFixture.h"
#include "app/PuzzleApp.h"
#include "platform/FileLock.h"
#include "support/LockHolder.h"
#include "support/StandardError.h"
#include "ui/HelpDlg.h"
#include "ui/PrintDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

CMainDlg* RunningWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<CMainDlg*>(widget); dlg != nullptr && dlg->isVisible()) return dlg;
    return nullptr;
}

// Runs the whole program with the real boxes and dialogs. Once its window shows, `open` brings it into some
// state (which may run a modal loop of its own); once `isOpen` holds, `then` acts. Answers whether the
// program ended by itself within the test deadline; if not, its windows are closed by force so the test goes
// on.
bool RunProgram(const std::function<void(CMainDlg&)>& open, const std::function<bool(CMainDlg&)>& isOpen,
                const std::function<void(CMainDlg&)>& then) {
    enum { kWaitingForWindow, kOpening, kOpen, kDone } step = kWaitingForWindow;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        CMainDlg* dlg = RunningWindow();
        if (dlg == nullptr) return;
        if (step == kWaitingForWindow) {
            // From a timer of its own: a timer's ticks wait while its own slot runs, and `open` may run a
            // modal loop.
            step = kOpening;
            QTimer::singleShot(0, dlg, [&open, dlg] { open(*dlg); });
        } else if (step == kOpening && isOpen(*dlg)) {
            step = kOpen;
            then(*dlg);
            step = kDone;
        }
    });
    driver.start(10);
    bool bEndedInTime = true;
    // Past the deadline, whatever is open is closed again and again, until the program has ended.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdog.setInterval(100);
        bEndedInTime = false;
        driver.stop();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible() && qobject_cast<CMainDlg*>(dialog) == nullptr)
                dialog->reject();
        }
        if (CMainDlg* dlg = RunningWindow()) dlg->close();
    });
    watchdog.start(std::chrono::duration_cast<std::chrono::milliseconds>(kWaitDeadline));
    CPuzzleApp app;
    EXPECT_EQ(app.InitInstance(), 0);
    return bEndedInTime;
}

class EndingTest : public WindowTest {
protected:
    EndingTest() {
        m_dlg.reset();
        // The real boxes and dialogs: a signal must end them as they are.
        prompts::SetMessageHook({});
        prompts::SetFileHook({});
        prompts::SetQuestionHook({});
    }

    // A game that runs with its puzzle dealt: until the deal blanks its cells the board is the stage's
    // complete grid, which is no game to keep.
    static void StartGame(CMainDlg& dlg) {
        QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_START), Qt::LeftButton);
        dlg.OnGameStart();
        ASSERT_TRUE(ServeUntil([&] { return dlg.m_game.IsRunning(); }));
        std::atomic<bool> dealt{false};
        dlg.m_game.PostTask([&] { dealt = true; });  // runs after the deal
        ASSERT_TRUE(ServeUntil([&] { return dealt.load(); }));
    }
    static void Type(CMainDlg& dlg, Qt::Key key) { QTest::keyClick(&dlg, key); }
    static std::string SavedGamePath() { return GameFilePath(GameFileKind::Game); }
    static bool ModalIs(const char* className) {
        QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && modal->isVisible() && modal->inherits(className);
    }
};

// SIGTERM (a logout, a kill) ends the program whatever box, dialog or window is open, and what it keeps is
// saved on the way out: the records, and a game that runs.
TEST_F(EndingTest, TerminationSignalEndsTheProgramInEveryModalState) {
    struct Case {
        const char* name;
        std::function<void(CMainDlg&)> open;
        std::function<bool(CMainDlg&)> isOpen;
        bool bGameKept;
    };
    auto click = [](int nID) {
        return [nID](CMainDlg& dlg) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); };
    };
    auto modal = [](const char* className) { return [className](CMainDlg&) { return ModalIs(className); }; };
    const Case cases[] = {
        {"settings dialog", click(IDC_TITLE_SETTINGS), modal("CSettingsDlg"), false},
        {"version dialog", [](CMainDlg& dlg) { dlg.OnSysCommand(IDM_VERSIONINFO); }, modal("CVersionDlg"),
         false},
        {"exit question over a running game",
         [](CMainDlg& dlg) {
             StartGame(dlg);
             Type(dlg, Qt::Key_Escape);
         },
         modal("QMessageBox"), true},
        {"unsaved-edits question before a load",
         [](CMainDlg& dlg) {
             QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_CREATE), Qt::LeftButton);
             Type(dlg, Qt::Key_5);
             QTest::mouseClick(dlg.GetDlgItem(IDC_LOAD), Qt::LeftButton);
         },
         modal("QMessageBox"), false},
        {"open file dialog",
         [](CMainDlg& dlg) {
             QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_CREATE), Qt::LeftButton);
             QTest::mouseClick(dlg.GetDlgItem(IDC_LOAD), Qt::LeftButton);
         },
         modal("QFileDialog"), false},
        {"save file dialog",
         [](CMainDlg& dlg) {
             QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_CREATE), Qt::LeftButton);
             QTest::mouseClick(dlg.GetDlgItem(IDC_SAVE), Qt::LeftButton);
         },
         modal("QFileDialog"), false},
        {"help over a running game",
         [](CMainDlg& dlg) {
             StartGame(dlg);
             dlg.ShowHelp();
         },
         [](CMainDlg& dlg) { return dlg.GetHelp() != nullptr && dlg.GetHelp()->isVisible(); }, true},
        {"print dialog", [](CMainDlg& dlg) { dlg.OnPrint(); }, modal("CPrintDlg"), false},
        {"context menu",
         [](CMainDlg& dlg) {
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     dlg.mapToGlobal(QPoint(20, 20)));
             QApplication::sendEvent(&dlg, &event);
         },
         [](CMainDlg&) { return QApplication::activePopupWidget() != nullptr; }, false},
        {"the game's congratulation",
         [](CMainDlg& dlg) {
             // Played to its end through the keys, with the game kept before the last one: the won game
             // must be forgotten before its box shows.
             StartGame(dlg);
             std::vector<int> blanks;
             for (int i = 0; i < 81; ++i)
                 if (!dlg.m_midEnd.GetView().cells[i].bGiven) blanks.push_back(i);
             for (std::size_t n = 0; n < blanks.size(); ++n) {
                 const int cell = blanks[n];
                 if (n + 1 == blanks.size()) {
                     dlg.m_midEnd.KeepNow();  // as a lost focus would
                     ASSERT_TRUE(ServeUntil([] { return FileExists(SavedGamePath()); }));
                 }
                 dlg.m_midEnd.MoveCursorTo(cell % 9, cell / 9);
                 const int digit = dlg.m_stageBank[0].GetDigit(cell % 9, cell / 9);
                 Type(dlg, static_cast<Qt::Key>(Qt::Key_0 + digit));
             }
         },
         modal("QMessageBox"), false},
    };
    for (const Case& c : cases) {
        WriteText(m_dir.File("Setting.ini"), "[Score]\nScore4=77\n");
        // Nothing kept by the row before is offered back.
        std::filesystem::remove(m_dir.File("SavedGame.ini"));
        std::filesystem::remove(m_dir.File("Draft.ini"));
        const bool ended = RunProgram(c.open, c.isOpen, [](CMainDlg&) { ::kill(::getpid(), SIGTERM); });
        EXPECT_TRUE(ended) << c.name;
        EXPECT_EQ(RunningWindow(), nullptr) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        // Only the save at exit writes the section "Data".
        EXPECT_NE(ReadText(m_dir.File("Setting.ini")).find("[Data]\nPlayNum=1\n"), std::string::npos)
            << c.name;
        EXPECT_EQ(FileExists(m_dir.File("SavedGame.ini")), c.bGameKept) << c.name;
        QApplication::processEvents();  // what the closed windows left to do
    }
}

// Another copy of the game holds the settings lock: 設定's OK does not wait for it, and the choice is kept
// for the save at exit, which runs beside the records' so that the exit waits for the lock once. What could
// not be saved is told: in boxes after the player's exit, on standard error after a signal.
TEST_F(EndingTest, ALockHeldByAnotherCopyNeverHoldsUpTheWindowAndTheExitWaitsOnce) {
    struct Case {
        const char* name;
        bool bStopped;  // the other copy is stopped in mid-save rather than alive
        bool bLetsGo;   // it ends before the player leaves
        bool bOkAgain;  // then the player presses 設定's OK once more, changing nothing
        bool bSignal;   // SIGTERM ends the program instead of 終了
    };
    const Case cases[] = {
        {"a stopped copy, the player leaves", true, false, false, false},
        {"a live copy, a signal ends the program", false, false, false, true},
        {"a copy that ends before the player leaves", true, true, false, false},
        {"a copy that ends before the next OK", true, true, true, false},
    };
    const std::string settings = m_dir.File("Setting.ini");
    const std::string busy = settings + "\nほかのゲームがファイルを使用中です。";
    for (const Case& c : cases) {
        WriteText(settings, "[Score]\nScore4=77\n");
        m_messages.clear();
        m_modals.clear();
        prompts::SetMessageHook([this](QWidget*, const std::string& text) { m_messages.push_back(text); });
        auto holder = std::make_unique<CLockHolder>(
            [&] { return (new platform::CFileLock(settings))->IsLocked(); }, c.bStopped);
        ASSERT_TRUE(holder->IsHolding()) << c.name;
        Clock::duration okTook{};
        Clock::time_point leaving;
        AnswerModals([&](QDialog& dialog) {
            if (dialog.windowTitle() == QStringLiteral("設定")) {
                QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDC_PUZZLE_UNIQUE)),
                                  Qt::LeftButton, {}, QPoint(6, 6));
                QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)),
                                  Qt::LeftButton);
                return;
            }
            auto& dlg = static_cast<CMainDlg&>(dialog);
            const auto ok = Clock::now();
            QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_SETTINGS), Qt::LeftButton);
            okTook = Clock::now() - ok;
            if (c.bLetsGo) holder.reset();
            if (c.bOkAgain) {
                // The next OK writes the kept choice, even when the player changed nothing more.
                QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_SETTINGS), Qt::LeftButton);
                EXPECT_NE(ReadText(settings).find("[Option]\nPuzzle=1\n"), std::string::npos) << c.name;
                EXPECT_EQ(dlg.GetUnsavedOptions(), std::nullopt) << c.name;
            }
            leaving = Clock::now();
            if (c.bSignal) {
                ::kill(::getpid(), SIGTERM);
                EXPECT_TRUE(ServeUntil([&] { return !dialog.isVisible(); })) << c.name;
            } else {
                QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_EXIT), Qt::LeftButton);
            }
        });
        const std::string said = CaptureStandardError([] {
            CPuzzleApp app;
            EXPECT_EQ(app.InitInstance(), 0);
        });
        const Clock::duration exitTook = Clock::now() - leaving;
        EXPECT_LT(okTook, platform::kLockWait / 3) << c.name;
        EXPECT_LT(exitTook, 2 * platform::kLockWait) << c.name;
        ASSERT_GE(m_messages.size(), 1u) << c.name;
        EXPECT_EQ(m_messages[0],
                  "設定を保存できませんでした。\n" + busy + "\n終了するときにもう一度保存します。")
            << c.name;
        std::vector<std::string> atExit = {"記録を保存できませんでした。\n" + busy,
                                           "設定を保存できませんでした。\n" + busy};
        if (c.bLetsGo) atExit.clear();
        const std::vector<std::string> boxesAtExit(m_messages.begin() + 1, m_messages.end());
        EXPECT_EQ(boxesAtExit, c.bSignal ? std::vector<std::string>{} : atExit) << c.name;
        for (const std::string& text : atExit)
            EXPECT_EQ(said.find("pelumo: " + text + "\n") != std::string::npos, c.bSignal) << c.name << said;
        const std::string saved = ReadText(settings);
        if (c.bLetsGo) {
            EXPECT_NE(saved.find("[Option]\nPuzzle=1\n"), std::string::npos) << c.name << saved;
            EXPECT_NE(saved.find("[Data]\nPlayNum=1\n"), std::string::npos) << c.name << saved;
        } else {
            EXPECT_EQ(saved, "[Score]\nScore4=77\n") << c.name;
        }
    }
}

// A new best time made while another copy is stopped holding the records file: it goes to this copy's own
// file, the player is told once where, and the exit, which cannot save either, says nothing more of it.
TEST_F(EndingTest, ARecordKeptAsideIsToldOnceNotAgainAtExit) {
    const std::string settings = m_dir.File("Setting.ini");
    WriteText(settings, "[Score]\nScore4=77\n");
    m_messages.clear();
    prompts::SetMessageHook([this](QWidget*, const std::string& text) { m_messages.push_back(text); });
    CLockHolder otherCopy([&] { return (new platform::CFileLock(settings))->IsLocked(); }, true);
    ASSERT_TRUE(otherCopy.IsHolding());
    AnswerModals([&](QDialog& dialog) {
        auto& dlg = static_cast<CMainDlg&>(dialog);
        StartGame(dlg);
        m_clock.Set(12'000);
        dlg.OnTimer(0);  // the window reads the clock: the time judged at the end
        for (int cell = 0; cell < 81; ++cell) {
            if (dlg.m_midEnd.GetView().cells[cell].bGiven) continue;
            dlg.m_midEnd.MoveCursorTo(cell % 9, cell / 9);
            Type(dlg, static_cast<Qt::Key>(Qt::Key_0 + dlg.m_stageBank[0].GetDigit(cell % 9, cell / 9)));
        }
        // The record's save waits for the lock as long as it may, then the boxes come.
        EXPECT_TRUE(ServeUntil([&] { return m_messages.size() >= 2; }));
        QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton);
        QTest::mouseClick(dlg.GetDlgItem(IDC_TITLE_EXIT), Qt::LeftButton);
    });
    CPuzzleApp app;
    EXPECT_EQ(app.InitInstance(), 0);
    const std::string aside = m_dir.File("UnsavedRecords-" + std::to_string(::getpid()) + ".ini");
    EXPECT_EQ(m_messages,
              (std::vector<std::string>{"完成です。おめでとうございます",
                                        "記録をいま保存できませんでした。\n"
                                        "ほかのゲームがファイルを使用中です。\n"
                                        "記録は次のファイルに残し、次に保存するときに書き込みます。\n" +
                                            aside}));
    EXPECT_EQ(ReadText(settings), "[Score]\nScore4=77\n");
    EXPECT_NE(ReadText(aside).find("[Score]\nScore1=12\n"), std::string::npos) << ReadText(aside);
}

}  // namespace
