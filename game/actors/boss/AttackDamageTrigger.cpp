/*
 * Hurts the player at most once per enabling: the trigger callbacks keep playerInside_ current,
 * and the routine started by OnEnable reads it only after the delay.
 */
#include "game/actors/boss/AttackDamageTrigger.h"
#include "game/locations/doors/PlayerCollider.h"

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void AttackDamageTrigger::OnEnable() { StartRoutine(ApplyDamage()); }

platform::Routine AttackDamageTrigger::ApplyDamage() {
    co_await platform::WaitSeconds(delay);
    // Only the position at this moment counts: a player who left during the delay is spared, one
    // who stepped in late is hit.
    if (!playerInside_) co_return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) co_return;
    player->TakeDamage(DamageInfo{Damage, DamageType::Hit, kSource});
}

void AttackDamageTrigger::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) playerInside_ = true;
}

void AttackDamageTrigger::OnTriggerExit(platform::Collider& other) {
    if (IsPlayerCollider(other)) playerInside_ = false;
}

} // namespace game
