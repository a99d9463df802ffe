/*
 * Turns the player's stay in a trigger volume into a routine that hits, waits and repeats. Entry
 * starts the routine and exit stops it through its handle, while derived classes supply the wait
 * and the name of the damage's source. They can also call HurtPlayer and StopHurting on their own
 * terms.
 */
#include "game/locations/hazards/PeriodicDamage.h"

#include "game/locations/doors/PlayerCollider.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {
namespace {

// A player without a movement controller counts as alive.
bool PlayerDead(const PlayerMainCharacterController& player) {
    const PlayerMovementController* movement = player.Movement();
    return movement && movement->IsDead();
}

} // namespace

void PeriodicDamage::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    // Cleared before the start: a death leaves it set, and the loop would then end without a
    // single hit.
    stopped_ = false;
    // A second enter report while inside keeps the one running rhythm.
    if (routine_.IsRunning()) return;
    routine_ = StartRoutine(Hurt());
}

void PeriodicDamage::OnTriggerExit(platform::Collider& other) {
    if (IsPlayerCollider(other)) StopHurting();
}

void PeriodicDamage::StopHurting() {
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = {};
}

std::int32_t PeriodicDamage::HurtPlayer(DamageType type) const {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // With no player there is nobody to hurt, and the taken amount is 0.
    if (!player) return 0;
    DamageInfo hit;
    hit.damage = Damage;
    hit.type = type;
    hit.source = Source();
    return player->TakeDamage(hit);
}

platform::Routine PeriodicDamage::Hurt() {
    const platform::WeakRef<PeriodicDamage> self(this);
    while (!stopped_) {
        const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        if (!player || PlayerDead(*player)) {
            stopped_ = true;
            break;
        }
        HurtPlayer(DamageType::Hit);
        co_await platform::WaitSeconds(Period());
        if (!self.Get()) co_return;
    }
}

} // namespace game
