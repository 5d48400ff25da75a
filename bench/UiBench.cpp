// What users feel of the window: a typed digit until the board is repainted, and start-up to the first frame.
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

void BM_KeyToPaint(benchmark::State& state) {
    prompts::SetMessageHook([](QWidget*, const std::string&) {});
    CMainDlg dialog;
    dialog.Create();
    static_cast<QAbstractButton*>(dialog.GetDlgItem(1013))->click();
    static_cast<QAbstractButton*>(dialog.GetDlgItem(1004))->click();
    while (!dialog.m_game.IsRunning()) QApplication::processEvents();
    QApplication::processEvents();
    PaintCounter counter;
    dialog.installEventFilter(&counter);
    int n = 0;
    for (auto _ : state) {
        const int before = counter.m_nPaints;
        // Cursor moves and digits in turn, so that every press changes what the board shows.
        QTest::keyClick(&dialog, (n++ % 2) ? Qt::Key_Right : static_cast<Qt::Key>(Qt::Key_1 + n % 9));
        while (counter.m_nPaints == before) QApplication::processEvents();
    }
    dialog.m_game.RequestStop();
    dialog.m_game.WaitForEnd(std::chrono::seconds(5));
    prompts::SetMessageHook({});
}
BENCHMARK(BM_KeyToPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
