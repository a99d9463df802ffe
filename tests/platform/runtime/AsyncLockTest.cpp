/*
 * Drives the lock through coroutines whose progress the test controls by completing tasks by hand.
 * The fixture logs when a holder enters and leaves, and completing the task it waits on resumes it
 * inline, so the log can be compared right after SetResult without pumping the dispatcher. The
 * other tests check that a guard gives the lock back on a throw, on an explicit release and when
 * an unread task is dropped.
 */
#include "platform/runtime/AsyncLock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/MainThreadDispatcher.h"

namespace {

using namespace platform;

class AsyncLockTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::SetMainThread(); }

    // Takes the lock, then holds it until `release` completes.
    Task<void> Critical(std::string name, Task<void> release) {
        // The guard lives in the coroutine frame, so the lock stays held across the second await
        // and passes on only after "out" is logged.
        auto guard = co_await lock.Lock();
        log.push_back(name + " in");
        co_await release;
        log.push_back(name + " out");
    }

    AsyncLock lock;
    std::vector<std::string> log;
};

TEST_F(AsyncLockTest, OneHolderAtATimeInArrivalOrder) {
    TaskCompletionSource<void> releaseA;
    TaskCompletionSource<void> releaseB;
    auto a = Critical("a", releaseA.GetTask());
    auto b = Critical("b", releaseB.GetTask());
    auto c = Critical("c", CompletedTask());
    EXPECT_EQ(log, std::vector<std::string>{"a in"});  // free lock: taken at once
    EXPECT_EQ(lock.WaitingCount(), 2u);
    releaseA.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in"}));
    // One call finishes both b and c, because c's release task is already complete and c never
    // suspends once it has the lock.
    releaseB.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

TEST_F(AsyncLockTest, GuardReleasesWhenTheHolderThrows) {
    // The closure holds the captures, so it must outlive the coroutine; keep it a named local.
    auto failing = [&]() -> Task<void> {
        auto guard = co_await lock.Lock();
        throw InvalidOperationError("inside the lock");
    };
    auto task = failing();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_NE(task.Exception(), nullptr);
    EXPECT_FALSE(lock.IsLocked());
}

TEST_F(AsyncLockTest, UnawaitedLockTaskReleasesWhenDropped) {
    auto holder = lock.Lock();
    auto waiter = lock.Lock();
    EXPECT_TRUE(holder.IsCompleted());
    EXPECT_FALSE(waiter.IsCompleted());
    holder = {};  // the guard inside the dropped task releases: the waiter gets it
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_TRUE(lock.IsLocked());
    {
        // The guard moves out of the task here. After Release it no longer holds the lock, so
        // leaving the scope has nothing left to give back.
        auto guard = waiter.Result();
        EXPECT_TRUE(guard.Holds());
        guard.Release();
        EXPECT_FALSE(guard.Holds());
        EXPECT_FALSE(lock.IsLocked());
    }
    EXPECT_FALSE(lock.IsLocked());
}

}  // namespace
