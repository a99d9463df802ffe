#pragma once
// The zone of a location that saved records and fresh spawns must lie in: a
// rectangle of half-sizes X (along x) and Y (along z) about the origin, open
// at its edges. A zone of zero size holds everything.
#include "platform/engine/math/Vector2.h"

namespace game {

inline bool IsInZone(platform::Vector2 zoneSize, float x, float z) {
    if (zoneSize.x == 0.0f && zoneSize.y == 0.0f) return true;
    return -zoneSize.x < x && x < zoneSize.x && -zoneSize.y < z && z < zoneSize.y;
}

} // namespace game
