// The stopwatch on a clock the test moves: lazy accumulation, restarts, and the 32-bit total.
#include <gtest/gtest.h>

#include "game/Stopwatch.h"
#include "support/FakeTime.h"

namespace {

TEST(Stopwatch, NewStopwatchReadsZero) {
    FakeClock clock;
    CStopwatch watch;
    clock.Set(5000);
    EXPECT_EQ(watch.GetElapsed(), 0u);
    EXPECT_EQ(watch.GetSeconds(), 0.0);
}

TEST(Stopwatch, StopTakesNoFinalReading) {
    FakeClock clock;
    CStopwatch watch;
    watch.Start();
    clock.Set(2000);
    watch.Stop();
    EXPECT_EQ(watch.GetElapsed(), 0u);

    clock.Set(10000);
    watch.Start();
    clock.Set(11200);
    EXPECT_EQ(watch.GetElapsed(), 1200u);
    clock.Set(11700);
    watch.Stop();
    clock.Set(20000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(watch.GetElapsed(), 1200u);
        EXPECT_DOUBLE_EQ(watch.GetSeconds(), 1.2);
    }
}

TEST(Stopwatch, StartRestartsFromZero) {
    FakeClock clock;
    CStopwatch watch;
    watch.Start();
    clock.Set(5000);
    EXPECT_EQ(watch.GetElapsed(), 5000u);
    watch.Start();
    clock.Set(5300);
    EXPECT_EQ(watch.GetElapsed(), 300u);
}

TEST(Stopwatch, WholeSecondsNeverTruncateOneShort) {
    FakeClock clock;
    CStopwatch watch;
    watch.Start();
    for (std::int32_t ms : {1000, 3000, 29000, 30000, 999000}) {
        clock.Set(ms);
        EXPECT_EQ(static_cast<int>(watch.GetSeconds()), ms / 1000) << ms;
    }
}

TEST(Stopwatch, TotalWrapsAtTwoToTheThirtyTwo) {
    FakeClock clock;
    CStopwatch watch;
    clock.Set(INT32_MAX - 100);
    watch.Start();
    clock.Set(INT32_MIN + 100);  // the clock itself wrapped: 201 ms later
    EXPECT_EQ(watch.GetElapsed(), 201u);
    // Running on past 2^32 ms in steps of 2^30 brings the total round to small values again.
    for (int i = 0; i < 4; ++i) {
        clock.Set(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(INT32_MIN + 100) + (1u << 30) * (i + 1)));
        watch.GetElapsed();
    }
    EXPECT_EQ(watch.GetElapsed(), 201u);
}

}  // namespace
