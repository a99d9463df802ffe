/*
 * Checks a queue of actions that several threads may fill and that run when Pump is called. The
 * dispatcher's state is static and so shared between tests: the fixture names the current thread
 * as the main one and empties the queue before each test and again after it. The tests cover which
 * actions one pump takes, actions that throw, queueing from workers, and delayed actions.
 */
#include "platform/runtime/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace {

using platform::MainThreadDispatcher;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
    }
    // Queued lambdas refer to a test's locals, so leftovers must not reach the pump of a later
    // test.
    void TearDown() override { MainThreadDispatcher::Clear(); }
    platform::MemoryLogSink sink;
    platform::ScopedLogSink scopedSink{sink, true};
};

TEST_F(MainThreadDispatcherTest, PumpRunsOnlyWhatWasQueuedBeforeItBegan) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back(1);
        MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    });
    MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    // The action queued from inside the first one is not counted here; it stays pending for the
    // next pump.
    EXPECT_EQ(MainThreadDispatcher::Pump(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    EXPECT_EQ(MainThreadDispatcher::Pump(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, SelfRequeueingActionCannotLivelockThePump) {
    int runs = 0;
    // Captures again by reference, so the variable must outlive both pumps. Each pump runs it once
    // and leaves it queued anew, and TearDown clears the last one.
    std::function<void()> again = [&] {
        ++runs;
        MainThreadDispatcher::Enqueue(again);
    };
    MainThreadDispatcher::Enqueue(again);
    MainThreadDispatcher::Pump();
    MainThreadDispatcher::Pump();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheRestStillRun) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    MainThreadDispatcher::Enqueue([] { throw platform::InvalidOperationError("action failed"); });
    // An int is not a std::exception, so a handler for that type alone would miss it. It accounts
    // for the second logged error.
    MainThreadDispatcher::Enqueue([] { throw 42; });
    MainThreadDispatcher::Enqueue([&] { ran.push_back(4); });
    MainThreadDispatcher::Pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_TRUE(sink.Contains("action failed", platform::LogLevel::Exception));
    EXPECT_EQ(sink.Errors().size(), 2u);
}

TEST_F(MainThreadDispatcherTest, OtherThreadsEnqueueAndAreNotTheMainThread) {
    std::atomic<int> total{0};
    // Starts out true, so the check below fails unless a worker has stored false.
    std::atomic<bool> workerIsMain{true};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            workerIsMain = MainThreadDispatcher::IsMainThread();
            for (int i = 0; i < 250; ++i) MainThreadDispatcher::Enqueue([&] { total.fetch_add(1); });
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_FALSE(workerIsMain.load());
    EXPECT_TRUE(MainThreadDispatcher::IsMainThread());
    EXPECT_EQ(total.load(), 0);  // nothing runs before the pump
    // All workers have been joined, so the queue holds the full 4 * 250 = 1000 actions.
    MainThreadDispatcher::Pump();
    EXPECT_EQ(total.load(), 1000);
}

TEST_F(MainThreadDispatcherTest, TimedActionWaitsForItsDueTime) {
    bool ran = false;
    // An hour is far longer than the test takes, so this action stays pending through both pumps.
    MainThreadDispatcher::EnqueueAfter(std::chrono::hours(1), [&] { ran = true; });
    MainThreadDispatcher::Pump();
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    // Queued after the hour-long action but due at once, so it must not wait behind the earlier
    // entry.
    MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(0), [&] { ran = true; });
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(ran);
}

}  // namespace
