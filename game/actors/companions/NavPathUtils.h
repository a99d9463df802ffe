#pragma once
// Lengths of navigation paths and points along them, read through one shared
// buffer of 150 corners (longer paths are cut to their first 150). Main thread
// only, for the buffer.

#include <array>
#include <cstddef>

#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"

namespace game {

class NavPathUtils {
public:
    static constexpr std::size_t kMaxCorners = 150;

    // +infinity for an invalid path or one of fewer than two corners; else the
    // summed straight lengths between consecutive corners.
    static float PathLength(const platform::NavMeshPath& path);
    // The point at share t of the path's length (t clamped to its ends), and the
    // direction of the segment that holds it; the path has two corners or more.
    static platform::Vector3 PointAlongPath(const platform::NavMeshPath& path, float t, platform::Vector3& direction);

private:
    static std::size_t ReadCorners(const platform::NavMeshPath& path);
    static std::array<platform::Vector3, kMaxCorners> buffer_;
};

} // namespace game
