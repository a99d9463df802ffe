#include "game/player/camera/OrbitCamera.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/input/Input.h"
#include "ui/pointer/PointerOverUi.h"

namespace game {

namespace {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

} // namespace

float OrbitCamera::ClampPitch(float pitch, float min, float max) {
    if (pitch < -360.0f) pitch += 360.0f;
    if (pitch > 360.0f) pitch -= 360.0f;
    return std::clamp(pitch, min, max);
}

void OrbitCamera::Start() {
    if (!target.Get())
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            target = &player->GetTransform();
    const platform::Transform* followed = target.Get();
    if (!followed) return;
    distance = platform::Vector3::Distance(GetTransform().Position(), followed->Position());
    startDistance_ = distance;
    desiredDistance_ = distance;
    maxDistance = std::max(maxDistance, distance);
    yaw_ = 0;
    pitch_ = 0;
    current_ = GetTransform().Position();
    started_ = true;
}

void OrbitCamera::ReadInput() {
    const platform::Vector3 pointer = platform::Input::mousePosition();
    if (platform::Input::GetMouseButtonDown(0)) {
        dragging_ = !pointer::PointerOverUi();
        lastPointer_ = pointer;
    }
    if (!platform::Input::GetMouseButton(0)) dragging_ = false;
    if (dragging_) {
        const platform::Vector3 moved = pointer - lastPointer_;
        yaw_ += moved.x * kAxisPerPixel * horizontalSpeed;
        pitch_ -= moved.y * kAxisPerPixel * verticalSpeed;
    }
    lastPointer_ = pointer;
    pitch_ = ClampPitch(pitch_, minPitch, maxPitch);
    const float scroll = platform::Input::mouseScrollDelta().y;
    if (scroll > kScrollDeadZone || scroll < -kScrollDeadZone)
        desiredDistance_ = std::clamp(distance - scroll * zoomSpeed, minDistance, maxDistance);
}

void OrbitCamera::LateUpdate() {
    const platform::Transform* followed = target.Get();
    if (!followed || !started_) return;
    ReadInput();
    const float dt = platform::Time::deltaTime();
    distance = platform::Mathf::SmoothDamp(distance, desiredDistance_, distanceVelocity_, distanceSmoothTime,
                                           kNoSpeedLimit, dt);
    const platform::Vector3 aim = followed->Position();
    desiredPosition_ = aim + platform::Quaternion::Euler(pitch_, yaw_, 0) * platform::Vector3(0, 0, -distance);
    current_.x = platform::Mathf::SmoothDamp(current_.x, desiredPosition_.x, velocity_.x, xzSmoothTime, kNoSpeedLimit, dt);
    current_.y = platform::Mathf::SmoothDamp(current_.y, desiredPosition_.y, velocity_.y, ySmoothTime, kNoSpeedLimit, dt);
    current_.z = platform::Mathf::SmoothDamp(current_.z, desiredPosition_.z, velocity_.z, xzSmoothTime, kNoSpeedLimit, dt);
    platform::Transform& camera = GetTransform();
    camera.SetPosition(current_);
    camera.LookAt(aim);
}

} // namespace game
