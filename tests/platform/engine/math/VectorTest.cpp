/*
 * Checks the float and integer vector types: tolerant equality, normalising, angles,
 * interpolation, conversions, indexing, text and hashing. Tables cover equality and normalising,
 * where the results hinge on small thresholds, and the single tests work through one operation or
 * group each. Vector3 gets the fullest checks, with 2D and 4D versions tested where they share a
 * rule. Edge cases such as zero vectors, overlong steps and fractions outside 0 to 1 sit beside
 * the ordinary ones.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <unordered_set>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/runtime/Errors.h"

namespace platform {
namespace {

// Stands in for == where a result carries rounding: it allows 1e-5 on each component and reports
// which component is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EqualityCase {
    Vector3 a, b;
    bool equal;
};

void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.a << " vs " << c.b; }

class VectorEqualityTest : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(VectorEqualityTest, ComparesSquaredDistanceWithTolerance) {
    const EqualityCase& c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal) << c.a << " vs " << c.b;
    // Both operators are checked so that they cannot drift apart and call a pair equal and unequal
    // at once.
    EXPECT_EQ(c.a != c.b, !c.equal);
    // The same rule holds in 2D and 4D.
    EXPECT_EQ(Vector2(c.a) == Vector2(c.b), Vector2(c.a.x - c.b.x, c.a.y - c.b.y).SqrMagnitude() < 1e-10f);
    // Both vectors get the same w from the conversion, so the 4D answer must match the 3D one. The
    // 2D answer can differ, because dropping z shortens the gap.
    EXPECT_EQ(Vector4(c.a) == Vector4(c.b), c.equal);
}

// Three gaps of 6e-6 are each small enough alone, but their squares add up to 1.08e-10, over the
// 1e-10 limit. In 2D only two count, 7.2e-11, and the pair is equal. Floats near 100 are about
// 7.6e-6 apart, so 100.00001f is the very next value and still equal.
INSTANTIATE_TEST_SUITE_P(
    Table, VectorEqualityTest,
    ::testing::Values(EqualityCase{{1, 2, 3}, {1, 2, 3}, true},
                      // A gap of 5e-6 (squared 2.5e-11) is equal; 2e-5 (squared 4e-10) is not.
                      EqualityCase{{0, 0, 0}, {5e-6f, 0, 0}, true}, EqualityCase{{0, 0, 0}, {2e-5f, 0, 0}, false},
                      EqualityCase{{0, 0, 0}, {6e-6f, 6e-6f, 6e-6f}, false},
                      EqualityCase{{100, 100, 100}, {100.00001f, 100, 100}, true},
                      EqualityCase{{1, 0, 0}, {-1, 0, 0}, false}));

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.input; }

class VectorNormalizedTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(VectorNormalizedTest, IsZeroAtOrBelowTheThreshold) {
    const NormalizeCase& c = GetParam();
    ExpectNear(c.input.Normalized(), c.expected);
    // The in-place form must follow the same threshold as the copying one, so both run on every
    // row.
    Vector3 inPlace = c.input;
    inPlace.Normalize();
    ExpectNear(inPlace, c.expected);
}

// The rows of 9e-6 and 2e-5 lie on either side of the cutoff: the shorter becomes zero, the longer
// a full unit vector. The row of -1e-3 shows that the sign is kept.
INSTANTIATE_TEST_SUITE_P(Table, VectorNormalizedTest,
                         ::testing::Values(NormalizeCase{{3, 0, 4}, {0.6f, 0, 0.8f}},
                                           NormalizeCase{{0, 0, 0}, {0, 0, 0}},
                                           NormalizeCase{{9e-6f, 0, 0}, {0, 0, 0}},
                                           NormalizeCase{{2e-5f, 0, 0}, {1, 0, 0}},
                                           NormalizeCase{{0, -1e-3f, 0}, {0, -1, 0}}));

TEST(VectorTest, NormalizedBelowThresholdIn2DAnd4D) {
    EXPECT_EQ(Vector2(9e-6f, 0).Normalized().x, 0.0f);
    EXPECT_FLOAT_EQ(Vector2(0, 2).Normalized().y, 1.0f);
    // Only w is set, so the length has to be taken over all four components.
    EXPECT_EQ(Vector4(0, 0, 0, 9e-6f).Normalized().w, 0.0f);
}

TEST(VectorTest, AxesAreLeftHandedYUp) {
    // Right x Up points forward in a left-handed frame.
    ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // The order of the factors decides the sign: Up x Right would give back instead of forward.
    ExpectNear(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Forward().z, 1.0f);
    EXPECT_EQ(Vector3::Back().z, -1.0f);
}

TEST(VectorTest, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), -Vector3::Right()), 180.0f, 1e-4f);
    // A zero vector has no direction, and dividing by its length would give NaN; the defined
    // answer is 0.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // The sign is taken about the third argument. Forward to right about up is positive, the same
    // sense as a positive yaw, and swapping the first two turns it negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f, 1e-4f);
    // In 2D there is no axis to pass, and right to up counts as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-4f);
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{0, 0, 0}, b{10, 20, 30};
    ExpectNear(Vector3::Lerp(a, b, 0.5f), {5, 10, 15});
    // The fraction 1.5 is cut to 1 and -1 to 0, so the result stays between the ends.
    ExpectNear(Vector3::Lerp(a, b, 1.5f), b);
    ExpectNear(Vector3::Lerp(a, b, -1.0f), a);
    ExpectNear(Vector3::LerpUnclamped(a, b, 1.5f), {15, 30, 45});
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // Only 1 is left to go, less than the step of 3, so the result is the target itself.
    ExpectNear(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), {10, 0, 0});
    // Start and target coincide, so a direction found by dividing by the distance would be 0 / 0.
    ExpectNear(Vector3::MoveTowards({5, 5, 5}, {5, 5, 5}, 1), {5, 5, 5});
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 10), Vector2(0, 4));
}

TEST(VectorTest, ClampMagnitudeShortensOnlyLongVectors) {
    ExpectNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2});
    // A vector of length 1 under a limit of 2 keeps its length; the limit is not a length to scale
    // up to.
    ExpectNear(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0});
    EXPECT_NEAR(Vector2::ClampMagnitude({3, 4}, 1).Magnitude(), 1.0f, 1e-6f);
}

TEST(VectorTest, DistanceAndMagnitudes) {
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).SqrMagnitude(), 49.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).Magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
}

TEST(VectorTest, ProjectionsAndReflection) {
    // The dot product is 6 and the squared length of the target 4, so the result is 6 / 4 * (2, 0,
    // 0) = (3, 0, 0). The target's length cancels out.
    ExpectNear(Vector3::Project({3, 4, 0}, {2, 0, 0}), {3, 0, 0});
    // Here that division would be by zero, so projecting onto a zero vector is defined as zero.
    ExpectNear(Vector3::Project({3, 4, 0}, Vector3::Zero()), Vector3::Zero());
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Up()), {3, 0, 5});
    // The dot with the normal is -1, and taking away twice that along the normal turns y from -1
    // to 1.
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0});
}

TEST(VectorTest, SlerpTurnsAndInterpolatesLength) {
    Vector3 halfway = Vector3::Slerp(Vector3::Right(), Vector3::Forward() * 3.0f, 0.5f);
    // Direction and length are interpolated separately: halfway between lengths 1 and 3 is 2. A
    // straight line between the two ends would pass at about 1.58.
    EXPECT_NEAR(halfway.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(halfway, Vector3::Right()), 45.0f, 1e-3f);
    // Opposite vectors still turn through a half circle rather than shrinking through zero.
    Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f);
}

TEST(VectorTest, RotateTowardsLimitsTurnAndLength) {
    // The turn is given in radians here, while Quaternion::RotateTowards takes degrees. Turn and
    // length have separate limits: 45 of the 90 degrees are covered, and the length grows by 0.5,
    // from 1 to 1.5 on the way to 2.
    Vector3 turned = Vector3::RotateTowards(Vector3::Right(), Vector3::Forward() * 2.0f, 45.0f * Mathf::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::Right()), 45.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.5f, 1e-5f);
}

TEST(VectorTest, ImplicitConversionsDropOrZeroZ) {
    Vector3 fromFlat = Vector2(1, 2);
    EXPECT_EQ(fromFlat.z, 0.0f);
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
}

TEST(VectorTest, IndexingAndItsErrors) {
    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_EQ(v[2], 9.0f);
    // EXPECT_THROW checks only the type, so the message needs a try block. FAIL makes the test
    // fail if the index is accepted.
    try {
        (void)v[3];
        FAIL() << "no throw";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid Vector3 index!");
    }
    EXPECT_THROW((void)Vector2()[-1], ArgumentError);
    EXPECT_THROW((void)Vector4()[4], ArgumentError);
    EXPECT_THROW((void)Vector3Int()[3], ArgumentError);
}

TEST(VectorTest, ToStringUsesTwoDecimalsInvariant) {
    // 2.125 is exact in binary, so it is a true tie between 2.12 and 2.13, and it goes to the even
    // digit.
    EXPECT_EQ(Vector3(1, -0.5f, 2.125f).ToString(), "(1.00, -0.50, 2.12)");
    EXPECT_EQ(Vector2(0, 10).ToString(), "(0.00, 10.00)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
}

TEST(VectorIntTest, ArithmeticIsExact) {
    Vector2Int a{3, -4};
    EXPECT_EQ(a.SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(a.Magnitude(), 5.0f);
    EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
    EXPECT_EQ(a * 2, Vector2Int(6, -8));
    // Integer division cuts toward zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_NE(a, Vector2Int(3, 4));
    Vector3Int b{1, 2, 3};
    EXPECT_EQ(Vector3Int::Scale(b, {2, 2, 2}), Vector3Int(2, 4, 6));
    EXPECT_EQ(Vector3Int::Max(b, {0, 5, 0}), Vector3Int(1, 5, 3));
    // Clamp changes b itself, so it comes after the checks that need b as (1, 2, 3).
    b.Clamp({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(b, Vector3Int(1, 1, 1));
}

TEST(VectorIntTest, RoundingFromFloatVectorsFollowsMathf) {
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 1.5f, 2.0f}), Vector3Int(0, 2, 2));
}

TEST(VectorIntTest, HashesDistinguishNeighbouringCells) {
    std::unordered_set<Vector2Int> cells;
    std::unordered_set<Vector3Int> cubes;
    // Eleven values on each axis give 11 * 11 = 121 cells, negative coordinates included, and none
    // may be lost as a duplicate of another.
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y) {
            cells.insert({x, y});
            cubes.insert({x, y, x - y});
        }
    EXPECT_EQ(cells.size(), 121u);
    EXPECT_EQ(cubes.size(), 121u);
    EXPECT_TRUE(cells.contains({-5, 5}));
}

} // namespace
} // namespace platform
