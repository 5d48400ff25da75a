// The game's file written off the window's thread.
#include "play/GameKeeper.h"

#include <cstdio>

CGameKeeper::CGameKeeper(std::string strPath, GameFileKind kind, std::chrono::milliseconds delay)
    : m_strPath(std::move(strPath)), m_kind(kind), m_delay(delay), m_thread([this] { Run(); }) {}

CGameKeeper::~CGameKeeper() {
    Flush();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bQuit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CGameKeeper::Keep(const CGameState& state, bool bNow) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto now = std::chrono::steady_clock::now();
        // A change waits for the delay from the first change not yet written, so steady typing still reaches
        // the file every few seconds.
        if (!m_pending || bNow) m_due = bNow ? now : now + m_delay;
        m_pending = state;
    }
    m_changed.notify_all();
}

void CGameKeeper::Flush() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [this] { return !m_bWriting; });
    if (m_pending) {
        const CGameState state = *m_pending;
        m_pending.reset();
        Write(lock, state);
    }
}

void CGameKeeper::Forget() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_pending.reset();
    m_changed.wait(lock, [this] { return !m_bWriting; });
    if (!RemoveGameFile(m_strPath))
        std::fprintf(stderr, "pelumo: %s could not be removed\n", m_strPath.c_str());
}

bool CGameKeeper::HasFailed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bFailed;
}

int CGameKeeper::GetWriteCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nWrites;
}

void CGameKeeper::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bQuit || (m_pending && !m_bWriting); });
        while (!m_bQuit && m_pending && !m_bWriting && std::chrono::steady_clock::now() < m_due)
            m_changed.wait_until(lock, m_due);  // a Keep(.., true) brings m_due nearer and wakes this wait
        if (m_bQuit) return;
        if (!m_pending || m_bWriting) continue;  // a Flush or a Forget took it
        const CGameState state = *m_pending;
        m_pending.reset();
        Write(lock, state);
    }
}

void CGameKeeper::Write(std::unique_lock<std::mutex>& lock, const CGameState& state) {
    m_bWriting = true;
    lock.unlock();
    platform::FileError error = platform::FileError::None;
    const bool bWritten = WriteGameFile(m_strPath, m_kind, state, error);
    lock.lock();
    m_bWriting = false;
    ++m_nWrites;
    if (!bWritten && !m_bFailed)
        std::fprintf(stderr, "pelumo: the game could not be kept in %s\n", m_strPath.c_str());
    m_bFailed = !bWritten;
    if (!bWritten && !m_pending) {
        // Kept for the next try: a newer state, the next pause or the end of the program.
        m_pending = state;
        m_due = std::chrono::steady_clock::now() + m_delay;
    }
    m_changed.notify_all();
}
