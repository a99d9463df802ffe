/*
 * Measures navigation paths and finds points along them from their corners. Each public call first
 * copies the corners into the shared static buffer, so a later call overwrites what an earlier one
 * read, and results are returned by value.
 */
#include "game/actors/companions/NavPathUtils.h"

#include <algorithm>
#include <limits>

namespace game {

std::array<platform::Vector3, NavPathUtils::kMaxCorners> NavPathUtils::buffer_{};

std::size_t NavPathUtils::ReadCorners(const platform::NavMeshPath& path) {
    return static_cast<std::size_t>(path.GetCornersNonAlloc(buffer_));
}

float NavPathUtils::PathLength(const platform::NavMeshPath& path) {
    // Infinity ranks a path that can't be measured behind every finite length when distances are
    // compared.
    if (path.status == platform::NavMeshPathStatus::PathInvalid) return std::numeric_limits<float>::infinity();
    const std::size_t count = ReadCorners(path);
    if (count < 2) return std::numeric_limits<float>::infinity();
    float length = 0;
    for (std::size_t i = 1; i < count; ++i) length += platform::Vector3::Distance(buffer_[i - 1], buffer_[i]);
    return length;
}

platform::Vector3 NavPathUtils::PointAlongPath(const platform::NavMeshPath& path, float t,
                                               platform::Vector3& direction) {
    // Direction stays zero when the path has fewer than two corners.
    direction = platform::Vector3();
    const std::size_t count = ReadCorners(path);
    if (count == 0) return {};
    if (count == 1) return buffer_[0];
    auto last = [&] {
        direction = buffer_[count - 1] - buffer_[count - 2];
        return buffer_[count - 1];
    };
    if (t <= 0) {
        direction = buffer_[1] - buffer_[0];
        return buffer_[0];
    }
    if (t >= 1) return last();
    float total = 0;
    for (std::size_t i = 1; i < count; ++i) total += platform::Vector3::Distance(buffer_[i - 1], buffer_[i]);
    const float target = t * total;
    float start = 0;
    // Walks to the segment that holds the target length. With corners at 0, 4 and 10 on a line and
    // t = 0.5, the target is 5: the first segment ends at 4, so the second is used with f = (5 -
    // 4) / 6.
    for (std::size_t i = 1; i < count; ++i) {
        const float segment = platform::Vector3::Distance(buffer_[i - 1], buffer_[i]);
        if (start + segment > target) {
            direction = buffer_[i] - buffer_[i - 1];
            const float f = segment > 0 ? std::clamp((target - start) / segment, 0.0f, 1.0f) : 0.0f;
            return buffer_[i - 1] + (buffer_[i] - buffer_[i - 1]) * f;
        }
        start += segment;
    }
    // Reached when rounding leaves the target at or past the summed length, or when all corners
    // coincide.
    return last();
}

} // namespace game
