#include "game/locations/tutorial/CompassTracking.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void CompassTracking::SetPlayerTransform(platform::Transform* player) {
    player_ = player;
    Refresh();
}

void CompassTracking::SetTarget(platform::Transform* target) {
    target_ = target;
    Refresh();
}

void CompassTracking::Refresh() {
    GetGameObject().SetActive(target_.Get() && player_.Get());
}

void CompassTracking::LateUpdate() {
    platform::Transform* player = player_.Get();
    platform::Transform* target = target_.Get();
    if (!player || !target) {
        Refresh();
        return;
    }
    platform::Transform& pointer = GetTransform();
    pointer.SetLocalPosition(player->Position() + Offset);

    const platform::Vector3 toTarget = target->Position() - pointer.Position();
    // The zero direction looks nowhere: the look is then no turn at all
    // (asked of the look itself, it would log at every such frame).
    const platform::Quaternion look = toTarget.Magnitude() > 0.00001f
                                          ? platform::Quaternion::LookRotation(toTarget.Normalized(), platform::Vector3::Up())
                                          : platform::Quaternion::Identity();
    // Euler angles read back in [0, 360): the yaw is already positive.
    const float yaw = look.EulerAngles().y;
    pointer.SetRotation(platform::Quaternion::Euler(pointer.EulerAngles().x, yaw, 0.0f));

    if (checkDistance_ && reactDistance_ > platform::Vector3::Distance(target->Position(), pointer.Position())) {
        checkDistance_ = false;
        TargetReached.Invoke();
    }
}

} // namespace game
