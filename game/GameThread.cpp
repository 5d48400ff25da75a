// One timed game on a worker thread.
#include "game/GameThread.h"

#include <random>

#include "board/RuleChecker.h"
#include "game/Deal.h"
#include "platform/Clock.h"
#include "res/Strings.h"
#include "storage/RecordStore.h"

CGameThread::CGameThread() = default;

// The thread uses the stopwatch and the board lock to its last moment: it must end before they go.
CGameThread::~CGameThread() {
    Shutdown();
}

void CGameThread::MarkChanged() {
    m_bChanged = 1;
    Signal();
}

void CGameThread::StopClock() {
    m_stopwatch.Stop();
}

void CGameThread::Repaint(bool bErase) {
    if (CWnd* owner = GetOwnerWnd()) owner->InvalidateRect(bErase);
}

void CGameThread::PreparePuzzle() {
    DealOptions options;
    options.kind = static_cast<PuzzleKind>(m_nKind.load());
    options.bShuffle = m_nShuffle.load() != 0;
    if (options.kind == PuzzleKind::Classic && !options.bShuffle) {
        std::unique_lock<std::mutex> lock = LockBoard();
        DealClassic(*m_pBoard.load(), GetHoleCount(), static_cast<unsigned>(platform::CalendarTime()));
        m_nDealtKind = static_cast<int>(PuzzleKind::Classic);
    } else {
        // Dealt on a copy, so the window is not kept waiting for the board while the solver works.
        CBoard board;
        {
            std::unique_lock<std::mutex> lock = LockBoard();
            board = *m_pBoard.load();
        }
        const PuzzleKind dealt = DealPuzzle(board, m_nLevel.load(), options, std::random_device{}());
        {
            std::unique_lock<std::mutex> lock = LockBoard();
            *m_pBoard.load() = board;
        }
        m_nDealtKind = static_cast<int>(dealt);
    }
    Repaint(true);
}

void CGameThread::SetResume(std::uint32_t dwElapsedMs, PuzzleKind kind, bool bClockRunning) {
    m_nDealtKind = static_cast<int>(kind);
    m_stopwatch.StartFrom(dwElapsedMs, bClockRunning);
    m_bResume = true;
}

void CGameThread::Run() {
    if (m_bResume.exchange(false)) {
        Repaint(true);  // the board is the game put back, and its clock runs already
    } else {
        PreparePuzzle();
        m_stopwatch.Start();
    }
    ++m_nReady;
    for (;;) {
        if (m_bChanged.load() != 0) CheckBoard();
        Poll();
        WaitForSignal([this] { return m_bChanged.load() != 0; });
    }
}

void CGameThread::CheckBoard() {
    bool bComplete;
    {
        std::unique_lock<std::mutex> lock = LockBoard();
        CRuleChecker checker;
        bComplete = checker.CheckBoard(m_pBoard.load());
    }
    // Cleared after the check: a change marked while it ran waits for the next mark.
    m_bChanged = 0;
    if (bComplete) Complete();
}

void CGameThread::Complete() {
    StopClock();
    const int nSeconds = static_cast<int>(GetSeconds());
    // The owner hears of the end before any box can hold this thread: a program ended while a box is open
    // must not keep the won game as unfinished.
    if (m_onComplete) m_onComplete(m_stopwatch.GetElapsed());
    if (m_bHelped.load()) {
        MessageBox(IDS_GAME_COMPLETED_HELPED);
        Repaint(false);
        RequestStop();
        return;
    }
    if (!m_bKeepsRecord.load()) {  // a puzzle made in the editor: no level's record
        MessageBox(IDS_GAME_COMPLETED);
        Repaint(false);
        RequestStop();
        return;
    }
    const int nLevel = m_nLevel.load();
    const int nKind = m_nDealtKind.load();
    // Judged against the best before this game; stored (and so saved) before any box opens, because a box
    // can stay open until the session dies with the process.
    const int nBest = g_records.GetBestOf(nKind, nLevel);
    const bool bFirst = nBest == 0;
    const bool bBetter = !bFirst && static_cast<double>(nBest) > GetSeconds();
    // The save gives up waiting for another copy's lock when the player stops the game meanwhile, so 止める
    // never waits on it; the time stays in memory and is saved at exit.
    const auto stopped = [this] { return m_bStopRequest.load() != 0; };
    const bool bSaved = !(bFirst || bBetter) || g_records.SetBestOf(nKind, nLevel, nSeconds, stopped);
    MessageBox(IDS_GAME_COMPLETED);
    if (bBetter) MessageBox(IDS_NEW_RECORD, {nLevel + 1, nSeconds, nBest});
    if (!bSaved && !stopped()) {
        const SFileFailure failure = g_records.GetLastFailure();
        if (g_records.IsKeptAside()) {
            // Told once: the exit that fails to save the same time says nothing more of it.
            g_records.SetAsideTold();
            MessageBox(IDS_RECORD_KEPT_ASIDE, {static_cast<int>(failure.nError)}, g_records.GetAsidePath());
        } else {
            MessageBox(IDS_RECORD_NOT_SAVED, {static_cast<int>(failure.nError)}, failure.strPath);
        }
    }
    SleepUnlessStopped(std::chrono::milliseconds(100));
    Repaint(false);
    RequestStop();
}
