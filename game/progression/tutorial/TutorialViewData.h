#pragma once
// What a hint needs to lay itself out: the tutorial's id and message term,
// the target's rect, and the arrow and message offsets and the arrow's turn
// (degrees, counter-clockwise) read from the row.

#include <string>

#include "platform/engine/math/Vector2.h"

namespace platform {
class RectTransform;
}

namespace game::tutorial {

struct TutorialViewData {
    std::string Id;
    platform::RectTransform* TargetRect = nullptr;
    std::string Message;
    platform::Vector2 ArrowOffset;
    float ArrowRotation = 0;
    platform::Vector2 MessageOffset;
};

}  // namespace game::tutorial
