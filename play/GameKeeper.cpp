// The game's file written and removed off the window's thread.
#include "play/GameKeeper.h"

#include <cstdio>

#include "platform/FileReplace.h"

CGameKeeper::CGameKeeper(std::string strPath, GameFileKind kind, std::chrono::milliseconds delay)
    : m_strPath(std::move(strPath)), m_kind(kind), m_delay(delay), m_thread([this] { Run(); }) {}

CGameKeeper::CGameKeeper(Locator locate, GameFileKind kind, std::chrono::milliseconds delay)
    : m_locate(std::move(locate)), m_strPath(m_locate()), m_kind(kind), m_delay(delay), m_thread([this] {
          Run();
      }) {}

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
    if (m_bForget) Remove(lock);
    if (m_pending) {
        const CGameState state = *m_pending;
        m_pending.reset();
        Write(lock, state);
    }
}

void CGameKeeper::Forget() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.reset();
        m_bForget = true;
    }
    m_changed.notify_all();
}

void CGameKeeper::Adopt() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bOwned = true;
}

void CGameKeeper::Disown() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bOwned = false;
}

std::string CGameKeeper::GetPath() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_strPath;
}

bool CGameKeeper::HasFailed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bFailed;
}

std::optional<platform::FileError> CGameKeeper::GetFailure() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bFailed ? std::optional<platform::FileError>(m_lastError) : std::nullopt;
}

bool CGameKeeper::IsBehind(std::chrono::milliseconds lateness) const {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto now = std::chrono::steady_clock::now();
    return m_bFailed || (m_pending && now >= m_due + lateness) ||
           (m_bWriting && now >= m_writeDue + lateness);
}

bool CGameKeeper::TakeUntoldFailure(platform::FileError& error) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_bFailed || m_bFailureTold) return false;
    m_bFailureTold = true;
    error = m_lastError;
    return true;
}

int CGameKeeper::GetWriteCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nWrites;
}

bool CGameKeeper::IsForgetting() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bForget || m_bWriting;
}

void CGameKeeper::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bQuit || (!m_bWriting && (m_bForget || m_pending)); });
        if (m_bQuit) return;
        if (m_bForget) {
            Remove(lock);  // at once, whatever waits behind it
            continue;
        }
        while (!m_bQuit && !m_bForget && m_pending && !m_bWriting && std::chrono::steady_clock::now() < m_due)
            m_changed.wait_until(lock, m_due);  // a Keep(.., true) brings m_due nearer and wakes this wait
        if (m_bQuit) return;
        if (m_bForget || !m_pending || m_bWriting) continue;  // a Forget came, or a Flush took the state
        const CGameState state = *m_pending;
        m_pending.reset();
        Write(lock, state);
    }
}

void CGameKeeper::Remove(std::unique_lock<std::mutex>& lock) {
    m_bForget = false;
    if (!m_bOwned) return;  // a file it never wrote nor read as good is not the keeper's to remove
    m_bWriting = true;
    m_writeDue = std::chrono::steady_clock::time_point::max();  // a removal keeps nothing behind
    const std::string path = m_strPath;
    lock.unlock();
    // A file the player made read-only stays: they meant it to.
    const bool bRemoved = platform::IsReplaceable(path) && RemoveGameFile(path);
    if (!bRemoved) std::fprintf(stderr, "pelumo: %s could not be removed\n", path.c_str());
    lock.lock();
    m_bWriting = false;
    m_bOwned = false;  // whatever is at the path from now on was put there by someone else
    m_changed.notify_all();
}

void CGameKeeper::Write(std::unique_lock<std::mutex>& lock, const CGameState& state) {
    m_bWriting = true;
    m_writeDue = m_due;
    if (m_locate) {
        lock.unlock();
        std::string place = m_locate();
        lock.lock();
        if (place != m_strPath) {
            // The place changed (the game's folder can no longer be written): the game goes where the
            // player's records go now. The file left behind cannot be removed from there; a file at the new
            // place that this keeper did not write is set aside as any other.
            std::fprintf(stderr, "pelumo: kept in %s from now on\n", place.c_str());
            m_strPath = std::move(place);
            m_bOwned = false;
        }
    }
    const bool bOwned = m_bOwned;
    const std::string path = m_strPath;
    lock.unlock();
    platform::FileError error = platform::FileError::None;
    const bool bWritten = (bOwned || ClaimGameFile(path, error)) && WriteGameFile(path, m_kind, state, error);
    lock.lock();
    m_bWriting = false;
    ++m_nWrites;
    if (bWritten) m_bOwned = true;
    if (!bWritten && !m_bFailed)
        std::fprintf(stderr, "pelumo: the game could not be kept in %s\n", path.c_str());
    m_bFailed = !bWritten;
    m_lastError = bWritten ? platform::FileError::None : error;
    if (bWritten) m_bFailureTold = false;
    if (!bWritten && !m_pending) {
        // Kept for the next try: a newer state, the next pause or the end of the program.
        m_pending = state;
        m_due = std::chrono::steady_clock::now() + m_delay;
    }
    m_changed.notify_all();
}
