// A message box that a worker thread asks its owner window to show, and waits on until the user closes it.
// The worker names the text by its id in the program's string table and gives the numbers it shows, and the
// path of a file the text is about; the owner words it, so no layer below the window holds a player's word.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class CMessageRequest {
public:
    explicit CMessageRequest(unsigned nTextId, std::vector<int> numbers = {}, std::string strPath = {})
        : m_nTextId(nTextId), m_numbers(std::move(numbers)), m_strPath(std::move(strPath)) {}
    CMessageRequest(const CMessageRequest&) = delete;
    CMessageRequest& operator=(const CMessageRequest&) = delete;

    unsigned GetTextId() const { return m_nTextId; }
    const std::vector<int>& GetNumbers() const { return m_numbers; }
    const std::string& GetPath() const { return m_strPath; }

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
    const unsigned m_nTextId;
    const std::vector<int> m_numbers;
    const std::string m_strPath;
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_bClosed = false;
    bool m_bAbandoned = false;
};
