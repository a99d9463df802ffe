/*
 * Drives the location camera in two stages of a frame: Update forces the fixed view's lens and
 * angles, and LateUpdate then eases the position toward the target. Awake claims the instance slot
 * and looks for a player; Start looks again only when no target is set. Camera and target are held
 * weakly, so each use looks them up and skips its work when they are gone.
 */
#include "game/locations/scene/FollowTarget.h"

#include <limits>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

platform::WeakRef<FollowTarget> FollowTarget::instance_;

FollowTarget::~FollowTarget() {
    // Another camera may have taken the slot since, and its claim must survive this one's end.
    if (instance_.Get() == this) instance_.Reset();
}

void FollowTarget::Awake() {
    instance_ = this;
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        target = &player->GetTransform();
    camera_ = GetComponent<platform::Camera>();
}

void FollowTarget::Start() {
    // The player may wake after the camera in the same scene.
    if (!target.Get())
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            target = &player->GetTransform();
}

void FollowTarget::Update() {
    if (!fixedView) return;
    if (platform::Camera* camera = camera_.Get()) camera->fieldOfView = fieldOfView;
    GetTransform().SetEulerAngles(fixedAngles);
}

void FollowTarget::LateUpdate() {
    platform::Transform* followed = target.Get();
    if (!followed) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player && followed == &player->GetTransform() && player->FollowOff) return;
    const float dt = platform::Time::deltaTime();
    // velocity is SmoothDamp's running state, carried from one frame to the next. At 60 frames a
    // second the smooth time is about 0.033 s.
    GetTransform().SetPosition(platform::Vector3::SmoothDamp(GetTransform().Position(), followed->Position() + offset,
                                                             velocity, 2 * dt, std::numeric_limits<float>::infinity(),
                                                             dt));
}

void FollowTarget::SetPosition(const platform::Vector3& p) { GetTransform().SetPosition(p + offset); }

} // namespace game
