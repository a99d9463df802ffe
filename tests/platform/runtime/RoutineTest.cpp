/*
 * Steps a hand-moved clock through the phases of a frame and checks in which frame and phase each
 * suspended coroutine goes on. The driver sets a phase letter before it calls the scheduler, and
 * the test coroutines append lines stamped with frame and letter to a shared log, which is then
 * compared with the expected sequence. Start runs a routine up to its first wait, so the first
 * line of a routine carries the place of the Start call. The two lifetime tests at the end leave
 * the fixture out and watch when coroutine frames are destroyed, using flags and a reference
 * count.
 */
#include "platform/runtime/FrameScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace {

using platform::FrameScheduler;
using platform::Routine;
using platform::RoutineHandle;
namespace detail = platform::detail;

// Time stands still unless a test writes these fields, so the frame in which a wait falls due can
// be worked out exactly.
struct ManualClock : platform::RoutineClock {
    double ScaledTime() const override { return scaled; }
    double RealTime() const override { return real; }
    std::int64_t FrameCount() const override { return frame; }
    double scaled = 0;
    double real = 0;
    std::int64_t frame = 0;
};

// Drives the scheduler the way the engine's frame does: the clock advances,
// then fixed step (F), updates (U), routines (R), end of frame (E).
class FrameDriver {
public:
    // The clock moves before the first phase, so a routine started from the update callback of the
    // first step already sees frame 1. Each letter is set before its scheduler call, because
    // routines resumed inside that call read it through Where().
    void Step(std::function<void()> update = {}) {
        ++clock.frame;
        clock.real += delta;
        // Real time moves by the full delta whatever the scale is. With timeScale 0 this adds
        // nothing, which is how the frozen-time test tells the two clocks apart.
        clock.scaled += delta * timeScale;
        phase = "F";
        scheduler.RunFixedPhase();
        phase = "U";
        if (update) update();
        phase = "R";
        scheduler.RunRoutinePhase();
        phase = "E";
        scheduler.RunEndOfFramePhase();
        phase = "-";
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Gives "2R" during the routine phase of frame 2, and "0-" before the first step.
    std::string Where() const { return std::to_string(clock.frame) + phase; }

    ManualClock clock;
    // Must stay below the clock: members are built in order, and the scheduler is constructed from
    // it and destroyed before it.
    FrameScheduler scheduler{clock};
    std::string phase = "-";
    // A quarter is exact in binary, so sums of frames have no rounding error: two frames are
    // exactly 0.5 s.
    double delta = 0.25;
    double timeScale = 1;
};

class RoutineTest : public ::testing::Test {
protected:
    // The wait is taken by value so that it lives in the coroutine frame. A run that finishes
    // leaves exactly two log lines, and one that is stopped or fails at the wait leaves one.
    Routine AwaitOnce(detail::RoutineWait wait) {
        log.push_back("run " + driver.Where());
        co_await std::move(wait);
        log.push_back("resumed " + driver.Where());
    }

    // Logs one line per round and then a "done" line one frame after the last round. Ticker("a",
    // 1) started before any step gives "a 0-" and then "a done 1R".
    Routine Ticker(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back(name + " " + driver.Where());
            co_await platform::NextFrame();
        }
        log.push_back(name + " done " + driver.Where());
    }

    // Sets a flag when the frame is destroyed, whether or not the body finished.
    struct FrameGuard {
        // Points at a flag in the test, because the flag has to be read after the coroutine frame
        // holding this guard is gone.
        bool* destroyed;
        ~FrameGuard() { *destroyed = true; }
    };

    // The two flags tell the ways of ending apart: destroying the suspended frame runs the guard's
    // destructor but never reaches the last line.
    Routine Guarded(bool* destroyed, bool* resumed) {
        FrameGuard guard{destroyed};
        co_await platform::NextFrame();
        *resumed = true;
    }

    // Declared first and so destroyed last, after the log and the sink. Routines still suspended
    // when a test ends are released at that point, so their locals must not write to the log when
    // they are destroyed.
    FrameDriver driver;
    std::vector<std::string> log;
    platform::MemoryLogSink sink;
    platform::ScopedLogSink scopedSink{sink, true};
    // Stands for an owning object. The tests pass its address as the key and never use its value.
    int owner = 0;
};

