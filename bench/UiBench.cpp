// What users feel of the window: a typed digit or a click until the board is repainted, and start-up to the
// first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <chrono>

#include "ui/MainDlg.h"
#include "ui/Prompts.h"

extern char** environ;

namespace {

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_nPaints;
        return false;
    }
    int m_nPaints = 0;
};

// A window in play mode with a running game, counting its paints.
class RunningGame {
public:
    RunningGame() {
        prompts::SetMessageHook([](QWidget*, const std::string&) {});
        m_dialog.Create();
        static_cast<QAbstractButton*>(m_dialog.GetDlgItem(IDC_TITLE_START))->click();
        static_cast<QAbstractButton*>(m_dialog.GetDlgItem(IDC_GAME_START))->click();
        while (!m_dialog.m_game.IsRunning()) QApplication::processEvents();
        QApplication::processEvents();
        m_dialog.installEventFilter(&m_counter);
    }
    ~RunningGame() {
        m_dialog.m_game.RequestStop();
        m_dialog.m_game.WaitForEnd(std::chrono::seconds(5));
        prompts::SetMessageHook({});
    }
    // Every empty cell gets all nine pencil marks, the most the board can show, through the player's own
    // actions (which paint nothing until events are served).
    void MarkEveryEmptyCell() {
        CMidEnd& play = m_dialog.m_midEnd;
        const CBoardView view = play.GetView();
        play.Perform(Action::TogglePencil);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (view.Cell(x, y).nDigit != 0) continue;
                play.MoveCursorTo(x, y);
                for (int d = 1; d <= 9; ++d)
                    if ((play.GetCursorMarks() & (1u << (d - 1))) == 0) play.Perform(Action::Digit, d);
            }
        }
        play.Perform(Action::TogglePencil);
        play.MoveCursorTo(view.nCursorX, view.nCursorY);
    }
    void WaitForPaint(int before) {
        while (m_counter.m_nPaints == before) QApplication::processEvents();
    }
    CMainDlg m_dialog;
    PaintCounter m_counter;
};

// A typed digit or cursor move until the end of the next paint; with the settings' two highlights on, the
// whole board is tinted anew at each move.
void KeyToPaint(benchmark::State& state, bool bHighlights) {
    RunningGame game;
    game.m_dialog.m_dealOptions.bShadeUnits = bHighlights;
    game.m_dialog.m_dealOptions.bSameDigit = bHighlights;
    game.m_dialog.m_midEnd.SetHighlights(bHighlights, bHighlights);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.MarkEveryEmptyCell();  // a digit takes its marks out of its units: put them back
        state.ResumeTiming();
        const int before = game.m_counter.m_nPaints;
        // Cursor moves and digits in turn, so that every press changes what the board shows.
        QTest::keyClick(&game.m_dialog, (n++ % 2) ? Qt::Key_Right : static_cast<Qt::Key>(Qt::Key_1 + n % 9));
        game.WaitForPaint(before);
    }
}

void BM_KeyToPaint(benchmark::State& state) {
    KeyToPaint(state, false);
}
BENCHMARK(BM_KeyToPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_KeyToPaintHighlighted(benchmark::State& state) {
    KeyToPaint(state, true);
}
BENCHMARK(BM_KeyToPaintHighlighted)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A click on a cell, which moves the cursor there, until the end of the next paint.
void BM_ClickToPaint(benchmark::State& state) {
    RunningGame game;
    game.MarkEveryEmptyCell();
    int n = 0;
    for (auto _ : state) {
        const int before = game.m_counter.m_nPaints;
        const CRect cell = game.m_dialog.GetCellRect(n % 9, (n * 4) % 9);
        ++n;
        QTest::mouseClick(&game.m_dialog, Qt::LeftButton, {},
                          QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        game.WaitForPaint(before);
    }
}
BENCHMARK(BM_ClickToPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the start of a new process to the first frame of the dialog, offscreen.
void BM_StartupToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) return state.SkipWithError("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(PELUMO_STARTUP_PROBE), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, PELUMO_STARTUP_PROBE, &actions, nullptr, argv, environ) != 0) {
            return state.SkipWithError("spawn");
        }
        ::close(out[1]);
        char line[16];
        const ssize_t got = ::read(out[0], line, sizeof line);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        ::close(out[0]);
        ::waitpid(pid, nullptr, 0);
        posix_spawn_file_actions_destroy(&actions);
        if (got <= 0) return state.SkipWithError("the probe painted nothing");
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
