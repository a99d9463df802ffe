#pragma once
// The vector clamps of the marker tracking.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game::markers {

class Extensions {
public:
    Extensions() = delete;

    // Component by component.
    static platform::Vector3 Clamp(platform::Vector3 value, platform::Vector3 min, platform::Vector3 max);
    // A component below its minimum becomes the minimum, else one above its
    // maximum the maximum; `clamped` tells whether any changed.
    static platform::Vector2 Clamp(platform::Vector2 value, platform::Vector2 min, platform::Vector2 max, bool& clamped);
};

}  // namespace game::markers
