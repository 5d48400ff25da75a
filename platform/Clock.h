// Time sources: wall-clock milliseconds since the process started, and calendar seconds. Tests replace both.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

using MillisecondSource = std::int32_t (*)();
using CalendarSource = std::time_t (*)();

// Milliseconds of wall-clock time since the process started (steady, never CPU time).
std::int32_t ClockMs();

// Seconds of the calendar clock, as time(nullptr) gives them.
std::time_t CalendarTime();

// Replace the sources; nullptr brings back the real ones. Safe to call while other threads read the clocks.
void SetClockSource(MillisecondSource source);
void SetCalendarSource(CalendarSource source);

}  // namespace platform
