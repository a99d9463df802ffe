#include "game/locations/tutorial/CompassTracking.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void CompassTracking::SetAnchor(platform::Transform* anchor) { anchor_ = anchor; }

void CompassTracking::SetTarget(platform::Vector3 point) {
    targetTransform_ = nullptr;
    targetPoint_ = point;
}

void CompassTracking::SetTarget(platform::Transform& target) {
    targetPoint_.reset();
    targetTransform_ = &target;
}

void CompassTracking::ClearTarget() {
    targetPoint_.reset();
    targetTransform_ = nullptr;
}

void CompassTracking::SetArrivalDetection(bool on, float radius) {
    detect_ = on;
    radius_ = radius;
}

void CompassTracking::SetShown(bool shown) { wanted_ = shown; }

std::optional<platform::Vector3> CompassTracking::TargetPosition() const {
    if (platform::Transform* target = targetTransform_.Get()) return target->Position();
    return targetPoint_;
}

bool CompassTracking::HasTarget() const { return TargetPosition().has_value(); }

bool CompassTracking::Shown() const {
    platform::GameObject* shown = arrow.Get();
    return shown ? shown->ActiveSelf() : false;
}

void CompassTracking::LateUpdate() {
    platform::Transform* anchor = anchor_.Get();
    const std::optional<platform::Vector3> target = TargetPosition();
    if (platform::GameObject* shown = arrow.Get()) shown->SetActive(wanted_ && anchor && target);
    if (!anchor || !target) return;
    const platform::Vector3 at = anchor->Position() + offset;
    GetTransform().SetPosition(at);
    const float dx = target->x - at.x;
    const float dz = target->z - at.z;
    if (dx != 0.0f || dz != 0.0f) {
        const float yaw = std::atan2(dx, dz) * 180.0f / std::numbers::pi_v<float>;
        GetTransform().SetRotation(platform::Quaternion::Euler({0.0f, yaw, 0.0f}));
    }
    // Measured on the ground: the arrow floats above the player.
    if (detect_ && std::sqrt(dx * dx + dz * dz) < radius_) {
        detect_ = false;
        Arrived.Invoke();
    }
}

} // namespace game
