// Time that stands still until the test moves it: the millisecond clock and the calendar.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

// Replaces the program's millisecond clock while it lives; reads 0 until Set.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(std::int32_t ms) { s_now = ms; }

private:
    static std::int32_t Now() { return s_now.load(); }
    static inline std::atomic<std::int32_t> s_now{0};
};

// Replaces the calendar while it lives: it always shows the one second given.
class FakeCalendar {
public:
    explicit FakeCalendar(std::time_t now);
    ~FakeCalendar();
    FakeCalendar(const FakeCalendar&) = delete;
    FakeCalendar& operator=(const FakeCalendar&) = delete;

private:
    static std::time_t Now() { return s_now.load(); }
    static inline std::atomic<std::time_t> s_now{0};
};
