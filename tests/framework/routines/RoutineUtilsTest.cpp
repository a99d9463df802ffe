// The timed routines: when each callback fires against scaled and real time,
// the progress values a Lerp reports, and null callbacks failing in the runner.
#include "framework/routines/RoutineUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {
namespace {

using framework::RoutineUtils;

// Starts routines directly in the engine's scheduler and moves time by frame lengths the test
// picks, so the recorded values follow from the StepBy calls.
class RoutineUtilsTest : public platform::testing::TestWorld {
protected:
    platform::RoutineHandle Start(platform::Routine routine) { return engine.Scheduler().Start(routine, this); }
    // StepFrames takes the count first, the reverse of the order here.
    void StepBy(float dt, int frames = 1) { engine.StepFrames(frames, dt); }

    std::vector<float> values;
    // The callback writes to the fixture through this. Nothing clears values between runs, so a
    // test that records more than once has to do it.
    RoutineUtils::Progress Record() {
        return [this](float v) { values.push_back(v); };
    }
};

TEST_F(RoutineUtilsTest, NextFrameCallsOnceOnTheFollowingFrameOnly) {
    Step();
    int calls = 0;
    auto handle = Start(RoutineUtils::NextFrame([&] { ++calls; }));
    EXPECT_EQ(calls, 0) << "not in the frame that started it";
    Step();
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineUtilsTest, DelayWaitsOnScaledTimeAndDelayRealtimeDoesNot) {
    Step();
    engine.GetTime().SetTimeScale(0.0f);
    bool scaled = false;
    bool real = false;
    Start(RoutineUtils::Delay(0.5f, [&] { scaled = true; }));
    Start(RoutineUtils::DelayRealtime(0.5f, [&] { real = true; }));
    // Four frames bring real time to 0.4, short of 0.5, and three more bring it to 0.7. The checks
    // keep clear of 0.5 itself, where sums of 0.1 in float could fall on either side.
    StepBy(0.1f, 4);
    EXPECT_FALSE(real);
    StepBy(0.1f, 3);
    EXPECT_TRUE(real) << "real seconds pass while paused";
    StepBy(0.1f, 20);
    EXPECT_FALSE(scaled) << "a paused game never reaches the delay";
    engine.GetTime().SetTimeScale(1.0f);
    // Scaled time has stood still until now, so these seven frames supply the whole 0.7 seconds
    // that carry it past the delay.
    StepBy(0.1f, 7);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineUtilsTest, LerpReportsElapsedOverDurationOncePerFrame) {
    StepBy(0.3f);
    Start(RoutineUtils::Lerp(1.0f, Record()));
    EXPECT_TRUE(values.empty()) << "nothing before the next frame";
    StepBy(0.3f, 10);
    // The first value is 0, and each frame adds 0.3. At 0.9 the duration is not yet reached, so
    // one more call follows with 1.2: progress is not clamped, and a callback must cope with
    // values above 1.
    const std::vector<float> expected{0.0f, 0.3f, 0.6f, 0.9f, 1.2f};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
}

TEST_F(RoutineUtilsTest, LerpOfZeroDurationMakesOneNotANumberCall) {
    StepBy(0.3f);
    Start(RoutineUtils::Lerp(0.0f, Record()));
    StepBy(0.3f, 5);
    ASSERT_EQ(values.size(), 1u);
    // Zero elapsed over zero duration is 0/0, which is not a number in float. It equals nothing,
    // itself included, so isnan is the only useful check.
    EXPECT_TRUE(std::isnan(values[0]));
}

TEST_F(RoutineUtilsTest, DelayedLerpStartsAfterItsDelay) {
    StepBy(0.25f);
    Start(RoutineUtils::Lerp(0.5f, 0.5f, Record()));
    StepBy(0.25f, 2);
    EXPECT_TRUE(values.empty());
    StepBy(0.25f, 6);
    // Two frames of 0.25 use up the delay without a value. Then come 0, 0.25/0.5 = 0.5 and 1.0,
    // and reaching 1 ends the routine with frames to spare.
    const std::vector<float> expected{0.0f, 0.5f, 1.0f};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
}

TEST_F(RoutineUtilsTest, LerpRealtimeStepsInTenthsOfASecond) {
    struct Case {
        float time;
        std::vector<float> expected;
    };
    // Each call adds 0.1/time: 0.4 for 0.25, which overshoots to 1.2, and 0.5 for 0.2, which ends
    // at exactly 1. Zero and negative times make no call, unlike Lerp with zero duration, which
    // makes one.
    const std::vector<Case> cases{{0.25f, {0.4f, 0.8f, 1.2f}}, {0.0f, {}}, {-1.0f, {}}, {0.2f, {0.5f, 1.0f}}};
    for (const Case& c : cases) {
        values.clear();
        Step();
        engine.GetTime().SetTimeScale(0.0f);  // real time only
        Start(RoutineUtils::LerpRealtime(c.time, Record()));
        StepBy(0.05f, 20);
        engine.GetTime().SetTimeScale(1.0f);
        ASSERT_EQ(values.size(), c.expected.size()) << c.time;
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.expected[i], 1e-5f) << c.time;
    }
}

TEST_F(RoutineUtilsTest, StoppedRoutineNeverCalls) {
    Step();
    bool called = false;
    auto handle = Start(RoutineUtils::Delay(0.1f, [&] { called = true; }));
    engine.Scheduler().Stop(handle);
    Step(10);
    EXPECT_FALSE(called);
}

// The caller of Start sees no exception for a null callback. The failure comes in the step that
// would have made the call, where it is logged and ends the routine.
TEST_F(RoutineUtilsTest, NullCallbackFailsInsideTheRunnerAndEndsTheRoutine) {
    Step();
    auto handle = Start(RoutineUtils::NextFrame(nullptr));
    auto lerp = Start(RoutineUtils::Lerp(1.0f, nullptr));
    EXPECT_TRUE(handle.IsRunning()) << "nothing is checked while building";
    ExpectError(RoutineUtils::kNullAction);
    ExpectError(RoutineUtils::kNullProgress);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(lerp.IsRunning());
}

TEST_F(RoutineUtilsTest, RoutineCannotBeRestarted) {
    Step();
    platform::Routine routine = RoutineUtils::NextFrame([] {});
    Start(routine);
    // A routine object is good for one start; another run needs a new one from NextFrame.
    EXPECT_THROW(Start(routine), platform::NotSupportedError);
}

} // namespace
} // namespace frameworktest
