// Keeps a game (or the editor's board) in its file while it is played: each change is written a few seconds
// later on a thread of its own, so that the window never waits for the disk and a kill loses at most those
// seconds; a pause, a lost focus or the end of the program writes at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "storage/SavedGame.h"

class CGameKeeper {
public:
    CGameKeeper(std::string strPath, GameFileKind kind, std::chrono::milliseconds delay);
    ~CGameKeeper();  // writes what is still waiting
    CGameKeeper(const CGameKeeper&) = delete;
    CGameKeeper& operator=(const CGameKeeper&) = delete;

    // The state to write: after the delay, or (bNow) as soon as the thread can. A newer state replaces one
    // that waits. A file at the path that this keeper neither wrote nor was told is good is set aside before
    // the first write (see ClaimGameFile), never written over.
    void Keep(const CGameState& state, bool bNow = false);
    // Writes what waits, on the caller's thread, and returns when the file holds the last state kept (or,
    // after a Forget, when the file is gone).
    void Flush();
    // Nothing more to keep: drops what waits and asks the keeper's thread to remove the file once the write
    // under way has ended. Returns at once. Only a file this keeper wrote, or one it was told is good, is
    // removed, and never one without write permission.
    void Forget();
    // The file at the path was read as a good game: a Forget may remove it, a Keep may replace it.
    void Adopt();
    // The file at the path is refused: it is no longer this keeper's to remove or replace.
    void Disown();

    const std::string& GetPath() const { return m_strPath; }
    // Whether the last write failed; the state is written again with the next one.
    bool HasFailed() const;
    // The reason of a failed write that nobody has been told of yet: true once for each run of failures
    // (a write that succeeds ends the run), so the player hears of it once, not at every try.
    bool TakeUntoldFailure(platform::FileError& error);
    // Writes done, for tests and benchmarks.
    int GetWriteCount() const;
    // Whether a Forget still waits for the keeper's thread, for tests.
    bool IsForgetting() const;

private:
    void Run();
    // Writes `state`; the caller holds m_lock, which it gives up meanwhile.
    void Write(std::unique_lock<std::mutex>& lock, const CGameState& state);
    // Removes the file as Forget asked; the caller holds m_lock, which it gives up meanwhile.
    void Remove(std::unique_lock<std::mutex>& lock);

    const std::string m_strPath;
    const GameFileKind m_kind;
    const std::chrono::milliseconds m_delay;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::optional<CGameState> m_pending;
    std::chrono::steady_clock::time_point m_due;
    bool m_bWriting = false;  // a write or a removal is under way, without the lock
    bool m_bForget = false;   // a removal waits; it goes before any state kept after it
    bool m_bOwned = false;    // the file at the path is this keeper's to replace and remove
    bool m_bFailed = false;
    bool m_bFailureTold = false;
    platform::FileError m_lastError = platform::FileError::None;
    bool m_bQuit = false;
    int m_nWrites = 0;
    std::thread m_thread;
};
