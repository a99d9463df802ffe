// The inventory manager's pocket item: slot 0 of the current player's skill bar.
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/TessaryLogger.h"
#include "game/items/collections/ICollectionItem.h"
#include "ui/general/PlayerManager.h"

namespace game {
namespace {

// The current player's skill bar; logs what is missing.
ItemCollectionBase* CurrentSkillbar() {
    general::PlayerManager* players = general::PlayerManager::instance();
    if (!players) {
        TessaryLogger::LogError("Error PlayerManager == null");
        return nullptr;
    }
    InventoryPlayer* inventory = InventoryPlayer::Of(players->CurrentPlayer());
    if (!inventory) {
        TessaryLogger::LogError("Error inventoryPlayer == null");
        return nullptr;
    }
    ItemCollectionBase* skillbar = inventory->skillbarCollection();
    if (!skillbar) TessaryLogger::LogError("Error skillbarCollection == null");
    return skillbar;
}

}  // namespace

ICollectionItem* InventoryManager::GetFirstSkillbarSlot() const {
    ItemCollectionBase* skillbar = CurrentSkillbar();
    if (!skillbar || skillbar->CollectionSize() == 0) return nullptr;
    return &skillbar->Item(0u);
}

InventoryItemBase* InventoryManager::GetFirstSkillbarItem() const {
    ICollectionItem* slot = GetFirstSkillbarSlot();
    return slot ? slot->item() : nullptr;
}

}  // namespace game
