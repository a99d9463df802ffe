#include "game/player/hud/CameraPitchBillboard.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace game {

void CameraPitchBillboard::Awake() {
    if (const platform::Camera* camera = platform::Camera::main()) {
        cameraPosition_ = camera->GetTransform().Position();
        haveCamera_ = true;
    }
}

void CameraPitchBillboard::LateUpdate() {
    if (!haveCamera_) return;
    platform::Transform& marker = GetTransform();
    marker.LookAt(cameraPosition_);
    float pitch = std::fmod(marker.EulerAngles().x, 360.0f);
    if (pitch < 0) pitch += 360.0f;
    marker.SetEulerAngles({-pitch, 0, 0});
}

} // namespace game