TEST_F(RoutineTest, EachWaitResumesInItsFrameAndPhase) {
    struct Case {
        const char* name;
        // A factory rather than a finished wait, since the conditions need the frame number at the
        // moment the case starts.
        std::function<detail::RoutineWait(const FrameDriver&)> wait;
        const char* resumedAt;  // frame number and phase
    };
    // Every case is started during the updates of frame 1, with 0.25 s frames.
    const Case cases[] = {
        {"NextFrame", [](const FrameDriver&) { return platform::NextFrame(); }, "2R"},
        {"WaitFrames(1)", [](const FrameDriver&) { return platform::WaitFrames(1); }, "2R"},
        {"WaitFrames(3)", [](const FrameDriver&) { return platform::WaitFrames(3); }, "4R"},
        {"WaitSeconds(0.5)", [](const FrameDriver&) { return platform::WaitSeconds(0.5f); }, "3R"},
        {"WaitSeconds(0)", [](const FrameDriver&) { return platform::WaitSeconds(0); }, "2R"},
        {"WaitRealtime(0.75)", [](const FrameDriver&) { return platform::WaitRealtime(0.75f); }, "4R"},
        {"WaitUntil(two frames on)",
         [](const FrameDriver& d) {
             // The target frame is fixed when the wait is built. Started in frame 1, it is 3, so
             // the condition is false in 2R and true in 3R.
             return platform::WaitUntil([&d, at = d.clock.frame + 2] { return d.clock.frame >= at; });
         },
         "3R"},
        {"WaitUntil(already true)", [](const FrameDriver&) { return platform::WaitUntil([] { return true; }); }, "2R"},
        {"WaitWhile(under three frames on)",
         [](const FrameDriver& d) {
             // Started in frame 1, the limit is 4: the condition holds in frames 2 and 3 and ends
             // the wait in frame 4.
             return platform::WaitWhile([&d, at = d.clock.frame + 3] { return d.clock.frame < at; });
         },
         "4R"},
        {"EndOfFrame", [](const FrameDriver&) { return platform::EndOfFrame(); }, "1E"},
        {"WaitFixedUpdate", [](const FrameDriver&) { return platform::WaitFixedUpdate(); }, "2F"},
    };
    // The cases share one driver, and each uses five frames, so they start in frames 1, 6, 11 and
    // so on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Starting inside the update callback puts the start after phase F and before R and E of
        // the same frame. That is why EndOfFrame can still be met in frame 1, while
        // WaitFixedUpdate has to wait for frame 2.
        driver.Step([&] { driver.scheduler.Start(AwaitOnce(c.wait(driver)), &owner); });
        const auto firstFrame = driver.clock.frame;
        // The latest expected frame is 4, so four more steps cover each case and leave one frame
        // to spare.
        driver.Steps(4);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "run " + std::to_string(firstFrame) + "U");  // ran synchronously inside Start
        // Rebase the expected frame on the frame the case started in.
        const std::string expected = c.resumedAt;
        // Strips the phase letter and shifts the number. For the third case firstFrame is 11, so
        // "4R" becomes 11 - 1 + 4 = 14 and the line must read "resumed 14R".
        const auto expectedFrame = firstFrame - 1 + std::stoll(expected.substr(0, expected.size() - 1));
        EXPECT_EQ(log[1], "resumed " + std::to_string(expectedFrame) + expected.back());
        EXPECT_EQ(driver.scheduler.ActiveCount(), 0u);
    }
}

