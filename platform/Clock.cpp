// Time sources over std::chrono, replaceable through atomic function pointers.
#include "platform/Clock.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

std::int32_t RealClockMs() {
    const auto elapsed = std::chrono::steady_clock::now() - g_processStart;
    // Kept as the low 32 bits: readers subtract in unsigned arithmetic, so the wrap after 49.7 days is
    // harmless.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::time_t RealCalendarTime() {
    return std::time(nullptr);
}

std::atomic<MillisecondSource> g_clockSource{&RealClockMs};
std::atomic<CalendarSource> g_calendarSource{&RealCalendarTime};

}  // namespace

std::int32_t ClockMs() {
    return g_clockSource.load(std::memory_order_acquire)();
}

std::time_t CalendarTime() {
    return g_calendarSource.load(std::memory_order_acquire)();
}

void SetClockSource(MillisecondSource source) {
    g_clockSource.store(source != nullptr ? source : &RealClockMs, std::memory_order_release);
}

void SetCalendarSource(CalendarSource source) {
    g_calendarSource.store(source != nullptr ? source : &RealCalendarTime, std::memory_order_release);
}

}  // namespace platform
