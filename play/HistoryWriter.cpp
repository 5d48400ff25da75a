// The history file written off the window's thread.
#include "play/HistoryWriter.h"

#include <cstdio>
#include <utility>

CHistoryWriter::CHistoryWriter(std::string strPath, std::chrono::milliseconds retry)
    : m_strPath(std::move(strPath)), m_retry(retry), m_thread([this] { Run(); }) {}

CHistoryWriter::~CHistoryWriter() {
    Flush();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bQuit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CHistoryWriter::Append(const SHistoryEntry& entry) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.push_back(entry);
        // The file keeps no more than its bound: neither does a queue that a disk keeps from it.
        if (m_pending.size() > kMaxHistoryEntries) m_pending.erase(m_pending.begin());
        m_due = std::chrono::steady_clock::now();  // a new game is a new try, failure or not
    }
    m_changed.notify_all();
}

bool CHistoryWriter::Flush() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [this] { return !m_bWriting; });
    return m_pending.empty() || Write(lock);
}

bool CHistoryWriter::TakeUntoldFailure(platform::FileError& error) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_bFailed || m_bFailureTold) return false;
    m_bFailureTold = true;
    error = m_lastError;
    return true;
}

std::string CHistoryWriter::TakeSetAside() {
    std::lock_guard<std::mutex> lock(m_lock);
    return std::exchange(m_strSetAside, std::string());
}

std::size_t CHistoryWriter::GetPendingCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pending.size();
}

void CHistoryWriter::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bQuit || (!m_bWriting && !m_pending.empty()); });
        if (m_bQuit) return;
        // After a failure the games wait for the next try, a new game or a Flush.
        while (!m_bQuit && !m_pending.empty() && !m_bWriting && std::chrono::steady_clock::now() < m_due)
            m_changed.wait_until(lock, m_due);
        if (m_bQuit) return;
        if (m_pending.empty() || m_bWriting) continue;  // a Flush took them
        Write(lock);
    }
}

bool CHistoryWriter::Write(std::unique_lock<std::mutex>& lock) {
    std::vector<SHistoryEntry> entries;
    entries.swap(m_pending);
    m_bWriting = true;
    lock.unlock();
    SHistoryOutcome outcome;
    const bool bWritten = AppendHistory(m_strPath, entries, outcome);
    lock.lock();
    m_bWriting = false;
    if (!outcome.strSetAside.empty()) m_strSetAside = outcome.strSetAside;
    if (!bWritten) {
        if (!m_bFailed)
            std::fprintf(stderr, "pelumo: the games played could not be added to %s\n", m_strPath.c_str());
        // Before the games appended meanwhile, in the order they were played; the bound holds here too.
        entries.insert(entries.end(), m_pending.begin(), m_pending.end());
        if (entries.size() > kMaxHistoryEntries)
            entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
        m_pending.swap(entries);
        m_due = std::chrono::steady_clock::now() + m_retry;
        m_lastError = outcome.error;
    } else {
        m_bFailureTold = false;
    }
    m_bFailed = !bWritten;
    m_changed.notify_all();
    return bWritten && m_pending.empty();
}
