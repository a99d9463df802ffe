#pragma once
// Small value types of the navigation module.

#include <span>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace platform {

// Areas: 0 Walkable, 1 Not Walkable, 2 Jump (up to 16). An area mask has bit i
// for area i; AllAreas (-1) takes every area.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0;
    int mask = 0;  // the area bit of the polygon hit
    bool hit = false;
};

// A path's corners from its start to its end; Partial paths end at the
// reachable point nearest the target.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    // Copies up to results.size() corners; returns how many.
    int GetCornersNonAlloc(std::span<Vector3> results) const;
    // The summed length of the segments between the corners.
    float Length() const;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace platform
