/*
 * One armed flag gates the shock. Fire clears it and schedules Rearm before it looks for the
 * player, so a shot that finds nobody within reach still spends the trap.
 */
#include "game/locations/scene/DoorTrap.h"

#include "game/items/DamageInfo.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void DoorTrap::Fire() {
    if (!armed_) return;
    armed_ = false;
    Invoke(&DoorTrap::Rearm, delay);
    if (platform::ParticleSystem* effect = sparks.Get()) effect->Play();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    const platform::Vector3 offset = player->GetTransform().Position() - GetTransform().Position();
    // Squared lengths are compared, which needs no square root: with a reach of 2.5 the limit is
    // 6.25, and a player exactly on the edge is hit.
    if (offset.SqrMagnitude() > reach * reach) return;
    DamageInfo shock;
    shock.damage = damage;
    shock.type = DamageType::LaserHit;
    shock.source = GetGameObject().Name();
    const std::int32_t taken = player->TakeDamage(shock);
    platform::Log::Info("[Traps] " + GetGameObject().Name() + " shocked the player for " + std::to_string(taken), this);
}

} // namespace game
