// Path lengths and points along paths through the shared corner buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/companions/NavPathUtils.h"

namespace companiontest {
namespace {

using game::NavPathUtils;
using platform::Vector3;

// Builds a path by hand, with no navigation mesh behind it, complete unless a status is given.
platform::NavMeshPath Path(std::vector<Vector3> corners,
                           platform::NavMeshPathStatus status = platform::NavMeshPathStatus::PathComplete) {
    platform::NavMeshPath path;
    path.corners = std::move(corners);
    path.status = status;
    return path;
}

TEST(NavPathUtils, LengthIsInfiniteBelowTwoCornersOrForAnInvalidPathAndSumsTheSegmentsElse) {
    EXPECT_TRUE(std::isinf(NavPathUtils::PathLength(Path({}))));
    EXPECT_TRUE(std::isinf(NavPathUtils::PathLength(Path({Vector3(1, 0, 0)}))));
    // The status outweighs the corners: these two alone would give a length of 2.
    EXPECT_TRUE(std::isinf(NavPathUtils::PathLength(
        Path({Vector3(), Vector3(2, 0, 0)}, platform::NavMeshPathStatus::PathInvalid))));
    EXPECT_FLOAT_EQ(NavPathUtils::PathLength(Path({Vector3(), Vector3(2, 0, 0), Vector3(2, 0, 4)})), 6);
    // Only the first 150 corners count.
    std::vector<Vector3> many;
    // The full line is 199 long, but 150 corners one unit apart span only 149 segments.
    for (int i = 0; i < 200; ++i) many.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(NavPathUtils::PathLength(Path(many)), 149);
}

TEST(NavPathUtils, PointAlongPathWalksTheSegmentsByShareOfLength) {
    // Segments of lengths 2 and 4.
    const auto path = Path({Vector3(), Vector3(2, 0, 0), Vector3(2, 0, 4)});
    struct Case {
        float t;
        Vector3 point, direction;
    };
    // The total is 6, so 0.5 means 3 units: 2 use up the first segment and 1 goes into the second,
    // giving (2, 0, 1). Shares below 0 or above 1 are held to the ends. The direction is the whole
    // vector of the segment reached, not a unit vector, hence (0, 0, 4).
    for (const Case& c : std::vector<Case>{{0.5f, Vector3(2, 0, 1), Vector3(0, 0, 4)},
                                           {0.25f, Vector3(1.5f, 0, 0), Vector3(2, 0, 0)},
                                           {-1, Vector3(), Vector3(2, 0, 0)},
                                           {0, Vector3(), Vector3(2, 0, 0)},
                                           {1, Vector3(2, 0, 4), Vector3(0, 0, 4)},
                                           {3, Vector3(2, 0, 4), Vector3(0, 0, 4)}}) {
        // Filled in by the call and compared as well, since the point alone would not show which
        // segment was chosen.
        Vector3 direction;
        const Vector3 point = NavPathUtils::PointAlongPath(path, c.t, direction);
        EXPECT_NEAR(Vector3::Distance(point, c.point), 0, 1e-5f) << "t " << c.t;
        EXPECT_NEAR(Vector3::Distance(direction, c.direction), 0, 1e-5f) << "t " << c.t;
    }
}

} // namespace
} // namespace companiontest
