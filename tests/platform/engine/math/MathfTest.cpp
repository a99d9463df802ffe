/*
 * Pins down the scalar math helpers at the points where implementations tend to differ: ties,
 * negative zero, NaN, values too large for an int, and angles that wrap. Tables drive rounding,
 * approximate equality and angle differences; the other tests use single calls. Most results are
 * compared exactly, with tolerances where the arithmetic can leave a small error. The damping test
 * is the one that carries state from call to call.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

struct RoundCase {
    float input;
    int expected;
};

class MathfRoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MathfRoundToIntTest, RoundsHalfToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the row for -0.5 passes with either sign of zero.
    EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(Table, MathfRoundToIntTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2},
                                           RoundCase{-2.5f, -2}, RoundCase{2.4999f, 2}, RoundCase{2.5001f, 3},
                                           RoundCase{-2.6f, -3}, RoundCase{0.0f, 0}, RoundCase{1e6f + 0.5f, 1000000}));

// In C++ a plain cast of such a value to int is undefined, so a fixed result is required. An int
// ends near 2.147e9, which puts 3e9 and -3e9 out of range.
TEST(MathfTest, ConversionsOfUnrepresentableValuesGiveIntMin) {
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(-3e9f), INT_MIN);
}

TEST(MathfTest, FloorAndCeilGoDownAndUpEvenForNegatives) {
    // Truncation would give -1 here; floor must go down to -2.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
}

TEST(MathfTest, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

struct ApproxCase {
    float a, b;
    bool expected;
};

class MathfApproximatelyTest : public ::testing::TestWithParam<ApproxCase> {};

// The tolerance grows with the larger value. The pairs near 1 and near 1e6 have the same relative
// gaps: 5e-7 is accepted and 2e-6 is refused.
TEST_P(MathfApproximatelyTest, IsRelativeWithADenormalFloor) {
    const ApproxCase& c = GetParam();
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Run with the arguments swapped, because a tolerance taken from only one of them would make
    // the answer depend on their order.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfApproximatelyTest,
    ::testing::Values(ApproxCase{1.0f, 1.0f, true}, ApproxCase{1.0f, 1.0000005f, true},
                      ApproxCase{1.0f, 1.000002f, false},
                      // Relative: a large value tolerates a larger absolute gap.
                      ApproxCase{1e6f, 1e6f + 0.5f, true}, ApproxCase{1e6f, 1e6f + 2.0f, false},
                      // FLT_EPSILON would call these equal; the denormal floor does not.
                      ApproxCase{0.0f, 1e-7f, false}, ApproxCase{0.0f, 1e-30f, false},
                      ApproxCase{0.0f, 0.0f, true},
                      ApproxCase{0.0f, std::numeric_limits<float>::denorm_min() * 4.0f, true}));

TEST(MathfTest, ClampAndLerpClampTheirParameter) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // With equal ends the formula would divide zero by zero, so 0 is returned instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12, so the result stops at 10. The step is a positive amount, and
    // the target decides its direction, as the next line shows.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

struct AngleCase {
    float current, target, expectedDelta;
};

class MathfDeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MathfDeltaAngleTest, TakesTheShortWayRound) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expectedDelta, 1e-4f);
}

// Results lie above -180 and up to 180: a half turn stays 180, while 190 becomes -170. Whole turns
// drop out, so -720 to 45 is just 45.
INSTANTIATE_TEST_SUITE_P(Table, MathfDeltaAngleTest,
                         ::testing::Values(AngleCase{0, 90, 90}, AngleCase{350, 10, 20}, AngleCase{10, 350, -20},
                                           AngleCase{0, 180, 180}, AngleCase{0, 190, -170},
                                           AngleCase{-720, 45, 45}, AngleCase{1080, 1080, 0}));

TEST(MathfTest, RepeatAndPingPongStayInRange) {
    EXPECT_NEAR(Mathf::Repeat(7.5f, 5.0f), 2.5f, 1e-6f);
    // Unlike fmod, which would give -1, a negative input wraps into the range: -1 + 5 = 4.
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 5.0f), 4.0f, 1e-6f);
    // The value climbs to 5 and comes back, so 7 gives 10 - 7 = 3, and 12 is 2 into the next
    // cycle.
    EXPECT_NEAR(Mathf::PingPong(7.0f, 5.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(12.0f, 5.0f), 2.0f, 1e-6f);
    // The short way from 350 to 10 is +20, and half of it gives 360. The result is not wrapped
    // back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is updated by each call and must be passed on to the next; resetting it
        // would lose the smooth motion. 300 frames of 1/30 second make 10 seconds, long against
        // the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30.0f);
        ASSERT_LE(value, 10.0f);
        // The value may never step back, and ASSERT ends the test at the first bad frame instead
        // of reporting hundreds.
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0f;
    float value = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
    // The target is 100 away, but a top speed of 1 for 0.1 seconds allows a move of at most 0.1.
    EXPECT_LE(value, 0.1f + 1e-5f);
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero needs its own case, as the usual bit test x & (x - 1) would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 90 is 26 from 64 and 38 from 128, so it goes down; 100 is 36 and 28 away, so it goes up.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
}

} // namespace
} // namespace platform
