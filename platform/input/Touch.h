#pragma once
// One finger on the screen, as polling reports it for the current frame.

#include "platform/engine/math/Vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace platform
