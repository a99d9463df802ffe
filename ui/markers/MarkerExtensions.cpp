/*
 * Limits vectors one component at a time through a shared helper, which also reports whether it
 * had to change the value.
 */
#include "ui/markers/MarkerExtensions.h"

namespace game::markers {

namespace {
// Only ever raises the flag, so several components can share it. The minimum is tested first and
// wins when the limits cross: 5 between 10 and 2 gives 10.
float ClampOne(float value, float min, float max, bool& clamped) {
    if (value < min) {
        clamped = true;
        return min;
    }
    if (value > max) {
        clamped = true;
        return max;
    }
    return value;
}
}  // namespace

platform::Vector3 Extensions::Clamp(platform::Vector3 value, platform::Vector3 min, platform::Vector3 max) {
    bool ignored = false;
    return {ClampOne(value.x, min.x, max.x, ignored), ClampOne(value.y, min.y, max.y, ignored),
            ClampOne(value.z, min.z, max.z, ignored)};
}

platform::Vector2 Extensions::Clamp(platform::Vector2 value, platform::Vector2 min, platform::Vector2 max, bool& clamped) {
    // Reset here because the helper does not lower it; a caller may reuse its variable.
    clamped = false;
    return {ClampOne(value.x, min.x, max.x, clamped), ClampOne(value.y, min.y, max.y, clamped)};
}

}  // namespace game::markers
