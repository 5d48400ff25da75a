// One timed game on a worker thread.
#include "game/GameThread.h"

#include <cstdio>
#include <cstdlib>

#include "board/RuleChecker.h"
#include "platform/Clock.h"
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

std::string CGameThread::FormatRecordMessage(int nLevelShown, int nSeconds, int nBest) {
    char text[128];
    std::snprintf(text, sizeof text, "Level%d の記録更新しました( %d ← %d 秒 )", nLevelShown, nSeconds,
                  nBest);
    return text;
}

void CGameThread::Repaint(bool bErase) {
    if (CWnd* owner = GetOwnerWnd()) owner->InvalidateRect(bErase);
}

void CGameThread::PreparePuzzle() {
    const int n = GetHoleCount();
    std::srand(static_cast<unsigned>(platform::CalendarTime()));
    {
        std::unique_lock<std::mutex> lock = LockBoard();
        CBoard* board = m_pBoard.load();
        board->MarkAllGiven();
        for (int i = 0; i < n; ++i) {
            const int x = std::rand() % CBoard::GetSize();
            const int y = std::rand() % CBoard::GetSize();
            board->SetDigit(x, y, 0);
            board->SetGiven(x, y, 0);
        }
    }
    Repaint(true);
}

void CGameThread::Run() {
    PreparePuzzle();
    m_stopwatch.Start();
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
    MessageBox(kCompletedMessage);
    const int nLevel = m_nLevel.load();
    const int nBest = g_records.GetBest(nLevel);
    if (nBest == 0) {
        g_records.SetBest(nLevel, nSeconds);
    } else if (static_cast<double>(nBest) > GetSeconds()) {
        MessageBox(FormatRecordMessage(nLevel + 1, nSeconds, nBest));
        g_records.SetBest(nLevel, nSeconds);
    }
    SleepUnlessStopped(std::chrono::milliseconds(100));
    Repaint(false);
    RequestStop();
}