TEST_F(RoutineTest, NothingResumesInsideTheCallThatStartedIt) {
    // Started before any frame, between frames and inside phase R itself.
    driver.scheduler.Start(Ticker("a", 1), &owner);
    driver.Step([&] { driver.scheduler.Start(Ticker("b", 1), &owner); });
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // The closure therefore has to be a named local that lives as long as the routine may run.
    auto starter = [&]() -> Routine {
        co_await platform::NextFrame();
        log.push_back("starter " + driver.Where());
        // Both are started while phase R of frame 2 is under way. Neither may go on in that same
        // pass, not even the one whose condition is already true, so their second lines belong to
        // 3R.
        driver.scheduler.Start(Ticker("c", 1), &owner);
        driver.scheduler.Start(AwaitOnce(platform::WaitUntil([] { return true; })), &owner);
    };
    driver.scheduler.Start(starter(), &owner);
    driver.Steps(3);
    const std::vector<std::string> expected = {
        "a 0-", "b 1U", "a done 1R", "b done 2R", "starter 2R", "c 2R", "run 2R", "c done 3R", "resumed 3R",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, ResumesAfterEveryUpdateOfTheFrame) {
    auto updates = [&] {
        log.push_back("update A " + driver.Where());
        log.push_back("update B " + driver.Where());
    };
    driver.Step([&] { driver.scheduler.Start(Ticker("t", 1), &owner); });
    // Drops "t 1U", the line written by Start, so that the comparison covers frame 2 alone.
    log.clear();
    driver.Step(updates);
    EXPECT_EQ(log, (std::vector<std::string>{"update A 2U", "update B 2U", "t done 2R"}));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    driver.scheduler.Start(Ticker("x", 2), &owner);
    driver.scheduler.Start(Ticker("y", 2), &owner);
    driver.scheduler.Start(Ticker("z", 1), &owner);
    // The routine z ends in the first step while x and y wait again. The order of those two must
    // survive its removal.
    driver.Steps(2);
    const std::vector<std::string> expected = {"x 0-", "y 0-",      "z 0-",      "x 1R",
                                               "y 1R", "z done 1R", "x done 2R", "y done 2R"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
    struct Case {
        const char* name;
        std::function<detail::RoutineWait()> wait;
    };
    const Case cases[] = {
        {"NextFrame", [] { return platform::NextFrame(); }},
        {"WaitSeconds", [] { return platform::WaitSeconds(0.1f); }},
        {"WaitUntil", [] { return platform::WaitUntil([] { return true; }); }},
        {"EndOfFrame", [] { return platform::EndOfFrame(); }},
        {"WaitFixedUpdate", [] { return platform::WaitFixedUpdate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Start has already written the "run" line when it returns, so the count of 1 checked
        // below means that nothing followed it.
        RoutineHandle handle = driver.scheduler.Start(AwaitOnce(c.wait()), &owner);
        EXPECT_TRUE(handle.IsRunning());
        driver.scheduler.Stop(handle);
        EXPECT_FALSE(handle.IsRunning());
        // Three frames are enough for each of these waits to fall due if it were still armed: 0.1
        // s is less than one frame of 0.25 s.
        driver.Steps(3);
        EXPECT_EQ(log.size(), 1u);
        EXPECT_EQ(driver.scheduler.ActiveCount(), 0u);
        driver.scheduler.Stop(handle);  // stopping twice is harmless
    }
    driver.scheduler.Stop(RoutineHandle());  // and so is stopping none
}

TEST_F(RoutineTest, StopDestroysTheFrameAtOnce) {
    bool destroyed = false;
    bool resumed = false;
    auto handle = driver.scheduler.Start(Guarded(&destroyed, &resumed), &owner);
    EXPECT_FALSE(destroyed);
    driver.scheduler.Stop(handle);
    // Checked before any further step: the frame must go inside Stop itself and not at the next
    // phase.
    EXPECT_TRUE(destroyed);
    driver.Steps(2);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatOwnersRoutines) {
    int other = 0;
    driver.scheduler.Start(Ticker("mine", 3), &owner);
    driver.scheduler.Start(Ticker("theirs", 3), &other);
    driver.scheduler.Start(Ticker("mine too", 3), &owner);
    // Counts by owner address. The routine started with the address of the other variable is left
    // out here but appears in the total below.
    EXPECT_EQ(driver.scheduler.ActiveCount(&owner), 2u);
    driver.scheduler.StopAll(&owner);
    log.clear();
    driver.Steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"theirs 1R"});
    EXPECT_EQ(driver.scheduler.ActiveCount(), 1u);
}

// A running coroutine cannot have its frame destroyed under it, so a Stop from inside takes effect
// at the following await. The code between the two still runs, which is why "after stop" is
// logged.
TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextAwait) {
    RoutineHandle self;
    auto body = [&]() -> Routine {
        // This first wait is needed: the handle is assigned after Start returns, so without it the
        // body would stop an empty handle.
        co_await platform::NextFrame();
        driver.scheduler.Stop(self);
        log.push_back("after stop");
        co_await platform::NextFrame();
        log.push_back("never");
    };
    self = driver.scheduler.Start(body(), &owner);
    driver.Steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, StoppingAnotherRoutineDuringThePhaseSkipsIt) {
    RoutineHandle victim;
    auto killer = [&]() -> Routine {
        co_await platform::NextFrame();
        driver.scheduler.Stop(victim);
    };
    // Started first so that it also resumes first in 1R. The victim is due in that same phase and
    // must be passed over, leaving just the line it wrote during Start.
    driver.scheduler.Start(killer(), &owner);
    victim = driver.scheduler.Start(Ticker("victim", 3), &owner);
    driver.Steps(2);
    EXPECT_EQ(log, std::vector<std::string>{"victim 0-"});
}

TEST_F(RoutineTest, WaitSecondsNeverFiresWhileTimeIsFrozen) {
    // The name and the wait are parameters, not captures, so each routine keeps its own copy in
    // its frame although the three share one closure.
    auto named = [&](std::string name, detail::RoutineWait wait) -> Routine {
        co_await std::move(wait);
        log.push_back(name + " " + driver.Where());
    };
    driver.timeScale = 0;
    driver.scheduler.Start(named("half second", platform::WaitSeconds(0.5f)), &owner);
    driver.scheduler.Start(named("tiny", platform::WaitSeconds(1e-7f)), &owner);  // below the rounding allowance
    driver.scheduler.Start(named("real", platform::WaitRealtime(0.5f)), &owner);
    // Passes 50 s of real time and no scaled time.
    driver.Steps(200);
    EXPECT_EQ(log, std::vector<std::string>{"real 2R"});  // only real time moved

    driver.timeScale = 1;
    // Scaled time now moves by 0.25 s a frame: the tiny wait is met in frame 201 at 0.25 s and the
    // other in frame 202 at exactly 0.5 s.
    driver.Steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"real 2R", "tiny 201R", "half second 202R"}));
}

