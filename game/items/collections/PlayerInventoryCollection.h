#pragma once
// A collection of the player's own (the ones InventoryRoot makes): for every
// item object it receives it publishes an ItemReceivedEvent with the units
// added, the item's remaining durability fraction, its name and the source
// tag of the add.

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

class PlayerInventoryCollection : public ItemCollectionBase {
public:
    void AnalyticItemReceived(const ItemList& items, std::uint32_t amount, const std::string& source) override;
};

}  // namespace game
