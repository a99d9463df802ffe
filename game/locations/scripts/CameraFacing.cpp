/*
 * Turns an object by the camera's rotation alone, not its position, so billboards sharing a camera
 * and settings stand parallel.
 */
#include "game/locations/scripts/CameraFacing.h"

#include "platform/engine/Transform.h"

namespace game {

platform::Vector3 CameraFacing::AxisVector(CameraFacingAxis axis) {
    switch (axis) {
    case CameraFacingAxis::down: return {0, -1, 0};
    case CameraFacingAxis::left: return {-1, 0, 0};
    case CameraFacingAxis::right: return {1, 0, 0};
    case CameraFacingAxis::forward: return {0, 0, 1};
    case CameraFacingAxis::back: return {0, 0, -1};
    case CameraFacingAxis::up: break;
    }
    // Up, and any value outside the enum, ends here.
    return {0, 1, 0};
}

void CameraFacing::Awake() {
    if (!referenceCamera.Get()) referenceCamera = platform::Camera::main();
}

void CameraFacing::Update() {
    const platform::Camera* camera = referenceCamera.Get();
    if (!camera) return;
    const platform::Quaternion view = camera->GetTransform().Rotation();
    platform::Transform& self = GetTransform();
    // With an unrotated camera the object's forward points along (0, 0, -1), against the view;
    // reverseFace turns it along the view.
    const platform::Vector3 toward = reverseFace ? platform::Vector3(0, 0, 1) : platform::Vector3(0, 0, -1);
    self.LookAt(self.Position() + view * toward, view * AxisVector(axis));
}

} // namespace game
