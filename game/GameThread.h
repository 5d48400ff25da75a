// One timed game on a worker thread: deals the puzzle, checks the board at each reported change, and on
// completion congratulates the user and keeps the level's best time.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "board/Board.h"
#include "game/Deal.h"
#include "game/Stopwatch.h"
#include "game/WorkerThread.h"

class CGameThread : public CWorkerThread {
public:
    CGameThread();
    ~CGameThread() override;

    // Before Start, on the owner's thread.
    void SetBoard(CBoard* pBoard) { m_pBoard.store(pBoard); }
    void SetLevel(int nLevel) { m_nLevel.store(nLevel); }
    // How the next games are dealt; the usual deal unless set. A game keeps its best time with the records
    // of the kind it was dealt as.
    void SetDealOptions(const DealOptions& options) {
        m_nKind.store(static_cast<int>(options.kind));
        m_nShuffle.store(options.bShuffle ? 1 : 0);
    }
    PuzzleKind GetDealtKind() const { return static_cast<PuzzleKind>(m_nDealtKind.load()); }

    // Before Start: the next game is one put back on the board as it is, with no deal, its clock going on
    // from dwElapsedMs (standing when not bClockRunning), its best time kept with the records of `kind`.
    void SetResume(std::uint32_t dwElapsedMs, PuzzleKind kind, bool bClockRunning);
    // Whether the next games may set a best time: a puzzle made in the editor is no level's.
    void SetKeepsRecord(bool bKeeps) { m_bKeepsRecord = bKeeps; }
    // The player took a hint in this game (or a cell revealed): it ends as usual but sets no best time, and
    // its completion says so. A new start clears it; the running game may set it at any time.
    void SetHelped(bool bHelped) { m_bHelped = bHelped; }
    bool IsHelped() const { return m_bHelped.load(); }

    // Told once per game, on the game thread, the moment the check finds the board complete and the clock
    // has stopped, before any box: the judged playing time in milliseconds. Set before Start.
    void SetCompletionHandler(std::function<void(std::uint32_t)> handler) {
        m_onComplete = std::move(handler);
    }

    // Counts the games whose board is in place: dealt, or put back. The owner keeps a game only once its
    // board is (until the deal, the board is the stage's complete grid).
    unsigned GetReadyCount() const { return m_nReady.load(); }

    // The owner changed the board: the game thread checks it at once.
    void MarkChanged();
    double GetSeconds() { return m_stopwatch.GetSeconds(); }
    std::uint32_t GetElapsed() { return m_stopwatch.GetElapsed(); }
    // The playing time without reading the clock: what the game would be kept with.
    std::uint32_t PeekElapsed() { return m_stopwatch.Peek(); }
    // The player's pause: the clock stands with the time played so far, and runs on from there.
    void PauseClock() { m_stopwatch.Pause(); }
    void ResumeClock() { m_stopwatch.Resume(); }

    // The lock that guards the board between the window and the game thread. The game thread never holds it
    // while a message box is open.
    std::unique_lock<std::mutex> LockBoard() { return std::unique_lock<std::mutex>(m_boardLock); }

    int GetHoleCount() const { return (m_nLevel.load() + 1) * 10; }

    void StopClock() override;

    std::atomic<int> m_bChanged{0};

protected:
    void Run() override;
    void PreparePuzzle();

private:
    void CheckBoard();
    void Complete();
    void Repaint(bool bErase);

    CStopwatch m_stopwatch;
    std::atomic<CBoard*> m_pBoard{nullptr};
    std::atomic<int> m_nLevel{0};
    std::atomic<int> m_nKind{0};
    std::atomic<int> m_nShuffle{0};
    std::atomic<int> m_nDealtKind{0};
    std::atomic<bool> m_bResume{false};
    std::atomic<bool> m_bKeepsRecord{true};
    std::atomic<bool> m_bHelped{false};
    std::mutex m_boardLock;
    std::function<void(std::uint32_t)> m_onComplete;
    std::atomic<unsigned> m_nReady{0};
};
