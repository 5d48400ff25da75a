// A job on a thread of its own: started and asked to stop by its owner, ended by the integer -1 thrown out of
// Poll. Between passes the job waits on a signal instead of spinning.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Wnd.h"

class CWorkerThread {
public:
    CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    // Stops the thread and waits for it (see Shutdown).
    virtual ~CWorkerThread();

    // Starts the job on a new thread. -1, and no thread, while the previous thread is busy (starting or
    // running) or when no thread could be made; 0 otherwise.
    int Start();
    // Asks the job to end at its next Poll; returns at once.
    int RequestStop();
    bool IsRunning() const { return m_bRunning.load() != 0; }
    // From Start until the job is over: while this holds, Start refuses.
    bool IsBusy() const { return m_bThreadAlive.load() != 0 && m_bEnding.load() == 0; }

    void SetOwnerWnd(CWnd* pWnd) { m_pOwnerWnd.store(pWnd); }
    CWnd* GetOwnerWnd() const { return m_pOwnerWnd.load(); }

    // Waits until the running flag is 0 or `timeout` has passed; answers whether the flag is 0.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    // Runs `task` on the worker at its next Poll.
    void PostTask(std::function<void()> task);

    // Requests the stop, abandons a message box the job waits on, and joins the thread. A derived class calls
    // it first thing in its destructor, before its own members go. Nothing can be started afterwards.
    void Shutdown();

    // Observation for tests. The wake-ups count every return from the job's waits (WaitForSignal and the
    // waiting phase of Poll) whatever its cause; parked holds while the job is blocked in one of them.
    std::uint64_t GetWakeUps() const { return m_nWakeUps.load(); }
    bool IsParked() const { return m_bParked.load(); }
    // Threads of all jobs that were started and have not yet finished their last step on their job.
    static int GetLiveThreadCount() { return s_nLiveThreads.load(); }

    virtual void SetStatusText(unsigned nID);
    virtual void SetStatusText(std::string strText);
    void SetPromptText(std::string strText);
    // On the worker: keeps the job waiting inside Poll until a stop is requested.
    virtual void WaitWithText(unsigned nID);
    virtual void WaitWithText(std::string strText);

    // The running flag (1 while the thread is inside ThreadEntry around Run), read by the owner.
    std::atomic<int> m_bRunning{0};
    std::atomic<int> m_bStopRequest{0};
    std::atomic<int> m_bWaiting{0};

protected:
    // On the worker: runs posted tasks, waits while m_bWaiting is set, and ends the job (StopClock, clear the
    // request, throw -1) when a stop was requested.
    virtual void Poll();
    virtual void Run() = 0;
    virtual void OnWait() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void StopClock() {}

    void ResetFlags();

    // Blocks the worker until `ready` answers true, a stop is requested or a task is posted. `ready` is asked
    // under the signal lock; whoever makes it true calls Signal afterwards.
    void WaitForSignal(const std::function<bool()>& ready);
    void Signal();
    // Blocks the worker for `duration`, or less when a stop is requested.
    void SleepUnlessStopped(std::chrono::milliseconds duration);

    // On the worker: asks the owner for a modal box showing string nTextId (res/Strings.h) with its numbers
    // (and the file's path, for a text about a file), and returns when the user closed it, at once when there
    // is no owner, and early when the thread is being shut down.
    void MessageBox(unsigned nTextId, std::vector<int> numbers = {}, std::string strPath = {});

private:
    static void ThreadEntry(CWorkerThread* pThis);
    void RunPostedTasks();
    [[noreturn]] void EndJob();
    // Blocks on the signal, under `lock`, until `done` answers true.
    void Park(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done);

    std::thread m_thread;
    std::atomic<int> m_bThreadAlive{0};  // from Start until ThreadEntry returns
    std::atomic<int> m_bEnding{0};       // the job is over; the thread only has to return
    std::atomic<CWnd*> m_pOwnerWnd{nullptr};

    std::mutex m_signalLock;
    std::condition_variable m_signal;
    std::deque<std::function<void()>> m_tasks;
    std::atomic<std::uint64_t> m_nWakeUps{0};
    std::atomic<bool> m_bParked{false};
    static inline std::atomic<int> s_nLiveThreads{0};

    std::mutex m_boxLock;
    std::shared_ptr<CMessageRequest> m_pendingBox;
    bool m_bShutDown = false;

    std::mutex m_csStatus;
    std::string m_strStatus;
    std::mutex m_csPrompt;
    std::string m_strPrompt;
};
