// Measures the playing time of one game in milliseconds, bringing its total up to date only when read.
#pragma once

#include <cstdint>
#include <mutex>

class CStopwatch {
public:
    CStopwatch() = default;
    CStopwatch(const CStopwatch&) = delete;
    CStopwatch& operator=(const CStopwatch&) = delete;

    void Start();  // from zero, also when running
    // Stands, frozen at the total of the last read: the time since that read is not added.
    void Stop();
    // A pause: the total is brought up to the moment of the call, then the stopwatch stands.
    void Pause();
    // Runs on from the total it stands at; nothing when it runs already.
    void Resume();
    // Stands at `dwTotal` and, with bRunning, runs on from it at once: a game put back where it was.
    void StartFrom(std::uint32_t dwTotal, bool bRunning);
    std::uint32_t GetElapsed();  // milliseconds, modulo 2^32
    // The total as a read now would make it, without making that read: the total a stop would freeze at
    // does not move. For keeping a game, which must not count the moment of its last key.
    std::uint32_t Peek();
    double GetSeconds();

private:
    std::mutex m_lock;  // the game thread and the window both read, and a read advances the total
    std::uint32_t m_dwTotal = 0;
    std::int32_t m_lLast = 0;
    int m_bTiming = 0;
};
