// The application: records in, the modal main dialog, records out.
#include "app/PuzzleApp.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>

#include "storage/RecordStore.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM (a logout, a kill) and SIGINT (Ctrl+C in a terminal) close the windows as a user would, so the
// program ends the ordinary way and its records are saved. The handler only writes to a pipe; the closing
// happens in the event loop.
class CTerminationSignals {
public:
    CTerminationSignals() {
        if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction action {};
        action.sa_handler = &OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &m_oldTerm);
        ::sigaction(SIGINT, &action, &m_oldInt);
        m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [] {
            char bytes[16];
            while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            QApplication::closeAllWindows();
        });
    }
    ~CTerminationSignals() {
        if (g_signalPipe[0] < 0) return;
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
        ::sigaction(SIGINT, &m_oldInt, nullptr);
        m_notifier.reset();
        ::close(g_signalPipe[0]);
        ::close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
    }
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

private:
    struct sigaction m_oldTerm {};
    struct sigaction m_oldInt {};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace

int CPuzzleApp::InitInstance() {
    g_records.Load();
    {
        CTerminationSignals termination;
        CMainDlg dialog;
        dialog.DoModal();
        // The dialog ended its game thread when it closed, so the records are complete here.
        if (!g_records.Save()) {
            prompts::MessageBox(nullptr, "記録を保存できませんでした。\n" + g_records.GetFilePath());
        }
    }
    return 0;
}
