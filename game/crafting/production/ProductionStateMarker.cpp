/*
 * Start takes the camera and canvas once, and LateUpdate then places the root in the world from
 * the target's position.
 */
#include "game/crafting/production/ProductionStateMarker.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace game {

void ProductionStateMarker::Start() {
    // The home's main camera is the one its camera controller drives.
    camera = platform::Camera::main();
    canvas = GetComponentInParent<platform::Canvas>(true);
    if (platform::Canvas* drawn = canvas.Get()) drawn->worldCamera = camera;
}

void ProductionStateMarker::LateUpdate() {
    platform::Transform* moved = root.Get();
    const platform::Transform* target = followTarget.Get();
    if (!moved || !target) return;
    // The position is set before LookAt because the facing depends on it. Without a camera the
    // root still follows but keeps its rotation.
    moved->SetPosition(target->Position() + offset);
    if (const platform::Camera* view = camera.Get()) moved->LookAt(view->GetTransform().Position());
}

} // namespace game
