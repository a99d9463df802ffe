/*
 * Fills the empty camera hooks with lambdas that capture nothing and look the camera up when
 * called. A second call changes nothing, since the hooks are then set.
 */
#include "game/building/camera/BuildingCameraHooks.h"

#include "game/building/assistant/BuildingAssistantHooks.h"
#include "game/building/camera/CameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void UseBuildingCamera(BuildingAssistantHooks& hooks) {
    if (!hooks.moveOverObject)
        hooks.moveOverObject = [](platform::GameObject& target) {
            // The target's position is read once here, so an object that moves later does not
            // shift the glide's end.
            if (CameraController* camera = CameraController::Instance())
                camera->MoveOverObject(target.GetTransform().Position());
        };
    if (!hooks.selectCellAtViewCentre)
        hooks.selectCellAtViewCentre = [] {
            if (CameraController* camera = CameraController::Instance()) camera->SelectCellAtViewCentre();
        };
    if (!hooks.showFollowView)
        hooks.showFollowView = [] {
            if (CameraController* camera = CameraController::Instance()) camera->ShowFollowView();
        };
}

} // namespace game
