/*
 * Turns a pointer position into a place at the object's own height, and does nothing without a
 * main camera.
 */
#include "game/building/debug/BaseTestDrag.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"

namespace game {

void BaseTestDrag::Follow(platform::Transform& object, const platform::PointerEventData& pointer, float cameraDistance) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // The third component is the depth from the camera, not a screen coordinate.
    const platform::Vector3 world = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, cameraDistance});
    const platform::Vector3 at = object.Position();
    object.SetPosition({world.x, at.y, world.z});
}

} // namespace game
