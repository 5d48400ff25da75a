// A child process that holds a lock until it is killed.
#include "support/LockHolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// A pipe carries the child's one-byte answer back, so the constructor blocks until `hold` has run
// in the child, and the destructor kills and reaps that child.
CLockHolder::CLockHolder(const std::function<bool()>& hold, bool bStopped) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    // Empties the stdio buffers first, since the child would inherit a copy of any unwritten text.
    std::fflush(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(ready[0]);
        const char ok = hold() ? 1 : 0;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
        if (bStopped) ::raise(SIGSTOP);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    m_bHolding = m_pid > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 1;
    ::close(ready[0]);
    // WUNTRACED makes waitpid return on a stop, not only on an exit.
    if (bStopped && m_pid > 0) {
        int status = 0;
        ::waitpid(m_pid, &status, WUNTRACED);
    }
}

CLockHolder::~CLockHolder() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}
