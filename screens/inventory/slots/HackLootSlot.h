#pragma once
// A cell of a locked loot container's hack part. It hands its item to the
// player only once the container is hacked; a tap on a locked cell does
// nothing. The hacked flag follows the collection at every repaint.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game::inventory {

class HackLootSlot : public ItemCollectionSlot {
    HF_TYPE_BODY(HackLootSlot)
public:
    void SetHacked(bool isHack) { isHacked = isHack; }
    bool IsHacked() const { return isHacked; }

    void TriggerUse() override;
    void Repaint() override;

private:
    bool isHacked = false;
};
HF_TYPE(HackLootSlot, "Inventory.UI.HackLootSlot", HF_BASES(ItemCollectionSlot), .module = "Game")
HF_RECORD_DERIVED(HackLootSlot, ItemCollectionSlot)

}  // namespace game::inventory