TEST_F(RoutineTest, WaitSecondsCountsScaledTimeAtHalfSpeed) {
    // Each frame now adds 0.25 * 0.5 = 0.125 s of scaled time, so half a second takes four frames.
    driver.timeScale = 0.5;
    driver.scheduler.Start(AwaitOnce(platform::WaitSeconds(0.5f)), &owner);
    driver.Steps(5);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "resumed 4R");
}

TEST_F(RoutineTest, WaitOfManySmallStepsDoesNotSlipAFrame) {
    // One thirtieth has no exact binary form, so thirty additions may end slightly beside 1.0. The
    // wait must still end in frame 30.
    driver.delta = 1.0 / 30.0;
    driver.scheduler.Start(AwaitOnce(platform::WaitSeconds(1.0f)), &owner);
    // One step more than needed, so that a late resume would show up as "resumed 31R" and not as a
    // missing line.
    driver.Steps(31);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "resumed 30R");
}

// Control passes between outer and inner without a frame of delay: the end of inner(2) and the
// line after its await both fall in 2R. The second inner call adds no frame, so the last NextFrame
// ends in 3R.
TEST_F(RoutineTest, NestedRoutinesRunInlineAndShareTheCallersWaits) {
    auto inner = [&](int frames) -> Routine {
        log.push_back("inner begins " + driver.Where());
        co_await platform::WaitFrames(frames);
        log.push_back("inner ends " + driver.Where());
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer begins " + driver.Where());
        co_await inner(2);
        log.push_back("outer after first " + driver.Where());
        co_await inner(0);  // finishes without waiting: no frame passes
        log.push_back("outer after second " + driver.Where());
        co_await platform::NextFrame();
        log.push_back("outer ends " + driver.Where());
    };
    auto handle = driver.scheduler.Start(outer(), &owner);
    // The nested routine has begun by now but is not counted as a routine of its own.
    EXPECT_EQ(driver.scheduler.ActiveCount(), 1u);
    driver.Steps(4);
    const std::vector<std::string> expected = {
        "outer begins 0-", "inner begins 0-", "inner ends 2R",         "outer after first 2R",
        "inner begins 2R", "inner ends 2R",   "outer after second 2R", "outer ends 3R",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    bool destroyed = false;
    bool resumed = false;
    auto outer = [&]() -> Routine {
        // The nested routine is a temporary inside the outer frame, so stopping the outer one has
        // to release it too. Its guard flag shows that this happens during Stop.
        co_await Guarded(&destroyed, &resumed);
        log.push_back("outer resumed");
    };
    auto handle = driver.scheduler.Start(outer(), &owner);
    driver.scheduler.Stop(handle);
    EXPECT_TRUE(destroyed);
    driver.Steps(2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, NestedExceptionRethrowsAtTheAwait) {
    auto failing = [&]() -> Routine {
        co_await platform::NextFrame();
        throw platform::InvalidOperationError("inner failed");
    };
    auto outer = [&]() -> Routine {
        try {
            // The failure comes up here in 1R, the same phase in which the nested routine threw
            // it. As it is caught, the outer routine carries on and the sink must hold no error.
            co_await failing();
        } catch (const platform::InvalidOperationError& e) {
            log.push_back(std::string("caught ") + e.what() + " " + driver.Where());
        }
        co_await platform::NextFrame();
        log.push_back("outer goes on " + driver.Where());
    };
    driver.scheduler.Start(outer(), &owner);
    driver.Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"caught inner failed 1R", "outer goes on 2R"}));
    EXPECT_TRUE(sink.Errors().empty());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    auto failing = [&]() -> Routine {
        co_await platform::NextFrame();
        throw platform::ArgumentError("bad routine");
    };
    bool destroyed = false;
    auto guarded = [&]() -> Routine {
        FrameGuard guard{&destroyed};
        // Nothing catches the nested exception here, so it unwinds this body as well. That
        // releases the guard and ends the started routine.
        co_await failing();
        log.push_back("never");
    };
    auto handle = driver.scheduler.Start(guarded(), &owner);
    // Comes after the failing routine in start order. Its line in 1R shows that the failure did
    // not cut the phase short.
    driver.scheduler.Start(Ticker("other", 2), &owner);
    driver.Steps(3);
    EXPECT_TRUE(sink.Contains("bad routine", platform::LogLevel::Exception));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"other 0-", "other 1R", "other done 2R"}));
}

