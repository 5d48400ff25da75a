// A disk whose every sync waits until the test opens it: a write under way stays under way for as long as
// the test wants, without a timed wait.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/FileReplace.h"
#include "support/Waits.h"

class SlowSyncs {
public:
    // The hook holds the state too: a writer still leaving the hook after this is gone finds it alive.
    SlowSyncs() : m_state(std::make_shared<State>()) {
        platform::SetFileOpHookForTesting([state = m_state](platform::FileOp op, std::size_t&) {
            if (op != platform::FileOp::Sync) return 0;
            std::unique_lock<std::mutex> lock(state->lock);
            ++state->nWaiting;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->bOpen; });
            --state->nWaiting;
            return 0;
        });
    }
    ~SlowSyncs() {
        Open();
        platform::SetFileOpHookForTesting({});
    }
    bool WaitForASync() {
        std::unique_lock<std::mutex> lock(m_state->lock);
        return m_state->changed.wait_for(lock, kWaitDeadline, [this] { return m_state->nWaiting > 0; });
    }
    bool IsHeld() {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->nWaiting > 0 && !m_state->bOpen;
    }
    void Open() {
        std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->bOpen = true;
        m_state->changed.notify_all();
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        int nWaiting = 0;
        bool bOpen = false;
    };
    std::shared_ptr<State> m_state;
};
