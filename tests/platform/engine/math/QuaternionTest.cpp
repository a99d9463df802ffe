/*
 * Checks the rotation conventions of Quaternion: Euler order and signs, look rotations, products,
 * inverses, interpolation and the handling of zero vectors and bad indices. The two tables feed
 * parameterised tests, where each row becomes a test of its own, and the single tests cover the
 * rest. Most expected rotations are written as Euler angles and compared through
 * Quaternion::Angle, so a fault in Euler shows up in many other tests too; look at the Euler tests
 * first when several fail together.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/runtime/Errors.h"

#include "platform/runtime/Log.h"

namespace platform {
namespace {

// Float sines and cosines leave residues, such as about 4e-8 for the cosine of 90 degrees, so
// rotated vectors are compared per component with a tolerance. Each failure prints both whole
// vectors, not just the component that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Degrees on a circle: 359.9999 and 0 are neighbours.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    // The wrapped difference is compared with 0. For 359.9999 against 0 it is about 0.0001 in
    // size, where plain subtraction would give almost 360 and fail.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(Mathf::DeltaAngle(actual[axis], expected[axis]), 0.0f, tolerance)
            << "axis " << axis << ": " << actual << " vs " << expected;
}

// The two triples may differ, because one rotation has many Euler triples and EulerAngles settles
// on one of them.
struct EulerCase {
    Vector3 input;
    Vector3 expected;  // what EulerAngles reports, each in [0, 360)
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the struct. Without it, a failing row would be shown as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) { *os << "Euler" << c.input << " -> " << c.expected; }

class QuaternionEulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerTest, RoundTripsIntoZeroTo360) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.input);
    Vector3 angles = q.EulerAngles();
    // The range needs its own check, since the wrapped comparison below would also accept -30 for
    // 330 or 360 for 0.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(angles[axis], 0.0f);
        EXPECT_LT(angles[axis], 360.0f);
    }
    ExpectSameAngles(angles, c.expected);
    // Whatever the reported angles, they describe the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 1e-2f);
}

// At a pitch of 90 only yaw minus roll matters: 30 - 40 = -10, reported as yaw 350 with roll 0. At
// -90 it is the sum: 20 + 30 = 50.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerTest,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-30, 200, 10}, {330, 200, 10}}, EulerCase{{10, 370, -20}, {10, 10, 340}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{89, 10, 10}, {89, 10, 10}},
                      // Pitch past the vertical is reported the other way round.
                      EulerCase{{120, 0, 0}, {60, 180, 180}}, EulerCase{{0, 0, 720}, {0, 0, 0}},
                      // At ±90 pitch, roll folds into yaw.
                      EulerCase{{90, 30, 40}, {90, 350, 0}}, EulerCase{{270, 0, 0}, {270, 0, 0}},
                      EulerCase{{-90, 20, 30}, {270, 50, 0}}));

// The first three checks fix the sign of each axis alone. The last three combine two axes, which
// is what tells one order of application from another.
TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Yaw turns forward to the right; pitch turns it down; roll turns right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Roll first (right -> up), then pitch (up -> forward); the other order leaves it up.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
    // Pitch first (forward -> down), then yaw, which leaves down alone.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
    // Roll first takes right to up, which yaw leaves alone. Yaw first would take right to back,
    // which roll leaves alone, so the wrong order would end at back.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up());
}

// The expected Euler triple is turned into a rotation before comparing, so it need not be the
// triple that EulerAngles would report.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedEuler;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << "forward " << c.forward << " up " << c.up; }

class QuaternionLookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(QuaternionLookRotationTest, FacesForwardWithUpKept) {
    const LookCase& c = GetParam();
    // The sink collects what is logged while the scope lasts, so the last check can require that a
    // usable direction logs nothing.
    MemoryLogSink sink;
    ScopedLogSink scoped(sink);
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(c.expectedEuler)), 1e-2f) << q.EulerAngles();
    // Checks the direction without going through Euler angles. The input is normalised first
    // because a rotation keeps length 1, while rows such as {0, 0, 5} are longer.
    ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
    EXPECT_TRUE(sink.Entries().empty());
}

// Positive pitch turns down, so {0, -1, 1} gives 45 and straight up gives 270. With up set to
// right, the roll is 270, because a roll of 90 takes right to up and so takes up to left.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionLookRotationTest,
    ::testing::Values(LookCase{Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
                      LookCase{Vector3::Right(), Vector3::Up(), {0, 90, 0}},
                      LookCase{Vector3::Back(), Vector3::Up(), {0, 180, 0}},
                      LookCase{{1, 0, 1}, Vector3::Up(), {0, 45, 0}},
                      LookCase{{0, -1, 1}, Vector3::Up(), {45, 0, 0}},
                      LookCase{{0, 0, 5}, Vector3::Right(), {0, 0, 270}},
                      // An up that is not at right angles is straightened.
                      LookCase{Vector3::Right(), {1, 1, 0}, {0, 90, 0}},
                      // Up parallel to forward: the shortest turn from +Z.
                      LookCase{Vector3::Up(), Vector3::Up(), {270, 0, 0}},
                      LookCase{Vector3::Down(), Vector3::Up(), {90, 0, 0}}));

TEST(QuaternionTest, LookRotationOfZeroIsIdentityAndLogs) {
    MemoryLogSink sink;
    ScopedLogSink scoped(sink);
    Quaternion q = Quaternion::LookRotation(Vector3::Zero());
    EXPECT_EQ(q, Quaternion::Identity());
    EXPECT_EQ(q.w, 1.0f);
    // ASSERT stops the test here if nothing was logged, since indexing an empty list on the next
    // line would be undefined.
    ASSERT_EQ(sink.Entries().size(), 1u);
    EXPECT_EQ(sink.Entries()[0].message, "Look rotation viewing vector is zero");
    EXPECT_TRUE(sink.Errors().empty());
}

TEST(QuaternionTest, DefaultIsIdentity) {
    Quaternion q;
    EXPECT_EQ(q.w, 1.0f);
    ExpectNear(q * Vector3(1, 2, 3), {1, 2, 3});
}

TEST(QuaternionTest, ProductComposesRightToLeft) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    Vector3 v{1, 2, 3};
    // The right factor acts first. Pitch takes (1, 2, 3) to (1, -3, 2), and yaw then takes that to
    // (2, -3, -1).
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v));
    EXPECT_LT(Quaternion::Angle(yaw * pitch, Quaternion::Euler(90, 90, 0)), 1e-2f);
}

TEST(QuaternionTest, InverseUndoes) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    // Equality uses the signed dot, so the product has to come out with w near +1; the same
    // rotation with w near -1 would fail.
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(4, 5, 6)), {4, 5, 6});
}

TEST(QuaternionTest, AngleAxisAndBack) {
    // The axis has length 3 on purpose: it must be normalised before use, or the result would not
    // be a plain 90 degree turn.
    Quaternion q = Quaternion::AngleAxis(90, Vector3::Up() * 3.0f);
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(0, 90, 0)), 1e-2f);
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    ExpectNear(axis, Vector3::Up());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, AngleFollowsTheDotProductFormula) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // q and -q are the same rotation: |dot| makes the angle 0.
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    // Exactly 0 is required. A float dot of 0.99999994 put through an arc cosine alone would
    // already give about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    // ... but equality uses the signed dot, so they compare unequal.
    EXPECT_NE(q, negated);
    // A yaw of 270 has w = cos(135) = -0.707. The absolute value makes it 0.707, which is the 90
    // degree turn the other way.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
}

TEST(QuaternionTest, FromToRotationTurnsTheShortestWay) {
    Quaternion q = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right());
    ExpectNear(q * Vector3::Forward(), Vector3::Right());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    // For opposite vectors, every axis at right angles to them gives a half turn, so only the end
    // direction is checked and not the axis. The factor 2 shows that lengths do not matter.
    Quaternion half = Quaternion::FromToRotation(Vector3::Right(), Vector3::Left() * 2.0f);
    ExpectNear(half * Vector3::Right(), Vector3::Left());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up() * 5.0f), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpAndLerpPassHalfway) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    // Lerp and Slerp agree halfway by symmetry; at other fractions their angles would differ, so
    // this comparison holds only for 0.5.
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    // Unclamped, a fraction of 2 carries the 90 degree turn on to 180, where Slerp above stops at
    // b.
    EXPECT_LT(Quaternion::Angle(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)), 1e-2f);
    // Slerp takes the short way even when the second quaternion has the other sign.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Going the long way round would put the halfway point at a yaw of 225 instead of 45.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
}

TEST(QuaternionTest, RotateTowardsStepsAndArrives) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
    Quaternion current = from;
    // Nine steps of 10 degrees cover the 90. The limit of ten leaves one spare for rounding and
    // ends the loop even if the target is never reached.
    for (int i = 0; i < 10 && current != to; ++i) current = Quaternion::RotateTowards(current, to, 10.0f);
    EXPECT_EQ(current, to);
}

TEST(QuaternionTest, IndexingThrowsOutsideFourComponents) {
    Quaternion q;
    EXPECT_EQ(q[3], 1.0f);
    EXPECT_THROW((void)q[4], ArgumentError);
}

} // namespace
} // namespace platform
