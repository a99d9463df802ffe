/*
 * Switches on the listed objects when the player's collider enters. Empty references are skipped,
 * and entering again simply repeats the call.
 */
#include "game/locations/scripts/BunkerEnemyTrigger.h"

#include "game/locations/doors/PlayerCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void BunkerEnemyTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    for (const auto& ref : enemies)
        if (platform::GameObject* enemy = ref.Get()) enemy->SetActive(true);
}

} // namespace game
