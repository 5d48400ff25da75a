// A message box request shared by a worker thread and its owner window.
#include "platform/MessageRequest.h"

// Two flags under one mutex, closed and abandoned, either of which ends Wait; neither is ever
// reset, so a request serves one box only.
void CMessageRequest::Close() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bClosed = true;
    }
    m_done.notify_all();
}

bool CMessageRequest::IsClosed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bClosed;
}

void CMessageRequest::Abandon() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bAbandoned = true;
    }
    m_done.notify_all();
}

bool CMessageRequest::IsAbandoned() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bAbandoned;
}

void CMessageRequest::Wait() {
    std::unique_lock<std::mutex> lock(m_lock);
    // The predicate is tested before sleeping, so a Close that came first is not missed.
    m_done.wait(lock, [this] { return m_bClosed || m_bAbandoned; });
}
