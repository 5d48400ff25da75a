// Waiting in tests without sleeping: a condition is polled until it holds or a deadline passes.
#pragma once

#include <chrono>
#include <functional>

// Long enough for any machine under load; a test that needs it has failed.
inline constexpr std::chrono::seconds kWaitDeadline{5};

// Asks `condition` until it holds or `timeout` has passed, doing `meanwhile` between two questions (by
// default yielding the processor); answers whether it held.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile = {},
                std::chrono::milliseconds timeout = kWaitDeadline);

// Asks `condition` for the whole of `span`: true when it never held, false as soon as it does.
bool NeverWithin(std::chrono::milliseconds span, const std::function<bool()>& condition);
