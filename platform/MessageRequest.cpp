// A message box request shared by a worker thread and its owner window.
#include "platform/MessageRequest.h"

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
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_bAbandoned) return;
        m_bAbandoned = true;
        handler = std::move(m_onAbandon);
    }
    m_done.notify_all();
    if (handler) handler();
}

bool CMessageRequest::IsAbandoned() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bAbandoned;
}

void CMessageRequest::SetAbandonHandler(std::function<void()> handler) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_bAbandoned) {
            m_onAbandon = std::move(handler);
            return;
        }
    }
    handler();
}

void CMessageRequest::Wait() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_done.wait(lock, [this] { return m_bClosed || m_bAbandoned; });
}
