// Keeps a game (or the editor's board) in its file while it is played: each change is written a few seconds
// later on a thread of its own, so that the window never waits for the disk and a kill loses at most those
// seconds; a pause, a lost focus or the end of the program writes at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "storage/SavedGame.h"

class CGameKeeper {
public:
    // Where the file goes; asked again before each write, so that the file follows the player's data when the
    // place it was kept in can no longer be written.
    using Locator = std::function<std::string()>;

    // A file that stays at one path.
    CGameKeeper(std::string strPath, GameFileKind kind, std::chrono::milliseconds delay);
    CGameKeeper(Locator locate, GameFileKind kind, std::chrono::milliseconds delay);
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

    // Where the file is kept now: the last place written, or where the next write goes before the first.
    std::string GetPath() const;
    // Whether the last write failed; the state is written again with the next one.
    bool HasFailed() const;
    // The reason of the last write when it failed, told or not.
    std::optional<platform::FileError> GetFailure() const;
    // The file is behind the game: the last write failed, or a state waits (or is being written) for longer
    // than `lateness` past its time, as when the disk is slow.
    bool IsBehind(std::chrono::milliseconds lateness) const;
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

    const Locator m_locate;  // empty: the file stays at m_strPath
    std::string m_strPath;   // where the file is kept; guarded by m_lock
    const GameFileKind m_kind;
    const std::chrono::milliseconds m_delay;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::optional<CGameState> m_pending;
    std::chrono::steady_clock::time_point m_due;
    std::chrono::steady_clock::time_point m_writeDue;  // when the state being written was due
    bool m_bWriting = false;                           // a write or a removal is under way, without the lock
    bool m_bForget = false;  // a removal waits; it goes before any state kept after it
    bool m_bOwned = false;   // the file at the path is this keeper's to replace and remove
    bool m_bFailed = false;
    bool m_bFailureTold = false;
    platform::FileError m_lastError = platform::FileError::None;
    bool m_bQuit = false;
    int m_nWrites = 0;
    std::thread m_thread;
};
