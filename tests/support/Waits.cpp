// Waiting in tests on a condition with a deadline.
#include "support/Waits.h"

#include <thread>

// Polls a condition against a steady-clock deadline; NeverWithin is the same poll with its answer
// inverted.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile,
                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is asked before the clock, so it is tried at least once even with a zero
    // timeout.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (meanwhile) {
            meanwhile();
        } else {
            std::this_thread::yield();
        }
    }
    return true;
}

bool NeverWithin(std::chrono::milliseconds span, const std::function<bool()>& condition) {
    return !Eventually(condition, {}, span);
}
