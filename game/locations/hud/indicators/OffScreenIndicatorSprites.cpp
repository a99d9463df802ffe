/*
 * Builds sprite indicators under a disc object and places each one where the eye-to-target line
 * crosses the disc's plane. A crossing within the radius shows the indicator there in its
 * on-screen state; one farther out, or a target behind the camera, puts it on the rim in its
 * off-screen state. State and position are settled first, since the rotation at the end is worked
 * out from the new position.
 */
#include "game/locations/hud/indicators/OffScreenIndicatorSprites.h"

#include <cmath>
#include <numbers>

#include "game/locations/hud/indicators/ArrowIndicatorKinds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"

namespace game {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
} // namespace

// Returns null before anything is created when the disc is gone, so no stray object is left in the
// scene. The indicatorID must be a valid index into configs, as it is not checked here.
std::unique_ptr<ArrowIndicator> OffScreenIndicatorSprites::Make(platform::Transform& target, int indicatorID) {
    platform::GameObject* disc = parent.Get();
    if (!disc) return nullptr;
    const Indicator& config = configs[indicatorID];
    platform::GameObject& made = platform::GameObject::Create("Indicator");
    made.GetTransform().SetParent(&disc->GetTransform(), false);
    made.GetTransform().SetLocalScale({indicatorScale, indicatorScale, indicatorScale});
    auto& renderer = made.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = config.offScreenSprite;
    renderer.color = config.offScreenColor;
    return std::make_unique<ArrowIndicatorVR>(config, indicatorID, target, renderer);
}

void OffScreenIndicatorSprites::UpdateIndicatorPosition(ArrowIndicator& indicator, int id) {
    platform::Camera* camera = platform::Camera::main();
    platform::GameObject* disc = parent.Get();
    platform::Transform* target = indicator.Target();
    platform::GameObject* shown = indicator.Object();
    if (!camera || !disc || !target || !shown) return;
    const platform::Transform& eye = camera->GetTransform();
    const platform::Vector3 eyeAt = eye.Position();
    // Each indicator a hair nearer the camera, so overlapping ones do not fight.
    const platform::Vector3 c = disc->GetTransform().Position() + (eyeAt - disc->GetTransform().Position()).Normalized() *
                                                                      (static_cast<float>(id) * 0.001f);
    // The plane faces back along the camera's view through the shifted centre, so id 3 is tested
    // on a plane centred 0.003 units nearer the eye than id 0.
    const platform::Plane plane(-eye.Forward(), c);
    const platform::Vector3 aim = target->Position() + indicator.Config().targetOffset;
    float enter = 0;
    const platform::Ray sight(eyeAt, aim - eyeAt);
    platform::Transform& moved = shown->GetTransform();
    if (plane.Raycast(sight, enter) && enter > 0) {
        const platform::Vector3 hit = sight.GetPoint(enter);
        if (platform::Vector3::Distance(hit, c) > radius) {
            indicator.SetState(false);
            moved.SetPosition(c + (hit - c).Normalized() * radius);
        } else {
            indicator.SetState(true);
            moved.SetPosition(hit);
        }
    } else {
        // A target behind the camera has no crossing ahead of the eye, so the ray is cast from the
        // target through the eye instead. That crossing lies on the opposite side of the centre,
        // hence the minus when the rim point is taken. If this ray misses too, the indicator keeps
        // its last position and state.
        const platform::Ray back(aim, eyeAt - aim);
        if (plane.Raycast(back, enter) && enter > 0) {
            const platform::Vector3 hit = back.GetPoint(enter);
            moved.SetPosition(c - (hit - c).Normalized() * radius);
            indicator.SetState(false);
        }
    }
    // This default cancels the 90 taken off below, leaving minus the camera's roll. A rotating
    // look uses its direction from the disc's centre instead: at the top the angle is 90 and the
    // turn 0, at the right the angle is 0 and the turn -90.
    float angle = 90.0f - eye.EulerAngles().z;
    if (indicator.DisplayedLookRotates()) {
        const platform::Vector3 local = moved.LocalPosition();
        angle = std::atan2(local.y, local.x) * kDegrees;
    }
    moved.SetLocalRotation(platform::Quaternion::Euler(0, 0, angle - 90));
}

} // namespace game
