// Another process that holds a lock: a reader that flocks a file, or a copy of the game that keeps the
// settings lock, alive or stopped (SIGSTOP) while it holds it.
#pragma once

#include <sys/types.h>

#include <functional>

class CLockHolder {
public:
    // Forks a child that runs `hold` (takes some lock), tells the parent, and then waits for its end, stopped
    // when bStopped. Returns once the child holds the lock (and has stopped).
    CLockHolder(const std::function<bool()>& hold, bool bStopped);
    ~CLockHolder();  // kills the child
    CLockHolder(const CLockHolder&) = delete;
    CLockHolder& operator=(const CLockHolder&) = delete;

    bool IsHolding() const { return m_bHolding; }

private:
    pid_t m_pid = -1;
    bool m_bHolding = false;
};
