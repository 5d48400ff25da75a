// Appends the games played to the history file off the window's and the game thread's way: an append returns
// at once, a thread of its own writes it, and a write that fails is tried again later with the games that
// came meanwhile, so none is lost while the program runs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "storage/GameHistory.h"

class CHistoryWriter {
public:
    explicit CHistoryWriter(std::string strPath, std::chrono::milliseconds retry = std::chrono::seconds(10));
    ~CHistoryWriter();  // writes what is still waiting
    CHistoryWriter(const CHistoryWriter&) = delete;
    CHistoryWriter& operator=(const CHistoryWriter&) = delete;

    void Append(const SHistoryEntry& entry);
    // Writes what waits, on the caller's thread; true when the file holds every game appended so far.
    bool Flush();

    const std::string& GetPath() const { return m_strPath; }
    // The reason of a failed write nobody has been told of yet: once for each run of failures.
    bool TakeUntoldFailure(platform::FileError& error);
    // The name a broken file was set aside under, once; "" when there is nothing new.
    std::string TakeSetAside();
    // Games waiting for their write, for tests.
    std::size_t GetPendingCount() const;

private:
    void Run();
    // Writes what waits; the caller holds m_lock, which it gives up meanwhile.
    bool Write(std::unique_lock<std::mutex>& lock);

    const std::string m_strPath;
    const std::chrono::milliseconds m_retry;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<SHistoryEntry> m_pending;
    std::chrono::steady_clock::time_point m_due;  // when waiting games are tried again after a failure
    bool m_bWriting = false;
    bool m_bFailed = false;
    bool m_bFailureTold = false;
    platform::FileError m_lastError = platform::FileError::None;
    std::string m_strSetAside;
    bool m_bQuit = false;
    std::thread m_thread;
};
