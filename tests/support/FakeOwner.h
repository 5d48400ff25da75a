// An owner window for jobs on worker threads: it records repaints and the texts of its message boxes, worded
// by the string table as the window words them, and holds the boxes until the test answers them (or answers
// each at once).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Wnd.h"

class FakeOwner : public CWnd {
public:
    void InvalidateRect(bool bErase) override;
    void ShowMessageBox(std::shared_ptr<CMessageRequest> request) override;

    // Boxes are closed as soon as they are shown.
    void SetAutoClose(bool autoClose) { m_bAutoClose = autoClose; }

    // Wait until `count` boxes (repaints) have been asked for; false after the test deadline.
    bool WaitForBoxes(std::size_t count);
    bool WaitForRepaints(std::size_t count);

    // Closes the oldest box still open, as the user's OK would.
    void CloseOldest();
    std::shared_ptr<CMessageRequest> Oldest();

    std::vector<std::string> Texts();
    std::vector<bool> Repaints();

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<bool> m_repaints;
    std::vector<std::string> m_texts;
    std::vector<std::shared_ptr<CMessageRequest>> m_open;
    std::atomic<bool> m_bAutoClose{false};
};
