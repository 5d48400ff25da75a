// The stopwatch's pause: the paused time is not counted, and a pause holds across reads.
#include <gtest/gtest.h>

#include "game/Stopwatch.h"
#include "support/FakeTime.h"

namespace {

TEST(StopwatchPause, PausedTimeIsNotCounted) {
    FakeClock clock;
    CStopwatch watch;
    watch.Start();
    clock.Set(10'400);
    watch.Pause();  // no read since the start: the pause itself takes the reading
    clock.Set(50'000);
    EXPECT_EQ(watch.GetElapsed(), 10'400u);
    watch.Resume();
    watch.Resume();  // a second resume changes nothing
    clock.Set(52'000);
    EXPECT_EQ(watch.GetElapsed(), 12'400u);
    watch.Stop();
    clock.Set(60'000);
    EXPECT_EQ(watch.GetElapsed(), 12'400u);
}

}  // namespace
