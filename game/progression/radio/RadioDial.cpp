/*
 * Turns a drag stick into dial angles: the first frame outside the dead zone stores an offset, and
 * later frames apply it to the stick's angle.
 */
#include "game/progression/radio/RadioDial.h"

#include <algorithm>
#include <cmath>

namespace game {

float RadioDial::JoystickAngle(platform::Vector2 stick) {
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (length <= 0.00001f) return 0;
    const float x = stick.x / length;
    const float y = stick.y / length;
    // The angle to up (0, 1): the dot product is y.
    const float angle = std::acos(std::clamp(y, -1.0f, 1.0f)) * 57.29578f;
    return x < 0 ? 360.0f - angle : angle;
}

float RadioDial::Normalised(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    // A tiny negative remainder plus 360 can round to 360 itself, which lies outside the range.
    return z >= 360.0f ? 0.0f : z;
}

std::optional<float> RadioDial::Step(platform::Vector2 stick, float dialZ) {
    if (std::fabs(stick.x) < kDeadZone && std::fabs(stick.y) < kDeadZone) {
        dragging_ = false;
        return std::nullopt;
    }
    const float angle = JoystickAngle(stick);
    if (!dragging_) {
        // With the dial at 30 and the stick at 90 the offset is -240. Holding still then gives
        // -330, the same direction as 30; moving the stick to 100 gives -340, which is 20.
        offset_ = angle - (360.0f - dialZ);
        dragging_ = true;
        return std::nullopt;
    }
    return offset_ - angle;
}

}  // namespace game
