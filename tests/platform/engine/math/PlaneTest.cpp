/*
 * Checks a plane's signed distances, its winding and ray hits, and that rays normalise their
 * direction. Distances are measured along a unit normal, so the length of the vectors passed in
 * must not affect any result.
 */
#include "platform/engine/math/Plane.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

TEST(PlaneTest, DistanceIsSignedByTheNormal) {
    // The normal is given with length 4 and is normalised. The plane passes through y = 2, so its
    // stored distance is -2, and a point at y = 5 is 5 - 2 = 3 above it.
    Plane ground(Vector3::Up() * 4.0f, Vector3(0, 2, 0));
    EXPECT_EQ(ground.Normal(), Vector3::Up());
    EXPECT_FLOAT_EQ(ground.Distance(), -2.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, 0, 0}), -2.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    EXPECT_TRUE(ground.SameSide({0, 3, 0}, {9, 9, 9}));
    EXPECT_FALSE(ground.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4, 7, -1}), Vector3(4, 2, -1));
    EXPECT_FLOAT_EQ(ground.Flipped().GetDistanceToPoint({5, 5, 5}), -3.0f);
}

TEST(PlaneTest, ThroughThreePointsFollowsTheirWinding) {
    // The normal is the cross product of the edges from the first point to the second and third;
    // swapping those two flips it.
    Plane p({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_EQ(p.Normal(), Vector3::Up());
    Plane reversed({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(reversed.Normal(), Vector3::Down());
}

struct RaycastCase {
    Ray ray;
    bool hit;
    float enter;
};

void PrintTo(const RaycastCase& c, std::ostream* os) { *os << c.ray; }

class PlaneRaycastTest : public ::testing::TestWithParam<RaycastCase> {};

TEST_P(PlaneRaycastTest, ReportsDistanceAlongTheRay) {
    const RaycastCase& c = GetParam();
    Plane ground(Vector3::Up(), Vector3::Zero());
    // Starts at a value that no row expects, so the check below shows that a miss writes the
    // distance too.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
}

// In the second row the direction is normalised, so falling 10 units takes 10 * √2 = 14.142 along
// the ray. A ray parallel to the plane reports 0.
INSTANTIATE_TEST_SUITE_P(Table, PlaneRaycastTest,
                         ::testing::Values(RaycastCase{Ray({0, 10, 0}, Vector3::Down()), true, 10.0f},
                                           RaycastCase{Ray({0, 10, 0}, {0, -1, 1}), true, 14.142136f},
                                           RaycastCase{Ray({0, 10, 0}, Vector3::Forward()), false, 0.0f},
                                           // Plane behind the ray: no hit, negative distance.
                                           RaycastCase{Ray({0, 10, 0}, Vector3::Up()), false, -10.0f}));

TEST(RayTest, DirectionIsNormalised) {
    Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.Direction(), Vector3::Forward());
    // Had the length of 5 been kept, this point would be at z = 15 instead of 3.
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
}

} // namespace
} // namespace platform
