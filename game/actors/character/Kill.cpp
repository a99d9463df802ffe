/*
 * Polls the flag every frame and sends the blow through the character's normal TakeDamage, trying
 * the player before the creature.
 */
#include "game/actors/character/Kill.h"

#include "game/actors/character/EnemyCharacter.h"
#include "game/items/DamageInfo.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void Kill::Update() {
    if (!kill) return;
    kill = false;
    // A creature's armour still applies: at the cap of 95, 50 of the 1000 gets through.
    const DamageInfo hit{kDamage, DamageType::None, kSource, false, false};
    if (auto* player = GetComponent<PlayerMainCharacterController>())
        player->TakeDamage(hit);
    else if (auto* creature = GetComponent<EnemyCharacter>())
        creature->TakeDamage(hit);
    else
        platform::Log::Warning("[Kill] " + GetGameObject().Name() + " has no character to kill", this);
}

} // namespace game
