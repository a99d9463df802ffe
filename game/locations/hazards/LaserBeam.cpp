/*
 * Hits the player at most once per stay in the trigger, and only while the beam is shown. Entering
 * starts a check that waits for shown_, and leaving cancels it. The show cycle is a separate
 * routine, so restarting it does not disturb a check in progress.
 */
#include "game/locations/hazards/LaserBeam.h"

#include "game/items/DamageInfo.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void LaserBeam::Awake() { animator_ = platform::WeakRef<platform::Animator>(GetComponent<platform::Animator>()); }

void LaserBeam::SetShown(bool shown) {
    // Recorded even when there is no beam object, because HitCheck reads this flag and not the
    // visible object.
    shown_ = shown;
    if (platform::GameObject* visible = beam.Get()) visible->SetActive(shown);
}

void LaserBeam::Play(const char* state) {
    if (platform::Animator* animator = animator_.Get()) animator->Play(state);
}

void LaserBeam::ShowLaser() {
    // The running cycle is stopped first, so it cannot play another state over the one set here.
    if (cycle_.IsRunning()) StopRoutine(cycle_);
    cycle_ = {};
    Play(kShowState);
}

void LaserBeam::RestartCycle() {
    if (cycle_.IsRunning()) StopRoutine(cycle_);
    cycle_ = StartRoutine(Cycle());
}

void LaserBeam::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    alreadyHit_ = false;
    // One check per stay: a second enter report must not add a second hit.
    if (hitCheck_.IsRunning()) StopRoutine(hitCheck_);
    hitCheck_ = StartRoutine(HitCheck());
}

void LaserBeam::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (hitCheck_.IsRunning()) StopRoutine(hitCheck_);
    hitCheck_ = {};
}

// If the player enters three frames before the beam is shown, OnDarkFrame runs three times and
// then the hit lands. The loop ends there, so staying longer costs nothing more until the next
// enter resets alreadyHit_.
platform::Routine LaserBeam::HitCheck() {
    const platform::WeakRef<LaserBeam> self(this);
    while (!alreadyHit_) {
        if (shown_) {
            Hit();
            break;
        }
        OnDarkFrame();
        co_await platform::NextFrame();
        // The beam may have been destroyed during the wait, so its members are not read before
        // this check.
        if (!self.Get()) co_return;
    }
}

void LaserBeam::Hit() {
    alreadyHit_ = true;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    DamageInfo hit;
    hit.damage = kHitDamage;
    hit.type = DamageType::LaserHit;
    hit.source = "Laser";
    const std::int32_t taken = player->TakeDamage(hit);
    platform::Log::Info("[Lasers] " + GetGameObject().Name() + " hit the player for " + std::to_string(taken), this);
}

} // namespace game
