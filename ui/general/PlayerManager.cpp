#include "ui/general/PlayerManager.h"

#include "game/items/InventoryPlayer.h"
#include "game/items/ItemWorld.h"
#include "ui/general/Player.h"

namespace game::general {

void PlayerManager::SetCurrentPlayer(Player* player) {
    Player* old = currentPlayer_.Get();
    currentPlayer_ = player;
    if (ItemWorld* world = ItemWorld::Current()) {
        InventoryPlayer* inventory = player ? player->GetInventoryPlayer() : nullptr;
        world->currentPlayer = inventory ? inventory->characterStats : nullptr;
    }
    playerChanged_.Invoke(old, player);
}

}  // namespace game::general
