// The game clock over the process's wall-clock milliseconds.
#include "game/Stopwatch.h"

#include "platform/Clock.h"

void CStopwatch::Start() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_dwTotal = 0;
    m_lLast = platform::ClockMs();
    m_bTiming = 1;
}

void CStopwatch::Stop() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bTiming = 0;
}

void CStopwatch::Pause() {
    // GetElapsed and Stop each take m_lock themselves, and the mutex is not recursive, so Pause
    // must not hold it around them.
    GetElapsed();
    Stop();
}

void CStopwatch::Resume() {
    std::lock_guard<std::mutex> lock(m_lock);
    // Moving m_lLast on a running stopwatch would lose the time since the last read.
    if (m_bTiming == 1) return;
    m_lLast = platform::ClockMs();
    m_bTiming = 1;
}

void CStopwatch::StartFrom(std::uint32_t dwTotal, bool bRunning) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_dwTotal = dwTotal;
    m_lLast = platform::ClockMs();
    m_bTiming = bRunning ? 1 : 0;
}

std::uint32_t CStopwatch::GetElapsed() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bTiming == 1) {
        const std::int32_t now = platform::ClockMs();
        // Subtracting as unsigned keeps the difference right when the signed clock wraps: from
        // 2147483647 to -2147483648 is 1 ms.
        m_dwTotal += static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(m_lLast);
        m_lLast = now;
    }
    return m_dwTotal;
}

double CStopwatch::GetSeconds() {
    return static_cast<double>(GetElapsed()) * 0.001;
}

std::uint32_t CStopwatch::Peek() {
    std::lock_guard<std::mutex> lock(m_lock);
    // With a total of 5000 last read 300 ms ago, this answers 5300, yet a Stop right after still
    // freezes at 5000.
    if (m_bTiming != 1) return m_dwTotal;
    return m_dwTotal +
           (static_cast<std::uint32_t>(platform::ClockMs()) - static_cast<std::uint32_t>(m_lLast));
}
