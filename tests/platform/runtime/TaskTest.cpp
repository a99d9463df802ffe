/*
 * Checks when a task completes, where its awaiters resume and what becomes of its faults. Tests
 * complete tasks by hand through a completion source or run them off the main thread. A
 * continuation runs inline when the completion happens on the main thread and otherwise waits in
 * the dispatcher until Pump is called. The dispatcher is static state shared by the tests, so the
 * fixture marks the main thread and empties the queue before each one. A memory sink catches the
 * reports of faults that nobody looked at.
 */
#include "platform/runtime/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"

namespace {

using platform::MainThreadDispatcher;
using platform::Task;
using platform::TaskCompletionSource;

// The time the dispatcher's timed actions go by, moved by the test.
MainThreadDispatcher::Clock::time_point dispatchNow{};
// Passed to the dispatcher by address, so it cannot capture anything; the time it returns
// therefore sits in a variable at namespace scope.
MainThreadDispatcher::Clock::time_point DispatchNow() { return dispatchNow; }

class TaskTest : public ::testing::Test {
protected:
    // Inline resumption depends on the calling thread being known as the main one. Clearing keeps
    // continuations left by another test from running in this one's Pump.
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
    }
    void TearDown() override { MainThreadDispatcher::Clear(); }

    // Splits its log at the await, so the tests can tell whether the code after it has run. With
    // an input of 41 it logs "after await 41" and returns 42.
    Task<int> AddOne(Task<int> input) {
        log.push_back("before await");
        int value = co_await input;
        log.push_back("after await " + std::to_string(value));
        co_return value + 1;
    }

    std::vector<std::string> log;
    platform::MemoryLogSink sink;
    platform::ScopedLogSink scopedSink{sink, true};
};

TEST_F(TaskTest, CompletedAwaitNeverSuspends) {
    Task<int> task = AddOne(Task<int>::FromResult(41));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"before await", "after await 41"}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(TaskTest, RunsSynchronouslyToTheFirstIncompleteAwait) {
    TaskCompletionSource<int> source;
    Task<int> task = AddOne(source.GetTask());
    EXPECT_EQ(log, std::vector<std::string>{"before await"});
    EXPECT_FALSE(task.IsCompleted());
    // Asking too early throws; it does not block until the value is there.
    EXPECT_THROW(task.Result(), platform::InvalidOperationError);
    source.SetResult(1);  // on the main thread: the continuation runs inline
    EXPECT_EQ(log, (std::vector<std::string>{"before await", "after await 1"}));
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesThroughTheDispatcher) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto body = [&](Task<int> input) -> Task<void> {
        co_await input;
        resumedOn = std::this_thread::get_id();
    };
    Task<void> task = body(source.GetTask());
    std::thread worker([&] { source.SetResult(5); });
    // Joining first makes it certain that the result has been set, so the incomplete task below
    // proves that the continuation is waiting in the queue.
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    // Pump returns how many queued actions it ran: here the one continuation.
    EXPECT_EQ(MainThreadDispatcher::Pump(), 1u);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, FaultRethrowsAtTheAwait) {
    TaskCompletionSource<int> source;
    auto body = [&](Task<int> input) -> Task<std::string> {
        try {
            co_await input;
        } catch (const platform::FormatError& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return "not reached";
    };
    Task<std::string> task = body(source.GetTask());
    source.SetException(std::make_exception_ptr(platform::FormatError("bad input")));
    EXPECT_EQ(task.Result(), "caught bad input");
    EXPECT_TRUE(sink.Errors().empty());  // observed by the await
}

TEST_F(TaskTest, FaultPassesThroughUncaughtAwaits) {
    auto failing = []() -> Task<int> {
        throw platform::ArgumentError("deep failure");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself and not be stored in the returned task.
        co_return 0;
    };
    Task<int> outer = AddOne(failing());
    EXPECT_TRUE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), platform::ArgumentError);
    EXPECT_EQ(log, std::vector<std::string>{"before await"});
}

