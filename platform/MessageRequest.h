// A message box that a worker thread asks its owner window to show, and waits on until the user closes it.
#pragma once

#include <condition_variable>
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

    // The worker: nobody waits for the box any more (its thread is being torn down). Wakes the waiting
    // worker; the owner skips a request abandoned before it is shown.
    void Abandon();
    bool IsAbandoned() const;

    // The worker: blocks until the box was closed or abandoned.
    void Wait();

private:
    const std::string m_strText;
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_bClosed = false;
    bool m_bAbandoned = false;
};