TEST_F(RoutineTest, ExceptionBeforeTheFirstAwaitIsLoggedByStart) {
    auto failing = []() -> Routine {
        throw platform::ArgumentError("failed at once");
        // Never reached, but the keyword makes this lambda a coroutine, so that the throw happens
        // inside the routine body and not in a plain function call.
        co_return;
    };
    RoutineHandle handle;
    EXPECT_NO_THROW(handle = driver.scheduler.Start(failing(), &owner));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(sink.Contains("failed at once", platform::LogLevel::Exception));
}

TEST_F(RoutineTest, FailingConditionEndsItsRoutine) {
    driver.scheduler.Start(
        AwaitOnce(platform::WaitUntil([]() -> bool { throw platform::FormatError("bad condition"); })), &owner);
    driver.Steps(2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(sink.Contains("bad condition", platform::LogLevel::Exception));
    EXPECT_EQ(driver.scheduler.ActiveCount(), 0u);
}

TEST_F(RoutineTest, RestartIsRefused) {
    Routine routine = Ticker("once", 1);
    driver.scheduler.Start(routine, &owner);  // a copy shares the frame
    try {
        driver.scheduler.Start(routine, &owner);
        FAIL() << "expected NotSupportedError";
    } catch (const platform::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Routine cannot be restarted");
    }
    driver.Steps(2);  // finished routines cannot be restarted either
    EXPECT_THROW(driver.scheduler.Start(routine, &owner), platform::NotSupportedError);
    // The refused starts ran nothing: the body left its two lines once.
    EXPECT_EQ(log, (std::vector<std::string>{"once 0-", "once done 1R"}));
    // An empty Routine has no frame to run and is refused with a different error than a second
    // start.
    EXPECT_THROW(driver.scheduler.Start(Routine(), &owner), platform::ArgumentError);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineIsRefusedInsideTheCaller) {
    Routine shared = Ticker("shared", 1);
    driver.scheduler.Start(shared, &owner);
    auto outer = [&]() -> Routine {
        try {
            // The refusal is thrown at the await and not out of Start, so the routine's own
            // handler catches it. This happens before any step, as the outer body runs inside
            // Start.
            co_await shared;
        } catch (const platform::NotSupportedError& e) {
            log.push_back(e.what());
        }
    };
    driver.scheduler.Start(outer(), &owner);
    EXPECT_EQ(log, (std::vector<std::string>{"shared 0-", "Routine cannot be restarted"}));
}

// Has no base class: a const IsDone() that returns bool is what makes it usable in an await.
struct Operation {
    bool done = false;
    bool IsDone() const { return done; }
};

TEST_F(RoutineTest, AwaitsAnythingThatReportsDone) {
    Operation direct;
    auto shared = std::make_shared<Operation>();
    auto body = [&]() -> Routine {
        // The flag is changed from outside after the wait has begun and the change is noticed, so
        // the object is watched in place and must outlive the wait.
        co_await direct;
        log.push_back("direct " + driver.Where());
        co_await platform::WaitFor(shared);
        log.push_back("shared " + driver.Where());
    };
    driver.scheduler.Start(body(), &owner);
    driver.Steps(2);
    EXPECT_TRUE(log.empty());
    direct.done = true;
    shared->done = true;  // already done: still first checked in the next frame
    driver.Steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"direct 3R"});
    // The second wait was armed during 3R, so although its object was done by then it ends one
    // frame later.
    driver.Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"direct 3R", "shared 4R"}));
}

