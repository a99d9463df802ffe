/*
 * Kill sends an ordinary hit through the player's TakeDamage and sets no health itself, so whether
 * the player dies depends on the damage field and on how that call treats it.
 */
#include "game/actors/bots/PlayerKillSwitch.h"

#include "game/core/developer/DeveloperMode.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/runtime/Log.h"

namespace game {

void PlayerKillSwitch::Kill() {
    if (!DeveloperMode::IsEnabled()) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    DamageInfo hit;
    hit.damage = damage;
    hit.type = DamageType::Hit;
    hit.source = kSource;
    platform::Log::Info("[Developer] " + GetGameObject().Name() + " kills the player", this);
    player->TakeDamage(hit);
}

} // namespace game
