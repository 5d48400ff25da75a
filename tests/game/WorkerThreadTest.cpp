// The worker thread base: start, stop through Poll, waiting, posted tasks, exceptions and teardown.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "game/WorkerThread.h"
#include "support/Waits.h"

namespace {

// A job that polls until stopped, or does what the test asks of it.
class TestJob : public CWorkerThread {
public:
    enum class Mode { Loop, WaitWithText, ThrowString, Return };

    explicit TestJob(Mode mode = Mode::Loop) : m_mode(mode) {}
    ~TestJob() override { Shutdown(); }

    std::atomic<int> m_nStopClock{0};
    std::atomic<int> m_nPasses{0};
    std::atomic<bool> m_bGate{false};

protected:
    void Run() override {
        switch (m_mode) {
            case Mode::WaitWithText:
                WaitWithText("waiting");
                break;
            case Mode::ThrowString:
                throw std::runtime_error("not an int");
            case Mode::Return:
                return;
            case Mode::Loop:
                for (;;) {
                    ++m_nPasses;
                    Poll();
                    WaitForSignal([this] { return m_bGate.load(); });
                }
        }
    }
    void StopClock() override { ++m_nStopClock; }

private:
    Mode m_mode;
};

TEST(WorkerThread, StopEndsTheJobAtItsNextPoll) {
    TestJob job;
    EXPECT_EQ(job.Start(), 0);
    ASSERT_TRUE(Eventually([&] { return job.IsRunning(); }));
    EXPECT_EQ(job.RequestStop(), 0);
    ASSERT_TRUE(Eventually([&] { return !job.IsRunning(); }));
    EXPECT_EQ(job.m_nStopClock.load(), 1);
    EXPECT_EQ(job.m_bStopRequest.load(), 0);
}

TEST(WorkerThread, IdleJobWaitsInsteadOfSpinning) {
    TestJob job;
    job.Start();
    ASSERT_TRUE(Eventually([&] { return job.m_nPasses.load() == 1 && job.IsParked(); }));
    // Posted tasks wake the job for one pass each and run on the worker.
    std::atomic<int> ran{0};
    std::thread::id where;
    job.PostTask([&] {
        where = std::this_thread::get_id();
        ++ran;
    });
    ASSERT_TRUE(Eventually([&] { return ran.load() == 1; }));
    EXPECT_NE(where, std::this_thread::get_id());
    ASSERT_TRUE(Eventually([&] { return job.m_nPasses.load() == 2; }));
    EXPECT_EQ(job.m_nPasses.load(), 2);
    job.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !job.IsRunning(); }));
}

TEST(WorkerThread, WaitWithTextBlocksUntilStopWithoutWakingUp) {
    TestJob job(TestJob::Mode::WaitWithText);
    job.Start();
    ASSERT_TRUE(Eventually([&] { return job.m_bWaiting.load() == 1 && job.IsParked(); }));
    EXPECT_TRUE(NeverWithin(std::chrono::milliseconds(200), [&] { return job.GetWakeUps() != 0; }));
    // A posted task still runs while the job waits, and it waits on afterwards.
    std::atomic<bool> ran{false};
    job.PostTask([&] { ran = true; });
    ASSERT_TRUE(Eventually([&] { return ran.load() && job.IsParked(); }));
    EXPECT_TRUE(job.IsRunning());
    EXPECT_EQ(job.m_nStopClock.load(), 0);
    job.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !job.IsRunning(); }));
    EXPECT_EQ(job.m_nStopClock.load(), 1);
}

TEST(WorkerThread, AnyExceptionOrReturnEndsTheThreadQuietly) {
    for (TestJob::Mode mode : {TestJob::Mode::ThrowString, TestJob::Mode::Return}) {
        TestJob job(mode);
        job.Start();
        // Start is refused until the first thread has ended; then a new one may start, and ends the same way.
        ASSERT_TRUE(Eventually([&] { return job.Start() == 0; }));
        ASSERT_TRUE(Eventually([&] { return !job.IsRunning(); }));
    }
}

TEST(WorkerThread, SecondStartWhileAliveStartsNoSecondThread) {
    TestJob job;
    EXPECT_EQ(job.Start(), 0);
    EXPECT_EQ(job.Start(), -1);  // starting or running
    ASSERT_TRUE(Eventually([&] { return job.IsRunning(); }));
    EXPECT_EQ(job.Start(), -1);
    job.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !job.IsRunning(); }));
    ASSERT_TRUE(Eventually([&] { return job.Start() == 0; }));  // once the thread is gone, a new one runs
    ASSERT_TRUE(Eventually([&] { return job.IsRunning(); }));
}

TEST(WorkerThread, StopRequestedWhileIdleIsClearedByTheNextStart) {
    TestJob job;
    job.RequestStop();
    EXPECT_EQ(job.m_bStopRequest.load(), 1);
    job.Start();
    ASSERT_TRUE(Eventually([&] { return job.m_nPasses.load() == 1; }));
    EXPECT_TRUE(job.IsRunning());
}

TEST(WorkerThread, DestroyingARunningJobJoinsItsThread) {
    for (int i = 0; i < 50; ++i) {
        {
            TestJob job(i % 2 ? TestJob::Mode::Loop : TestJob::Mode::WaitWithText);
            job.Start();
            if (i % 3 == 0) {
                ASSERT_TRUE(Eventually([&] { return job.IsRunning(); }));
            }
            EXPECT_EQ(CWorkerThread::GetLiveThreadCount(), 1);
        }
        // The destructor returned only after the thread's last step on the job: nothing can touch it now.
        ASSERT_EQ(CWorkerThread::GetLiveThreadCount(), 0) << "round " << i;
    }
}

}  // namespace
