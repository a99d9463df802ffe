/*
 * Checks Rect's edge rules, its handling of negative sizes, and its setters and conversions.
 * Containment and overlap run from tables against one fixed rectangle each, and both treat the max
 * edges as outside. The single tests cover inverted rectangles and the arithmetic between edges,
 * size and centre.
 */
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

struct ContainsCase {
    Vector2 point;
    bool contained;
};

void PrintTo(const ContainsCase& c, std::ostream* os) { *os << c.point; }

class RectContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(RectContainsTest, MinEdgesInsideMaxEdgesOutside) {
    const ContainsCase& c = GetParam();
    EXPECT_EQ(Rect(0, 0, 10, 5).Contains(c.point), c.contained) << c.point;
}

// The points just inside and just outside, such as 9.999 against 10, show that the edges are
// compared without a tolerance.
INSTANTIATE_TEST_SUITE_P(Table, RectContainsTest,
                         ::testing::Values(ContainsCase{{5, 2}, true}, ContainsCase{{0, 0}, true},
                                           ContainsCase{{10, 2}, false}, ContainsCase{{5, 5}, false},
                                           ContainsCase{{9.999f, 4.999f}, true}, ContainsCase{{-0.001f, 2}, false}));

struct OverlapCase {
    Rect other;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.other; }

class RectOverlapsTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(RectOverlapsTest, TouchingEdgesDoNotOverlap) {
    const OverlapCase& c = GetParam();
    Rect r(0, 0, 10, 10);
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
    // Swapping the two must not change the answer, which matters most where one rectangle encloses
    // the other.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetric";
}

// The rows {2, 2, 1, 1} and {-5, -5, 30, 30} overlap without any edges crossing, so a test of edge
// crossings alone would miss them.
INSTANTIATE_TEST_SUITE_P(Table, RectOverlapsTest,
                         ::testing::Values(OverlapCase{Rect(5, 5, 10, 10), true}, OverlapCase{Rect(10, 0, 5, 5), false},
                                           OverlapCase{Rect(0, 10, 5, 5), false}, OverlapCase{Rect(2, 2, 1, 1), true},
                                           OverlapCase{Rect(-5, -5, 30, 30), true},
                                           OverlapCase{Rect(9.99f, 9.99f, 1, 1), true}));

TEST(RectTest, NegativeSizesNeedAllowInverse) {
    Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 0), true));
    // XMin is the lower edge whatever the sign of the width: the corners at 10 and 10 - 10 = 0 are
    // reported as 0 and 10.
    EXPECT_EQ(inverted.XMin(), 0.0f);
    EXPECT_EQ(inverted.XMax(), 10.0f);
    Rect other(5, 5, 2, 2);
    EXPECT_TRUE(inverted.Overlaps(other, true));
}

TEST(RectTest, MinMaxCentreAndSetters) {
    // The last two arguments are the max corner, not a size: width 5 - 1 = 4 and height 10 - 2 =
    // 8.
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.Center(), Vector2(3, 6));
    EXPECT_EQ(r.Min(), Vector2(1, 2));
    EXPECT_EQ(r.Max(), Vector2(5, 10));
    // Moving the min edge keeps the max edge.
    r.SetXMin(0);
    EXPECT_EQ(r.width, 5.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    // Moving the centre keeps the size, now 5 by 8, so the corner lands at (-2.5, -4).
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    // The y fraction would be 30 / 20 = 1.5 and is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 10, 20), {5, 30}), Vector2(0.5f, 1));
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), {0.5f, 0.25f}), Vector2(5, 5));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

} // namespace
} // namespace platform