// A wait armed during its own phase is not met by that phase. The second EndOfFrame, armed in 1E,
// ends in 2E; the first fixed wait, armed in 2E, ends in 3F, and the next one in 4F.
TEST_F(RoutineTest, EndOfFrameArmedInPhaseEWaitsForTheNextFrame) {
    auto body = [&]() -> Routine {
        co_await platform::EndOfFrame();
        log.push_back("first " + driver.Where());
        co_await platform::EndOfFrame();
        log.push_back("second " + driver.Where());
        co_await platform::WaitFixedUpdate();
        log.push_back("fixed " + driver.Where());
        co_await platform::WaitFixedUpdate();
        log.push_back("fixed again " + driver.Where());
    };
    driver.Step([&] { driver.scheduler.Start(body(), &owner); });
    driver.Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1E", "second 2E", "fixed 3F", "fixed again 4F"}));
}

TEST(FrameSchedulerLifetimeTest, DestroyingTheSchedulerDestroysSuspendedFramesWithoutResuming) {
    ManualClock clock;
    bool destroyed[3] = {};
    bool resumed = false;
    auto body = [&](bool* flag, detail::RoutineWait wait) -> Routine {
        // Local to the coroutine frame, so its flag is set when the frame is destroyed.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{flag};
        co_await std::move(wait);
        resumed = true;
    };
    // Declared outside the block so that it outlives the scheduler and can be asked about its
    // state afterwards.
    Routine kept;
    {
        FrameScheduler scheduler(clock);
        scheduler.Start(body(&destroyed[0], platform::NextFrame()), nullptr);
        scheduler.Start(body(&destroyed[1], platform::EndOfFrame()), nullptr);
        kept = body(&destroyed[2], platform::WaitSeconds(1));
        scheduler.Start(kept, nullptr);  // a copy held outside does not keep it alive
        EXPECT_FALSE(destroyed[0] || destroyed[1] || destroyed[2]);
    }
    EXPECT_TRUE(destroyed[0] && destroyed[1] && destroyed[2]);
    EXPECT_FALSE(resumed);
    // Done() also holds for a routine whose frame was destroyed before its body finished.
    EXPECT_TRUE(kept.Done());
}

TEST(FrameSchedulerLifetimeTest, FramesAreFreedWithTheirLastOwner) {
    // The frame holds a copy of its argument: the count shows when it is freed.
    auto token = std::make_shared<int>(0);
    auto body = [](std::shared_ptr<int> held) -> Routine {
        co_await platform::NextFrame();
        ++*held;
    };
    {
        Routine routine = body(token);
        Routine copy = routine;
        // One count is the test's own and one is the argument stored in the frame. The second
        // Routine adds none, because copies share a single frame.
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);  // never started: freed with the last copy

    ManualClock clock;
    FrameScheduler scheduler(clock);
    Routine kept = body(token);
    scheduler.Start(kept, nullptr);
    // The frame number has to move on before the phase is run by hand, since NextFrame does not
    // end in the frame where it was armed.
    ++clock.frame;
    scheduler.RunRoutinePhase();
    EXPECT_EQ(*token, 1);
    EXPECT_TRUE(kept.Done());
    EXPECT_EQ(token.use_count(), 1);  // finished: freed at once though a copy is held
}

}  // namespace
