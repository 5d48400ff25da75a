// Test doubles for the game thread: an owner window that records repaints and holds message boxes until the
// test answers them, a clock the test sets, and waiting on a condition with a deadline.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Wnd.h"

// Polls `condition` until it holds or five seconds have passed; answers whether it held.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

class FakeOwner : public CWnd {
public:
    void InvalidateRect(bool bErase) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_repaints.push_back(bErase);
        m_changed.notify_all();
    }

    void ShowMessageBox(std::shared_ptr<CMessageRequest> request) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_texts.push_back(request->GetText());
        if (m_bAutoClose) {
            request->Close();
        } else {
            m_open.push_back(std::move(request));
        }
        m_changed.notify_all();
    }

    // Boxes are closed as soon as they are shown.
    void SetAutoClose(bool autoClose) { m_bAutoClose = autoClose; }

    // Waits until `count` boxes have been asked for; false after five seconds.
    bool WaitForBoxes(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_texts.size() >= count; });
    }
    bool WaitForRepaints(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_repaints.size() >= count; });
    }

    // Closes the oldest box still open, as the user's OK would.
    void CloseOldest() {
        std::shared_ptr<CMessageRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_open.empty()) return;
            request = m_open.front();
            m_open.erase(m_open.begin());
        }
        request->Close();
    }

    std::shared_ptr<CMessageRequest> Oldest() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_open.empty() ? nullptr : m_open.front();
    }

    std::vector<std::string> Texts() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_texts;
    }
    std::vector<bool> Repaints() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_repaints;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<bool> m_repaints;
    std::vector<std::string> m_texts;
    std::vector<std::shared_ptr<CMessageRequest>> m_open;
    std::atomic<bool> m_bAutoClose{false};
};

// A clock that stands still until the test moves it.
class FakeClock {
public:
    FakeClock() {
        s_now = 0;
        platform::SetClockSource(&Now);
    }
    ~FakeClock() { platform::SetClockSource(nullptr); }
    void Set(std::int32_t ms) { s_now = ms; }

private:
    static std::int32_t Now() { return s_now.load(); }
    static inline std::atomic<std::int32_t> s_now{0};
};

// A calendar that shows one fixed second.
class FakeCalendar {
public:
    explicit FakeCalendar(std::time_t now) {
        s_now = now;
        platform::SetCalendarSource(&Now);
    }
    ~FakeCalendar() { platform::SetCalendarSource(nullptr); }

private:
    static std::time_t Now() { return s_now.load(); }
    static inline std::atomic<std::time_t> s_now{0};
};
