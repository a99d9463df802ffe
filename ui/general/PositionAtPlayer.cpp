/*
 * Copies the current player's world position onto this object, looking the player up on each call,
 * so a changed player is followed without a stored reference.
 */
#include "ui/general/PositionAtPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"

namespace game::general {

void PositionAtPlayer::MoveToPlayer() {
    PlayerManager* manager = PlayerManager::instance();
    Player* player = manager ? manager->CurrentPlayer() : nullptr;
    if (!player) return;
    GetGameObject().GetTransform().SetPosition(player->GetGameObject().GetTransform().Position());
}

}  // namespace game::general
