// An owner window that records what its job asks of it.
#include "support/FakeOwner.h"

#include "res/Strings.h"
#include "support/Waits.h"

void FakeOwner::InvalidateRect(bool bErase) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_repaints.push_back(bErase);
    m_changed.notify_all();
}

// The text is kept before the request is closed or moved away, so m_texts counts every box ever
// shown, answered or not.
void FakeOwner::ShowMessageBox(std::shared_ptr<CMessageRequest> request) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_texts.push_back(FormatResourceString(request->GetTextId(), request->GetNumbers(), request->GetPath()));
    if (m_bAutoClose) {
        request->Close();
    } else {
        m_open.push_back(std::move(request));
    }
    m_changed.notify_all();
}

// The condition is tested before sleeping, so boxes shown before this call count too.
bool FakeOwner::WaitForBoxes(std::size_t count) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitDeadline, [&] { return m_texts.size() >= count; });
}

bool FakeOwner::WaitForRepaints(std::size_t count) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitDeadline, [&] { return m_repaints.size() >= count; });
}

// Does nothing when no box is open. The request leaves the list under the lock but is closed after
// the lock is released, so a job that this lets go on can call this window at once.
void FakeOwner::CloseOldest() {
    std::shared_ptr<CMessageRequest> request;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_open.empty()) return;
        request = m_open.front();
        m_open.erase(m_open.begin());
    }
    request->Close();
}

// The box stays open and in the list; null when there is none.
std::shared_ptr<CMessageRequest> FakeOwner::Oldest() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_open.empty() ? nullptr : m_open.front();
}

// Returns a copy, since a worker may add texts meanwhile.
std::vector<std::string> FakeOwner::Texts() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_texts;
}

std::vector<bool> FakeOwner::Repaints() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_repaints;
}
