#pragma once
// A slot of the loot window. A tap on an equippable item equips it when an
// empty equipment place of the player takes its type; anything else (or an
// item no place takes) goes into the player's bag. When the bag has no room
// the item stays in the box slot.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game::inventory {

class LootBoxSlot : public ItemCollectionSlot {
    HF_TYPE_BODY(LootBoxSlot)
public:
    void TriggerUse() override;
    void Repaint() override { ItemCollectionSlot::Repaint(); }

private:
    // True when the item was equipped; false when no empty place takes it or
    // equipping failed.
    bool EquipIntoEmptyPlace(InventoryItemBase& held);
    void MoveToBag(InventoryItemBase& held);
};
HF_TYPE(LootBoxSlot, "Inventory.UI.LootBoxSlot", HF_BASES(ItemCollectionSlot), .module = "Game")
HF_RECORD_DERIVED(LootBoxSlot, ItemCollectionSlot)

}  // namespace game::inventory
