// Random points, box measures, nearest searches, the tolerance test and the
// rotation clamps.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/QuaternionUtils.h"
#include "framework/utility/RandomUtils.h"
#include "framework/utility/VectorUtils.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace frameworktest {
namespace {

namespace VU = framework::VectorUtils;
namespace QU = framework::QuaternionUtils;
using platform::Bounds;
using platform::Quaternion;
using platform::Vector3;

TEST(VectorUtilsTest, RandomPointsStayInTheirBox) {
    // The fixed seed makes the 2000 draws repeatable. The source is declared before the scope
    // object that uses it, so it is destroyed after it.
    platform::RandomSource source(3);
    platform::ScopedRandomSource use(source);
    const Bounds box({0, 0, 0}, {4, 4, 4});  // extents 2
    for (int i = 0; i < 2000; ++i) {
        const Vector3 p = VU::RandomPointInside(box);
        for (int axis = 0; axis < 3; ++axis) {
            // The limit checked is half of each extent: with extents 2, a coordinate lies between
            // -1 and 1.
            EXPECT_GE(p[axis], -1.0f);
            EXPECT_LE(p[axis], 1.0f);
        }
        // The z range has no width, so z must be exactly 5; x and y may touch either end of
        // theirs.
        const Vector3 v = VU::RandomVector({1, -2, 5}, {2, -1, 5});
        EXPECT_TRUE(v.x >= 1 && v.x <= 2 && v.y >= -2 && v.y <= -1 && v.z == 5) << v;
    }
}

TEST(VectorUtilsTest, BoxMeasures) {
    // Bounds takes a centre and full side lengths. The volume is 2 * 4 * 6 = 48 and the aspect is
    // the longest side over the shortest, 6 / 2 = 3; the centre plays no part in either.
    const Bounds box({5, 5, 5}, {2, 4, 6});  // extents 1, 2, 3
    EXPECT_FLOAT_EQ(VU::Volume(box), 48);
    EXPECT_FLOAT_EQ(VU::MaxAspect(box), 3);
}

TEST(VectorUtilsTest, PointwiseOperations) {
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), and adding the pivot back gives
    // (1, 0, -1).
    EXPECT_EQ(VU::RotateAroundPivot({2, 0, 0}, {1, 0, 0}, Quaternion::Euler(0, 90, 0)), Vector3(1, 0, -1));
    std::vector<float> seen;
    // Recording the arguments pins the order x, y, z and one call per component, which matters to
    // callers whose function has side effects.
    EXPECT_EQ(VU::Apply({1, 4, 9}, [&](float v) { seen.push_back(v); return std::sqrt(v); }), Vector3(1, 2, 3));
    EXPECT_EQ(seen, (std::vector<float>{1, 4, 9}));
    EXPECT_EQ(VU::EulerFromTangents({1, 0, 0}), Quaternion::Euler(45, 0, 0));
    // The results are shifted by one axis: x comes from the first vector's y, y from its z and z
    // from its x. The second vector is 1 throughout, so this checks the order of the first one.
    const Vector3 a = VU::Atan2PerAxis({1, 2, 3}, {1, 1, 1});
    EXPECT_FLOAT_EQ(a.x, std::atan2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(a.y, std::atan2(3.0f, 1.0f));
    EXPECT_FLOAT_EQ(a.z, std::atan2(1.0f, 1.0f));
}

TEST(VectorUtilsTest, ApproximatelyEqualComparesTheSquaredDistanceWithEpsilon) {
    // The squared distance is 4 and epsilon is not squared. An epsilon of 3 therefore fails
    // although the points are just 2 apart, and 5 passes.
    EXPECT_FALSE(VU::ApproximatelyEqual({0, 0, 0}, {2, 0, 0}, 3));
    EXPECT_TRUE(VU::ApproximatelyEqual({0, 0, 0}, {2, 0, 0}, 5));
    EXPECT_FALSE(VU::ApproximatelyEqual({0, 0, 0}, {2, 0, 0}, 4)) << "below, not at";
}

TEST(VectorUtilsTest, NearestSearchesKeepTheFirstOfEqualDistances) {
    // The second and third dots tie at distance 1 from the origin, and the earlier one must win.
    // GetNearest takes the point first, GetClosest takes it last.
    const std::vector<Vector3> dots{{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 3, 0}};
    EXPECT_EQ(VU::GetNearest({0, 0, 0}, dots), Vector3(1, 0, 0));
    EXPECT_EQ(VU::GetClosest(dots, {0, 0, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(VU::GetClosest(dots, {0, 2, 0}), Vector3(0, 3, 0));

    std::vector<platform::RaycastHit> hits(3);
    hits[0].point = {4, 0, 0};
    hits[1].point = {2, 0, 0};
    // The distance is a tag here, telling this hit from the next one at the same point.
    hits[1].distance = 7;
    hits[2].point = {2, 0, 0};
    EXPECT_EQ(VU::GetClosest(hits, {0, 0, 0}).distance, 7) << "the first of the two nearest hits";
    EXPECT_EQ(VU::GetClosest(std::vector<platform::RaycastHit>{}, {0, 0, 0}).point, Vector3::Zero());

    struct Spot {
        int id;
        Vector3 at;
    };
    const std::vector<Spot> spots{{1, {3, 0, 0}}, {2, {0, 0, 2}}, {3, {0, 0, -2}}};
    EXPECT_EQ(VU::GetNearest(Vector3(), [](const Spot& s) { return s.at; }, std::span<const Spot>(spots)).id, 2);
    // With no spots the result is a value-initialised Spot, so id is 0 rather than indeterminate.
    EXPECT_EQ(VU::GetNearest(Vector3(), [](const Spot& s) { return s.at; }, std::span<const Spot>()).id, 0);
}

TEST(VectorUtilsTest, NearestOfNoPointsLogsAndGivesZero) {
    platform::MemoryLogSink sink;
    platform::ScopedLogSink capture(sink, true);
    EXPECT_EQ(VU::GetNearest({1, 1, 1}, std::vector<Vector3>{}), Vector3::Zero());
    EXPECT_TRUE(sink.Contains("num < 0 num < 0 num < 0", platform::LogLevel::Error));
    // Cleared so that the last check covers GetClosest alone and not the error GetNearest has just
    // logged.
    sink.Clear();
    EXPECT_EQ(VU::GetClosest(std::vector<Vector3>{}, {1, 1, 1}), Vector3::Zero());
    EXPECT_TRUE(sink.Entries().empty()) << "GetClosest says nothing";
}

TEST(QuaternionUtilsTest, ClampAxesLimitsEachAxis) {
    EXPECT_EQ(QU::ClampAxes(Quaternion::Identity(), {30, 30, 30}), Quaternion::Identity());
    // The result has w = 1, so x is the tangent of half the angle. 60 degrees would give tan 30,
    // about 0.577; the limit of 30 cuts it to tan 15, about 0.268. It is not of unit length, hence
    // Normalized() before angles are compared.
    const Quaternion clamped = QU::ClampAxes(Quaternion::Euler(60, 0, 0), {30, 30, 30});
    EXPECT_NEAR(clamped.x, std::tan(15.0f * platform::Mathf::Deg2Rad), 1e-6f);
    EXPECT_FLOAT_EQ(clamped.y, 0);
    EXPECT_FLOAT_EQ(clamped.z, 0);
    EXPECT_FLOAT_EQ(clamped.w, 1);
    EXPECT_NEAR(Quaternion::Angle(clamped.Normalized(), Quaternion::Euler(30, 0, 0)), 0, 0.01f);
    // A turn within the limit is kept (only rescaled).
    EXPECT_NEAR(Quaternion::Angle(QU::ClampAxes(Quaternion::Euler(0, 20, 0), {30, 30, 30}).Normalized(),
                                  Quaternion::Euler(0, 20, 0)),
                0, 0.01f);
}

TEST(QuaternionUtilsTest, ClampToDirectionTurnsUntilWithinTheAngle) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);  // looks along +x
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        const Quaternion any = Quaternion::Euler(angle, angle * 2, 10);
        EXPECT_EQ(QU::ClampToDirection(any, {0, 1, 1}, 180), any) << "180 keeps everything";
    }
    EXPECT_EQ(QU::ClampToDirection(q, {1, 0, 0}, 10), q) << "already along the direction";
    // The turn looks 90 degrees away from +z and may stay 30 away, so it is turned back by 60. The
    // first check gives the size of the remaining angle, the second that it stays on the +x side.
    const Quaternion clamped = QU::ClampToDirection(q, {0, 0, 1}, 30);
    EXPECT_NEAR(Quaternion::Angle(clamped, Quaternion::Identity()), 30, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(clamped, Quaternion::Euler(0, 30, 0)), 0, 0.05f);
}

TEST(QuaternionUtilsTest, AddSumsComponents) {
    // A plain sum per component, neither a composition of rotations nor normalised.
    const Quaternion sum = QU::Add({1, 2, 3, 4}, {0.5f, -2, 1, 0});
    EXPECT_FLOAT_EQ(sum.x, 1.5f);
    EXPECT_FLOAT_EQ(sum.y, 0);
    EXPECT_FLOAT_EQ(sum.z, 4);
    EXPECT_FLOAT_EQ(sum.w, 4);
}

}  // namespace
}  // namespace frameworktest
