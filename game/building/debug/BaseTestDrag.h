#pragma once
// Drags a test object over the home base with the pointer: while the pointer
// drags on the object's collider, the object follows the pointer's point at
// `cameraDistance` in front of the main camera, on its own height.

#include "platform/engine/math/Vector3.h"

namespace platform {
class Transform;
struct PointerEventData;
}

namespace game {

struct BaseTestDrag {
    static void Follow(platform::Transform& object, const platform::PointerEventData& pointer, float cameraDistance);
};

} // namespace game
