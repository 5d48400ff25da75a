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
    // that waits.
    void Keep(const CGameState& state, bool bNow = false);
    // Writes what waits, on the caller's thread, and returns when the file holds the last state kept.
    void Flush();
    // Nothing more to keep: drops what waits and removes the file.
    void Forget();

    const std::string& GetPath() const { return m_strPath; }
    // Whether the last write failed; the state is written again with the next one.
    bool HasFailed() const;
    // Writes done, for tests and benchmarks.
    int GetWriteCount() const;

private:
    void Run();
    // Writes `state`; the caller holds m_lock, which it gives up meanwhile.
    void Write(std::unique_lock<std::mutex>& lock, const CGameState& state);

    const std::string m_strPath;
    const GameFileKind m_kind;
    const std::chrono::milliseconds m_delay;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::optional<CGameState> m_pending;
    std::chrono::steady_clock::time_point m_due;
    bool m_bWriting = false;
    bool m_bFailed = false;
    bool m_bQuit = false;
    int m_nWrites = 0;
    std::thread m_thread;
};
