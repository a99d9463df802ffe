/*
 * Checks an axis-aligned box built from a centre and a full size, mostly against one shared box
 * spanning 0 to 2 on each axis. Tables of points and of other boxes fix the rule that faces belong
 * to the box. The remaining tests change a box step by step and read back its corners, or cast
 * rays at it. Later checks in those tests depend on the earlier changes, so the order of the calls
 * matters.
 */
#include "platform/engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

// Each message prints both whole vectors, because a single differing component says little about
// which box went wrong.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// A 2x2x2 box centred on (1, 1, 1): it spans [0, 2] on every axis.
Bounds UnitBox() { return Bounds({1, 1, 1}, {2, 2, 2}); }

struct PointCase {
    Vector3 point;
    bool contained;
    Vector3 closest;
};

// GoogleTest picks this up by name and argument type to describe a failing parameter; otherwise it
// would fall back to dumping raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.point; }

class BoundsPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(BoundsPointTest, ContainsIncludesFacesAndClosestPointClamps) {
    const PointCase& c = GetParam();
    Bounds box = UnitBox();
    EXPECT_EQ(box.Contains(c.point), c.contained) << c.point;
    ExpectNear(box.ClosestPoint(c.point), c.closest);
    // The squared distance is tied to the closest point. For (-1, 3, 1) that is (0, 2, 1), one
    // unit off on two axes, so the result is 2; inside the box it is 0.
    EXPECT_NEAR(box.SqrDistance(c.point), (c.closest - c.point).SqrMagnitude(), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, BoundsPointTest,
                         ::testing::Values(PointCase{{1, 1, 1}, true, {1, 1, 1}},
                                           PointCase{{0, 0, 0}, true, {0, 0, 0}},
                                           PointCase{{2, 2, 2}, true, {2, 2, 2}},
                                           PointCase{{2.001f, 1, 1}, false, {2, 1, 1}},
                                           PointCase{{-1, 3, 1}, false, {0, 2, 1}},
                                           PointCase{{5, 5, 5}, false, {2, 2, 2}}));

struct IntersectCase {
    Bounds other;
    bool intersects;
};

void PrintTo(const IntersectCase& c, std::ostream* os) { *os << c.other; }

class BoundsIntersectsTest : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(BoundsIntersectsTest, TouchingCounts) {
    const IntersectCase& c = GetParam();
    EXPECT_EQ(UnitBox().Intersects(c.other), c.intersects) << c.other;
    EXPECT_EQ(c.other.Intersects(UnitBox()), c.intersects) << "symmetric";
}

// The second row spans x from 2 to 4 and shares only the face at x = 2, which counts; moved by
// 0.01 it no longer touches. The fourth overlaps on x and z but spans y from -6 to -4, and one
// separated axis is enough to miss. A box of zero size on a corner still intersects.
INSTANTIATE_TEST_SUITE_P(Table, BoundsIntersectsTest,
                         ::testing::Values(IntersectCase{Bounds({1, 1, 1}, {0.5f, 0.5f, 0.5f}), true},
                                           IntersectCase{Bounds({3, 1, 1}, {2, 2, 2}), true},
                                           IntersectCase{Bounds({3.01f, 1, 1}, {2, 2, 2}), false},
                                           IntersectCase{Bounds({1, -5, 1}, {10, 2, 10}), false},
                                           IntersectCase{Bounds({1, 1, 1}, {100, 100, 100}), true},
                                           IntersectCase{Bounds({2, 2, 2}, {0, 0, 0}), true}));

TEST(BoundsTest, EncapsulateGrowsOnlyAsNeeded) {
    Bounds box = UnitBox();
    box.Encapsulate(Vector3(1, 1, 1));
    ExpectNear(box.Min(), {0, 0, 0});
    ExpectNear(box.Max(), {2, 2, 2});
    // Only the sides the point lies beyond move: min x goes to -2 and max z to 4, while y stays at
    // 0 to 2.
    box.Encapsulate(Vector3(-2, 1, 4));
    ExpectNear(box.Min(), {-2, 0, 0});
    ExpectNear(box.Max(), {2, 2, 4});
    // The added box spans 9 to 11, so the maximum grows to 11 and the minimum stays.
    box.Encapsulate(Bounds({10, 10, 10}, {2, 2, 2}));
    ExpectNear(box.Max(), {11, 11, 11});
    ExpectNear(box.Min(), {-2, 0, 0});
}

TEST(BoundsTest, EncapsulatingFromAnEmptyBoxAtTheOriginKeepsTheOrigin) {
    // A default box is a point at the origin, not "nothing": the origin stays inside.
    Bounds box;
    box.Encapsulate(Vector3(3, 4, 5));
    ExpectNear(box.Min(), {0, 0, 0});
    ExpectNear(box.Center(), {1.5f, 2, 2.5f});
}

TEST(BoundsTest, SizeMinMaxAndExpand) {
    Bounds box = UnitBox();
    ExpectNear(box.Size(), {2, 2, 2});
    ExpectNear(box.Extents(), {1, 1, 1});
    // The amount is added to the full size, so each face moves out by half of it: 2 becomes 4 and
    // the minimum goes from 0 to -1.
    box.Expand(2.0f);
    ExpectNear(box.Min(), {-1, -1, -1});
    box.SetMinMax({0, 0, 0}, {4, 2, 6});
    ExpectNear(box.Center(), {2, 1, 3});
    // Setting one corner keeps the opposite one, so the box is resized, not moved.
    box.SetMin({2, 0, 0});
    ExpectNear(box.Max(), {4, 2, 6});
    ExpectNear(box.Min(), {2, 0, 0});
}

TEST(BoundsTest, IntersectRayReportsEntryDistance) {
    Bounds box = UnitBox();
    float distance = -1;
    EXPECT_TRUE(box.IntersectRay(Ray({1, 1, -5}, Vector3::Forward()), distance));
    EXPECT_NEAR(distance, 5.0f, 1e-5f);
    // A ray that starts inside reports 0, not the distance to where it leaves.
    EXPECT_TRUE(box.IntersectRay(Ray({1, 1, 1}, Vector3::Up()), distance));
    EXPECT_EQ(distance, 0.0f);
    // The line through this ray crosses the box, but behind the origin, so it is a miss.
    EXPECT_FALSE(box.IntersectRay(Ray({1, 1, -5}, Vector3::Back())));
    EXPECT_FALSE(box.IntersectRay(Ray({5, 1, -5}, Vector3::Forward())));
    // The diagonal enters exactly at the corner (0, 0, 0), which also counts as a hit.
    EXPECT_TRUE(box.IntersectRay(Ray({-1, -1, -1}, Vector3::One())));
}

} // namespace
} // namespace platform
