/*
 * Computes random points, box measures, rotations and nearest-point lookups without keeping state
 * of its own. RandomPointInside builds on RandomVector, and the three lookups here share
 * NearestIndex, differing in how they read a position and what they do when it returns -1.
 */
#include "framework/utility/VectorUtils.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace framework::VectorUtils {

using platform::Vector3;

Vector3 RandomVector(Vector3 min, Vector3 max) {
    const float x = platform::Random::Range(min.x, max.x);
    const float y = platform::Random::Range(min.y, max.y);
    const float z = platform::Random::Range(min.z, max.z);
    return {x, y, z};
}

float Volume(const platform::Bounds& bounds) {
    const Vector3 s = bounds.Size();
    return s.x * s.y * s.z;
}

float MaxAspect(const platform::Bounds& bounds) {
    const Vector3 s = bounds.Size();
    // Both directions of each pair are tried, so no sorting is needed: sizes (4, 2, 1) give 4 / 1
    // = 4. A single zero size gives infinity.
    return std::max({s.x / s.y, s.x / s.z, s.y / s.x, s.y / s.z, s.z / s.y, s.z / s.x});
}

Vector3 RandomPointInside(const platform::Bounds& bounds) {
    // Halving the extents leaves a quarter of the size on each side: a box 4 wide yields offsets
    // from -1 to 1 on that axis.
    const Vector3 half = bounds.Extents() / 2.0f;
    return bounds.Center() + RandomVector(-half, half);
}

Vector3 RotateAroundPivot(Vector3 point, Vector3 pivot, platform::Quaternion angle) {
    // Rotation acts about the origin, so the pivot is subtracted first and added back after.
    // Turning (2, 0, 0) by 180 degrees about the y axis through pivot (1, 0, 0) gives the origin.
    return pivot + angle * (point - pivot);
}

Vector3 Apply(Vector3 point, const std::function<float(float)>& method) {
    const float x = method(point.x);
    const float y = method(point.y);
    const float z = method(point.z);
    return {x, y, z};
}

platform::Quaternion EulerFromTangents(Vector3 point) {
    // Euler takes degrees while atan returns radians, hence the factor: a component of 1 becomes
    // 45 degrees.
    return platform::Quaternion::Euler(std::atan(point.x) * platform::Mathf::Rad2Deg,
                                       std::atan(point.y) * platform::Mathf::Rad2Deg,
                                       std::atan(point.z) * platform::Mathf::Rad2Deg);
}

Vector3 Atan2PerAxis(Vector3 f, Vector3 s) {
    // The axes are shifted by one: with f and s both (0, 1, 0), the y pair lands in x, giving
    // (pi/4, 0, 0).
    return {std::atan2(f.y, s.y), std::atan2(f.z, s.z), std::atan2(f.x, s.x)};
}

bool ApproximatelyEqual(Vector3 a, Vector3 b, float epsilon) {
    // An epsilon of 0.01 accepts distances below 0.1. The comparison is strict, so with epsilon 0
    // even identical vectors fail.
    return (a - b).SqrMagnitude() < epsilon;
}

namespace {
// The index of the nearest point, -1 when nothing is nearer than infinity.
template <class T, class Point>
int NearestIndex(std::span<const T> items, Vector3 target, Point point) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float d = (point(items[i]) - target).SqrMagnitude();
        // The strict comparison keeps the earlier of two equal distances, and a NaN distance never
        // wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}
}  // namespace

Vector3 GetNearest(Vector3 destination, std::span<const Vector3> dots) {
    const int index = NearestIndex(dots, destination, [](Vector3 v) { return v; });
    // The zero vector could also be a real point, so the logged error is what tells a failed
    // search apart.
    if (index < 0) {
        platform::Log::Error(kNoNearestMessage);
        return Vector3::Zero();
    }
    return dots[static_cast<std::size_t>(index)];
}

Vector3 GetClosest(std::span<const Vector3> dots, Vector3 target) {
    const int index = NearestIndex(dots, target, [](Vector3 v) { return v; });
    // Nothing signals a failed search here; a caller that must distinguish it from a point at the
    // origin has to check the input first.
    return index < 0 ? Vector3::Zero() : dots[static_cast<std::size_t>(index)];
}

platform::RaycastHit GetClosest(std::span<const platform::RaycastHit> hits, Vector3 target) {
    const int index = NearestIndex(hits, target, [](const platform::RaycastHit& h) { return h.point; });
    return index < 0 ? platform::RaycastHit{} : hits[static_cast<std::size_t>(index)];
}

}  // namespace framework::VectorUtils