// Taking the result or the exception counts as having seen the fault, while asking IsFaulted does
// not. FireAndForget counts too, since it logs the fault under its own tag.
TEST_F(TaskTest, UnobservedFaultIsLoggedWhenTheLastReferenceGoes) {
    struct Case {
        const char* name;
        std::function<void(Task<int>&)> observe;
        bool logged;
    };
    const Case cases[] = {
        {"dropped", [](Task<int>&) {}, true},
        {"Result", [](Task<int>& t) { EXPECT_ANY_THROW(t.Result()); }, false},
        {"Exception", [](Task<int>& t) { EXPECT_NE(t.Exception(), nullptr); }, false},
        {"IsFaulted only", [](Task<int>& t) { EXPECT_TRUE(t.IsFaulted()); }, true},
        {"FireAndForget", [](Task<int>& t) { platform::FireAndForget(t, "Save"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        {
            // The block around this holds the last reference, so a report can appear no sooner
            // than its closing brace.
            auto task = Task<int>::FromException(std::make_exception_ptr(platform::InvalidOperationError("lost")));
            c.observe(task);
            EXPECT_FALSE(sink.Contains("[Task] unobserved"));  // not before the task is gone
        }
        EXPECT_EQ(sink.Contains("[Task] unobserved: lost", platform::LogLevel::Exception), c.logged);
    }
}

TEST_F(TaskTest, FireAndForgetLogsTheFaultWithItsTag) {
    TaskCompletionSource<void> source;
    platform::FireAndForget(source.GetTask(), "Cloud");
    EXPECT_TRUE(sink.Entries().empty());
    source.SetException(std::make_exception_ptr(platform::InvalidOperationError("upload failed")));
    EXPECT_TRUE(sink.Contains("[Cloud] upload failed", platform::LogLevel::Exception));
    EXPECT_FALSE(sink.Contains("unobserved"));

    sink.Clear();
    platform::FireAndForget(platform::CompletedTask(), "Cloud");  // success logs nothing
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(TaskTest, CompletionSourceCompletesOnce) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    // Once a result is set, the Try forms return false for a value and an exception alike, and the
    // first value stays.
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(platform::ArgumentError("late"))));
    try {
        source.SetResult(3);
        FAIL() << "expected InvalidOperationError";
    } catch (const platform::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "An attempt was made to transition a task to a final state when it had already completed.");
    }
    EXPECT_EQ(source.GetTask().Result(), 1);
    // The source is already complete here, yet the error is about the argument: the null exception
    // is refused first.
    EXPECT_THROW(source.SetException(nullptr), platform::ArgumentError);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResumeInOrder) {
    TaskCompletionSource<int> source;
    auto waiter = [&](std::string name) -> Task<void> {
        int value = co_await source.GetTask();
        log.push_back(name + std::to_string(value));
    };
    // Both coroutines run up to their await at once and register in this order, which is the order
    // in which SetResult resumes them.
    auto first = waiter("first ");
    auto second = waiter("second ");
    source.SetResult(9);
    EXPECT_EQ(log, (std::vector<std::string>{"first 9", "second 9"}));
}

TEST_F(TaskTest, WhenAllKeepsTheGivenOrder) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    auto all = platform::WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), Task<int>::FromResult(3)});
    // Completed in reverse on purpose: the results must follow the position in the list and not
    // the time of completion.
    b.SetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(platform::WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFault) {
    TaskCompletionSource<void> a;
    TaskCompletionSource<void> b;
    TaskCompletionSource<void> c;
    auto all = platform::WhenAll({a.GetTask(), b.GetTask(), c.GetTask()});
    b.SetException(std::make_exception_ptr(platform::ArgumentError("second")));
    // Faults later than b but stands earlier in the list, so its FormatError is the one rethrown.
    a.SetException(std::make_exception_ptr(platform::FormatError("first")));
    EXPECT_FALSE(all.IsCompleted());  // c still runs
    c.SetResult();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), platform::FormatError);
    // Letting go of the references is what would trigger an unobserved report. The fault of b,
    // which was never rethrown, must count as seen as well.
    all = {};
    a = {};
    b = {};
    EXPECT_FALSE(sink.Contains("unobserved"));
}

