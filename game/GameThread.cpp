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
    MessageBox(IDS_GAME_COMPLETED);
    if (!m_bKeepsRecord.load()) {
        Repaint(false);
        RequestStop();
        return;
    }
    const int nLevel = m_nLevel.load();
    const int nKind = m_nDealtKind.load();
    const int nBest = g_records.GetBestOf(nKind, nLevel);
    if (nBest == 0) {
        g_records.SetBestOf(nKind, nLevel, nSeconds);
    } else if (static_cast<double>(nBest) > GetSeconds()) {
        MessageBox(IDS_NEW_RECORD, {nLevel + 1, nSeconds, nBest});
        g_records.SetBestOf(nKind, nLevel, nSeconds);
    }
    SleepUnlessStopped(std::chrono::milliseconds(100));
    Repaint(false);
    RequestStop();
}
