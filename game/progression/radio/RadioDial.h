#pragma once
// The radio's dial turned by a drag stick. A drag begins when the stick leaves
// its dead zone: the angle between the stick and the dial is kept, and from the
// next frame on the dial follows the stick's angle with that offset, so the dial
// never jumps under the finger. Letting go (the stick back in its dead zone)
// ends the drag.

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace game {

class RadioDial {
public:
    // Both axes below this count as a stick at rest.
    static constexpr float kDeadZone = 0.1f;

    // The stick's angle clockwise from up, 0 to 360 degrees (0 for a zero stick).
    static float JoystickAngle(platform::Vector2 stick);
    // Any angle in degrees brought into [0, 360).
    static float Normalised(float degrees);

    // One frame: the dial's new Z angle when the dial turns, else none.
    std::optional<float> Step(platform::Vector2 stick, float dialZ);
    bool Dragging() const { return dragging_; }
    void Reset() { dragging_ = false; }

private:
    float offset_ = 0;
    bool dragging_ = false;
};

}  // namespace game
