/*
 * Checks how a keyed curve turns a time into a value and how it keeps its keys in order.
 * Evaluation is covered between keys, outside them under the wrap modes, and with no keys or a
 * single one. Key edits are checked through the index each call returns, since adding or moving a
 * key can shift the others.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Errors.h"

namespace platform {
namespace {

struct SampleCase {
    float time;
    float expected;
};

class AnimationCurveLinearTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AnimationCurveLinearTest, FollowsTheLineAndClampsOutside) {
    // The arguments are start time, start value, end time and end value, so the value is 10 times
    // the time between 1 and 3. Outside, the nearest end holds: time 0 gives 10 and time 99 gives
    // 30.
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
    EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-4f) << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(Table, AnimationCurveLinearTest,
                         ::testing::Values(SampleCase{1, 10}, SampleCase{1.5f, 15}, SampleCase{2, 20},
                                           SampleCase{3, 30}, SampleCase{0, 10}, SampleCase{99, 30}));

TEST(AnimationCurveTest, EaseInOutIsFlatAtTheEndsAndHalfwayInTheMiddle) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // Smoothstep: slower than the line near the start.
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
    // Smoothstep is 3t² - 2t³, so at 0.1 it gives 0.03 - 0.002 = 0.028.
    EXPECT_NEAR(curve.Evaluate(0.1f), 0.028f, 1e-4f);
    EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    AnimationCurve single({Keyframe(2, 7)});
    EXPECT_EQ(single.Evaluate(-5), 7.0f);
    EXPECT_EQ(single.Evaluate(50), 7.0f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValue) {
    float inf = std::numeric_limits<float>::infinity();
    // The last two arguments are the in and out tangents. Infinite ones facing each other make a
    // step: 1 holds right up to time 1, where 5 takes over.
    AnimationCurve steps({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(steps.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    curve.SetPostWrapMode(WrapMode::Loop);
    // The keys span 2 units, so Loop maps 2.5 to 0.5, while PingPong below runs back from the end
    // to 1.5.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f, 1e-5f);
    curve.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(2.5f), 1.5f, 1e-5f);
    curve.SetPreWrapMode(WrapMode::Loop);
    // Before the first key the pre-wrap mode applies: -0.5 + 2 = 1.5.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99)});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[1].value, 20.0f) << "the first key at a time wins";
    EXPECT_EQ(curve.AddKey(1, 5), 1);
    // Time 1 is taken, so nothing is added and -1 comes back instead of an index.
    EXPECT_EQ(curve.AddKey(1, 6), -1);
    // Smooth tangent: slope from (0,0) to (2,20).
    EXPECT_FLOAT_EQ(curve[1].inTangent, 10.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 10.0f);
    // Moving the key from time 1 to 3 takes it past the key at 2, so its index changes from 1 to
    // 2.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_EQ(curve.MoveKey(2, Keyframe(0, 1)), 2) << "a taken time leaves the key where it was";
    curve.RemoveKey(0);
    EXPECT_EQ(curve[0].time, 2.0f);
    EXPECT_THROW(curve.RemoveKey(5), ArgumentError);
    EXPECT_THROW((void)curve[-1], ArgumentError);
}

} // namespace
} // namespace platform