TEST_F(TaskTest, WhenAnyCompletesWithTheFirstToFinish) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    auto any = platform::WhenAny(std::vector<Task<int>>{slow.GetTask(), fast.GetTask()});
    EXPECT_FALSE(any.IsCompleted());
    fast.SetResult(2);
    ASSERT_TRUE(any.IsCompleted());
    // The result of WhenAny is the task that finished, so a second Result() is needed to reach its
    // value.
    EXPECT_EQ(any.Result().Result(), 2);
    slow.SetResult(1);  // later completions change nothing
    EXPECT_EQ(any.Result().Result(), 2);

    auto already = platform::WhenAny(std::vector<Task<void>>{platform::CompletedTask()});
    EXPECT_TRUE(already.IsCompleted());
    EXPECT_THROW(platform::WhenAny(std::vector<Task<void>>{}), platform::ArgumentError);
}

TEST_F(TaskTest, DelayCompletesThroughTheDispatcherAfterItsTime) {
    // A delay of zero or less is complete at once and needs no pump.
    EXPECT_TRUE(platform::Delay(0).IsCompleted());
    EXPECT_TRUE(platform::Delay(-5).IsCompleted());

    auto body = [&]() -> Task<void> {
        log.push_back("waiting");
        co_await platform::Delay(20);
        log.push_back("woke");
    };
    // Has to come before the body starts, as the delay counts from the clock's time when it is
    // created.
    MainThreadDispatcher::SetClock(&DispatchNow);
    auto task = body();
    EXPECT_FALSE(task.IsCompleted());  // only a pump can complete it
    dispatchNow += std::chrono::milliseconds(19);
    MainThreadDispatcher::Pump();
    EXPECT_FALSE(task.IsCompleted()) << "not before its time";
    // 19 + 1 ms makes exactly 20, so the delay is due on reaching its time and not just after it.
    dispatchNow += std::chrono::milliseconds(1);
    MainThreadDispatcher::Pump();
    // The clock is shared static state, so it is reset before the last checks. An ASSERT placed
    // above this line could return early and leave the test clock in place.
    MainThreadDispatcher::SetClock(nullptr);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "woke"}));
}

TEST_F(TaskTest, YieldResumesInTheNextPump) {
    auto body = [&]() -> Task<void> {
        log.push_back("before");
        co_await platform::Yield();
        log.push_back("after");
    };
    auto task = body();
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.size(), 2u);
}

// A wait dropped unrun (the dispatcher cleared as an engine goes) destroys
// the frame that waited and every frame awaiting it, each without resuming:
// their locals are released and nothing is left behind.
TEST_F(TaskTest, ADroppedWakeUpDestroysTheWaitingFramesWithoutResumingThem) {
    // Writes to the log on destruction, so the order of the entries shows the order in which the
    // frames go.
    struct Noted {
        std::vector<std::string>* log;
        const char* name;
        ~Noted() { log->push_back(std::string("released ") + name); }
    };
    auto inner = [this]() -> Task<void> {
        Noted held{&log, "inner"};
        co_await platform::Yield();
        log.push_back("inner resumed");
    };
    auto outer = [this, &inner]() -> Task<int> {
        Noted held{&log, "outer"};
        co_await inner();
        log.push_back("outer resumed");
        co_return 1;
    };
    // Declared outside the block, as the callback registered below refers to it.
    std::vector<std::string> heard;
    {
        Task<int> task = outer();
        // Would report a completion, so the empty list at the end shows that dropping the frames
        // does not pass for finishing.
        task.SharedState()->OnCompleted([&heard] { heard.push_back("completed"); });
        EXPECT_TRUE(log.empty());
        // The queue holds the wake-up of inner's Yield. Dropping it destroys the inner frame and
        // then the outer one that awaits it.
        MainThreadDispatcher::Clear();
        EXPECT_EQ(log, (std::vector<std::string>{"released inner", "released outer"}));
        EXPECT_FALSE(task.IsCompleted()) << "it never finished";
    }
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.size(), 2u) << "nothing resumed later";
}

