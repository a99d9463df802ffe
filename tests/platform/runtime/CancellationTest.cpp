/*
 * Checks cancellation from the source, through its tokens, to registered callbacks, timed
 * cancellation and awaited delays. Cancel runs callbacks and resumes a cancelled await before it
 * returns, while CancelAfter acts only inside a dispatcher pump. The fixture makes the test thread
 * the main thread, empties the dispatcher around each test and captures the log, so failures
 * reported only there can be asserted.
 */
#include "platform/runtime/Cancellation.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"

namespace {

using namespace platform;

class CancellationTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
    }
    void TearDown() override { MainThreadDispatcher::Clear(); }
    // Declared before the scoped sink that refers to it, so it is destroyed after it.
    MemoryLogSink sink;
    ScopedLogSink scopedSink{sink, true};
};

TEST_F(CancellationTest, CancelRunsCallbacksOnceInOrder) {
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<int> ran;
    token.Register([&] { ran.push_back(1); });
    auto removed = token.Register([&] { ran.push_back(2); });
    // The exception goes to the log instead of out of Cancel, and the callback after it still
    // runs: 4 is recorded.
    token.Register([] { throw InvalidOperationError("callback failed"); });
    token.Register([&] { ran.push_back(4); });
    removed.Unregister();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    // The second call adds nothing to the list, so callbacks run once.
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_TRUE(sink.Contains("callback failed", LogLevel::Exception));
    EXPECT_TRUE(token.IsCancellationRequested());
    try {
        token.ThrowIfCancellationRequested();
        FAIL();
    } catch (const OperationCanceledError& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
    // Registering after the fact runs at once.
    token.Register([&] { ran.push_back(5); });
    EXPECT_EQ(ran.back(), 5);
}

TEST_F(CancellationTest, NoneIsNeverCancelled) {
    auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    // Registering on this token still returns something that can be unregistered, so callers need
    // no special case.
    none.Register([&] { ran = true; }).Unregister();
    EXPECT_FALSE(ran);
}

// The time the dispatcher's timed actions go by, moved by the test.
MainThreadDispatcher::Clock::time_point dispatchNow{};
MainThreadDispatcher::Clock::time_point DispatchNow() { return dispatchNow; }

TEST_F(CancellationTest, CancelAfterFiresInALaterPump) {
    // Replaced before CancelAfter so that the deadline and the pumps read the same clock. With a 2
    // ms delay, the pump at 1 ms does nothing and the one at 2 ms cancels.
    MainThreadDispatcher::SetClock(&DispatchNow);
    CancellationTokenSource source;
    source.CancelAfter(2);
    EXPECT_FALSE(source.IsCancellationRequested());  // never before a pump
    dispatchNow += std::chrono::milliseconds(1);
    MainThreadDispatcher::Pump();
    EXPECT_FALSE(source.IsCancellationRequested()) << "not before its time";
    dispatchNow += std::chrono::milliseconds(1);
    EXPECT_FALSE(source.IsCancellationRequested()) << "only a pump cancels";
    MainThreadDispatcher::Pump();
    // Restored before the last check, so later tests do not run on the frozen time.
    MainThreadDispatcher::SetClock(nullptr);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelledDelayRethrowsAtTheAwaitAndIsNotUnobserved) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // The coroutine reads its captures through this closure, which therefore has to stay alive
    // until the task ends.
    auto body = [&]() -> Task<void> {
        try {
            co_await Delay(60'000, source.Token());
            log.push_back("slept");
        } catch (const OperationCanceledError&) {
            log.push_back("cancelled");
        }
    };
    auto task = body();
    EXPECT_TRUE(log.empty());
    // Resumes the body inside this call: the 60 second delay ends at once and its exception is
    // caught at the await.
    source.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"cancelled"});
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    {
        // The inner scope destroys the task without an await, so the log check below sees whatever
        // its destructor reports.
        auto dropped = Delay(10, source.Token());  // already cancelled
        EXPECT_TRUE(dropped.IsCanceled());
    }
    EXPECT_FALSE(sink.Contains("unobserved"));
}

}  // namespace
