// Time that stands still until the test moves it.
#include "support/FakeTime.h"

#include "platform/Clock.h"

FakeClock::FakeClock() {
    s_now = 0;
    platform::SetClockSource(&Now);
}

FakeClock::~FakeClock() {
    platform::SetClockSource(nullptr);
}

FakeCalendar::FakeCalendar(std::time_t now) {
    s_now = now;
    platform::SetCalendarSource(&Now);
}

FakeCalendar::~FakeCalendar() {
    platform::SetCalendarSource(nullptr);
}