// A frame that awaits an already finished task goes on at once and is not
// taken down by the wake-up it did not need.
TEST_F(TaskTest, AnAwaitOfAFinishedTaskKeepsTheFrame) {
    TaskCompletionSource<int> source;
    source.SetResult(4);
    // The await binds tighter than the addition, so this adds 1 to the result 4.
    auto body = [&]() -> Task<int> { co_return co_await source.GetTask() + 1; };
    Task<int> task = body();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, RoutineWaitsForATask) {
    // Time stays at zero and just the frame number moves, which is enough because the wait on a
    // task does not depend on time.
    struct Clock : platform::RoutineClock {
        double ScaledTime() const override { return 0; }
        double RealTime() const override { return 0; }
        std::int64_t FrameCount() const override { return frame; }
        std::int64_t frame = 0;
    } clock;
    platform::FrameScheduler scheduler(clock);
    TaskCompletionSource<int> source;
    auto routine = [&]() -> platform::Routine {
        Task<int> task = source.GetTask();
        co_await task;
        log.push_back("task done " + std::to_string(task.Result()));
    };
    scheduler.Start(routine(), nullptr);
    // Runs a full phase while the task is still open, to show that the routine goes on waiting.
    ++clock.frame;
    scheduler.RunRoutinePhase();
    EXPECT_TRUE(log.empty());
    source.SetResult(4);
    ++clock.frame;
    // The routine goes on in a routine phase of the scheduler, so one more is run after the result
    // is set.
    scheduler.RunRoutinePhase();
    EXPECT_EQ(log, std::vector<std::string>{"task done 4"});
}

TEST_F(TaskTest, MoveOnlyResultsPassThrough) {
    // A unique_ptr cannot be copied, so this compiles only if the result is moved all the way from
    // co_return to the awaiter.
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(5); };
    auto body = [&]() -> Task<int> {
        std::unique_ptr<int> value = co_await make();
        co_return *value + 1;
    };
    EXPECT_EQ(body().Result(), 6);
}

TEST_F(TaskTest, BackgroundWorkResumesTheAwaiterOnTheMainThread) {
    std::thread::id workedOn;
    std::thread::id resumedOn;
    auto body = [&]() -> Task<int> {
        int value = co_await platform::RunInBackground([&] {
            workedOn = std::this_thread::get_id();
            return 20;
        });
        resumedOn = std::this_thread::get_id();
        co_return value + 1;
    };
    auto task = body();
    // Pumping is needed because the awaiter's continuation is queued for this thread. The loop
    // gives up after about 1000 * 2 ms, so work that never ends fails the test and does not hang
    // it.
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        MainThreadDispatcher::Pump();
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 21);
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());

    auto failing = platform::RunInBackground([]() -> int { throw platform::FormatError("bad work"); });
    // No pump here: the task is completed by the worker itself, and there is no awaiter to bring
    // back to this thread.
    for (int i = 0; i < 1000 && !failing.IsCompleted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_THROW(failing.Result(), platform::FormatError);
}

TEST_F(TaskTest, CanceledTaskIsNotReportedUnobserved) {
    TaskCompletionSource<int> source;
    {
        auto task = source.GetTask();
        source.TrySetCanceled();
        EXPECT_TRUE(task.IsCanceled());
        // A canceled task also answers true to IsFaulted, so its exemption from the unobserved
        // report has to be a case of its own.
        EXPECT_TRUE(task.IsFaulted());
    }
    // The source still holds the task after the block ends. Replacing it drops that reference, the
    // moment at which a report would appear.
    source = {};
    EXPECT_FALSE(sink.Contains("unobserved"));
}

TEST_F(TaskTest, EmptyTaskRefusesUse) {
    // A default-made task has no state behind it. Valid() may be asked, whereas IsCompleted()
    // throws.
    Task<int> none;
    EXPECT_FALSE(none.Valid());
    EXPECT_THROW(none.IsCompleted(), platform::NullReferenceError);
}

}  // namespace
