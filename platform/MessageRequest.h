// A message box that a worker thread asks its owner window to show, and waits on until the user closes it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

class CMessageRequest {
public:
    explicit CMessageRequest(std::string strText) : m_strText(std::move(strText)) {}
    CMessageRequest(const CMessageRequest&) = delete;
    CMessageRequest& operator=(const CMessageRequest&) = delete;

    const std::string& GetText() const { return m_strText; }

    // The owner: the user closed the box. Wakes the waiting worker.
    void Close();
    bool IsClosed() const;

    // The worker: nobody waits for the box any more (its thread is being torn down). Wakes the waiting worker
    // and calls the owner's abandon handler, if one is set, so that an open box can be taken down.
    void Abandon();
    bool IsAbandoned() const;
    // The owner: called once, on the abandoning thread, when the request is abandoned; at once when it
    // already was.
    void SetAbandonHandler(std::function<void()> handler);

    // The worker: blocks until the box was closed or abandoned.
    void Wait();

private:
    const std::string m_strText;
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_bClosed = false;
    bool m_bAbandoned = false;
    std::function<void()> m_onAbandon;
};
