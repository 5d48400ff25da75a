// The application: records in, the modal main dialog, records out.
#include "app/PuzzleApp.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <future>
#include <optional>

#include "play/PlayerFiles.h"
#include "res/Strings.h"
#include "storage/DealOptions.h"
#include "storage/RecordStore.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Translations.h"

namespace {

int g_signalPipe[2] = {-1, -1};
volatile sig_atomic_t g_bSignalled = 0;

void OnTerminationSignal(int) {
    g_bSignalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM (a logout, a kill), SIGHUP (a closed terminal or session) and SIGINT (Ctrl+C in a terminal) close
// the windows as a user would, so the program ends the ordinary way and its records are saved. The handler
// only writes to a pipe; the closing happens in the event loop.
class CTerminationSignals {
public:
    CTerminationSignals() {
        if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction action {};
        action.sa_handler = &OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        g_bSignalled = 0;
        ::sigaction(SIGTERM, &action, &m_oldTerm);
        ::sigaction(SIGHUP, &action, &m_oldHup);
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
        ::sigaction(SIGHUP, &m_oldHup, nullptr);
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
    struct sigaction m_oldHup {};
    struct sigaction m_oldInt {};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// The records file and why its last load or save failed, two lines for a message.
std::string RecordsFailureText() {
    const SFileFailure failure = g_records.GetLastFailure();
    return FileFailureText(failure.strPath, failure.nError);
}

// A save at exit that failed. After a signal nobody may be there to close a box, and an open box would keep
// the process alive through a logout: standard error hears of it instead.
void TellAtExit(const std::string& text) {
    if (g_bSignalled) {
        std::fprintf(stderr, "pelumo: %s\n", text.c_str());
    } else {
        prompts::MessageBox(nullptr, text);
    }
}

}  // namespace

int CPuzzleApp::InitInstance() {
    {
        CTerminationSignals termination;
        // The player's language from the first word on; the window reads the options again for itself.
        SetLanguage(playerfiles::LoadOptions().strLanguage);
        if (!g_records.Load()) {
            prompts::MessageBox(nullptr, Tr("App", "記録を読み込めませんでした。\n") + RecordsFailureText());
        } else if (g_records.HasUnsaved()) {
            // Times kept aside while another copy held the file reach it now, if nobody holds it; otherwise
            // at the next save.
            CSettingsLockAttempt once;
            g_records.Save();
        }
        // A signal that closed the start-up box ends the program: the window never opens.
        std::optional<DealOptions> unsavedOptions;
        if (!g_bSignalled) {
            g_records.SetSaveAtOnce(true);  // a new best time reaches the file when it is made
            CMainDlg dialog;
            dialog.DoModal();
            g_records.SetSaveAtOnce(false);
            unsavedOptions = dialog.GetUnsavedOptions();
        }
        // Options that could not be written when they were chosen are tried again beside the records, so that
        // a lock nobody lets go of holds up the exit once, not twice.
        SFileFailure optionsFailure;
        std::future<bool> optionsSaved;
        if (unsavedOptions) {
            optionsSaved = std::async(std::launch::async, [&unsavedOptions, &optionsFailure] {
                return SaveDealOptions(*unsavedOptions, optionsFailure);
            });
        }
        // The dialog ended its game thread when it closed, so the records are complete here.
        // Times kept aside that the player was told of are not lost: nothing more to say of them.
        if (!g_records.Save() && !(g_records.IsKeptAside() && g_records.IsAsideTold()))
            TellAtExit(Tr("App", "記録を保存できませんでした。\n") + RecordsFailureText());
        if (optionsSaved.valid() && !optionsSaved.get())
            TellAtExit(Tr("App", "設定を保存できませんでした。\n") +
                       FileFailureText(optionsFailure.strPath, optionsFailure.nError));
    }
    return 0;
}
