// A job on a thread of its own.
#include "game/WorkerThread.h"

#include <system_error>

#include "res/Strings.h"

CWorkerThread::CWorkerThread() {
    ResetFlags();
}

CWorkerThread::~CWorkerThread() {
    // A derived class's members are already destroyed here, so a class whose job uses them calls
    // Shutdown in its own destructor. This second call then finds no thread to join.
    Shutdown();
}

void CWorkerThread::ResetFlags() {
    m_bRunning = 0;
    m_bStopRequest = 0;
    m_bWaiting = 0;
    m_strStatus.clear();
    m_strPrompt.clear();
}

int CWorkerThread::Start() {
    {
        std::lock_guard<std::mutex> lock(m_boxLock);
        // Shutdown is final: neither this method nor ResetFlags lowers the flag, so later starts
        // are refused with -1.
        if (m_bShutDown) return -1;
    }
    if (m_thread.joinable()) {
        if (IsBusy()) return -1;
        m_thread.join();  // gone, or past its last use of the object: the join takes no time
    }
    ResetFlags();
    m_bEnding = 0;
    {
        std::lock_guard<std::mutex> lock(m_signalLock);
        m_tasks.clear();
    }
    // Both are raised before the thread exists because the thread lowers them itself at its end.
    // Raised afterwards, a short job could finish first and leave m_bThreadAlive at 1.
    m_bThreadAlive = 1;
    ++s_nLiveThreads;
    try {
        m_thread = std::thread(&CWorkerThread::ThreadEntry, this);
    } catch (const std::system_error&) {
        m_bThreadAlive = 0;
        --s_nLiveThreads;
        return -1;
    }
    return 0;
}

int CWorkerThread::RequestStop() {
    m_bStopRequest = 1;
    Signal();
    return 0;
}

// The task runs on the job's thread, in the order posted, when the job next gets to Poll. Tasks
// still queued at a new Start are dropped.
void CWorkerThread::PostTask(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(m_signalLock);
        m_tasks.push_back(std::move(task));
    }
    m_signal.notify_all();
}

void CWorkerThread::Shutdown() {
    RequestStop();
    std::shared_ptr<CMessageRequest> pending;
    {
        std::lock_guard<std::mutex> lock(m_boxLock);
        // Raising the flag and taking the pending box under one lock leaves MessageBox no gap:
        // either it sees the flag and shows nothing, or its request is found here and abandoned.
        m_bShutDown = true;
        pending = m_pendingBox;
    }
    if (pending) pending->Abandon();
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();  // the job shuts itself down: it ends at its next Poll
    } else {
        m_thread.join();
    }
}

void CWorkerThread::ThreadEntry(CWorkerThread* pThis) {
    pThis->m_bRunning = 1;
    try {
        pThis->Run();
    } catch (...) {
        // The integer -1 from Poll, or anything else the job let out: either way the job is over.
    }
    pThis->m_bEnding = 1;
    {
        // WaitForEnd tests m_bRunning under this lock, so the change cannot slip in between its
        // test and its sleep and leave it waiting out the timeout.
        std::lock_guard<std::mutex> lock(pThis->m_signalLock);
        pThis->m_bRunning = 0;
    }
    pThis->m_signal.notify_all();
    pThis->m_bThreadAlive = 0;
    --s_nLiveThreads;  // the object may be gone from here on
}

bool CWorkerThread::WaitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_signalLock);
    return m_signal.wait_for(lock, timeout, [this] { return m_bRunning.load() == 0; });
}

void CWorkerThread::RunPostedTasks() {
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> lock(m_signalLock);
            if (m_tasks.empty()) return;
            // The task is moved out and run without the lock, so it may call PostTask itself. What
            // it posts is run by this same loop.
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

// The exception unwinds through Run to the catch in ThreadEntry, destroying the job's locals on
// the way. A job that catches everything must let it pass, or the stop is lost, for the request is
// already cleared.
void CWorkerThread::EndJob() {
    StopClock();
    m_bStopRequest = 0;
    throw -1;
}

// Does not return once it finds a stop request, so a job needs no stop test of its own after it.
void CWorkerThread::Poll() {
    if (m_bWaiting.load() != 0) {
        // Nothing but a stop, a posted task or a new start changes anything here: wait for them alone.
        do {
            RunPostedTasks();
            {
                std::unique_lock<std::mutex> lock(m_signalLock);
                Park(lock, [this] {
                    return m_bStopRequest.load() != 0 || !m_tasks.empty() || m_bWaiting.load() == 0;
                });
            }
            if (m_bStopRequest.load() != 0) EndJob();
        } while (m_bWaiting.load() != 0);
    }
    RunPostedTasks();
    if (m_bStopRequest.load() != 0) EndJob();
}

// Returns for a stop or a posted task as well but handles neither, so the caller goes on to Poll.
// `ready` is called with m_signalLock held and must not call Signal or PostTask. Whoever changes
// what it tests calls Signal afterwards.
void CWorkerThread::WaitForSignal(const std::function<bool()>& ready) {
    std::unique_lock<std::mutex> lock(m_signalLock);
    Park(lock, [&] { return ready() || m_bStopRequest.load() != 0 || !m_tasks.empty(); });
}

void CWorkerThread::Park(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
    // Testing before the first wait catches a change made earlier; testing after each one sends a
    // stray wake-up back to sleep.
    while (!done()) {
        m_bParked = true;
        m_signal.wait(lock);
        m_bParked = false;
        ++m_nWakeUps;
    }
}

void CWorkerThread::Signal() {
    // Taking the lock orders the change before a waiter's test, so the wake-up cannot be lost.
    { std::lock_guard<std::mutex> lock(m_signalLock); }
    m_signal.notify_all();
}

void CWorkerThread::SleepUnlessStopped(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(m_signalLock);
    // A signal for anything but a stop wakes the wait, but the test then sends it back for the
    // rest of the duration.
    m_signal.wait_for(lock, duration, [this] { return m_bStopRequest.load() != 0; });
}

void CWorkerThread::MessageBox(unsigned nTextId, std::vector<int> numbers, std::string strPath) {
    CWnd* owner = GetOwnerWnd();
    if (owner == nullptr) return;
    auto request = std::make_shared<CMessageRequest>(nTextId, std::move(numbers), std::move(strPath));
    {
        std::lock_guard<std::mutex> lock(m_boxLock);
        if (m_bShutDown) return;
        m_pendingBox = request;
    }
    owner->ShowMessageBox(request);
    // m_boxLock is free during the wait, so Shutdown can take it and reach the request.
    request->Wait();
    std::lock_guard<std::mutex> lock(m_boxLock);
    m_pendingBox.reset();
}

void CWorkerThread::SetStatusText(unsigned nID) {
    SetStatusText(LoadResourceString(nID));
}

void CWorkerThread::SetStatusText(std::string strText) {
    std::lock_guard<std::mutex> lock(m_csStatus);
    m_strStatus = std::move(strText);
}

void CWorkerThread::SetPromptText(std::string strText) {
    std::lock_guard<std::mutex> lock(m_csPrompt);
    m_strPrompt = std::move(strText);
}

void CWorkerThread::WaitWithText(unsigned nID) {
    WaitWithText(LoadResourceString(nID));
}

void CWorkerThread::WaitWithText(std::string strText) {
    // The prompt is set before the flag, so a reader that sees the job waiting finds the new text.
    SetPromptText(std::move(strText));
    m_bWaiting = 1;
    OnWait();
    // Holds the job here, still running posted tasks, until m_bWaiting is back at 0; a stop
    // request ends the job instead.
    Poll();
}
