#pragma once
// Money lying in the world or in a reward: picking it up books its stack as
// the item's currency and the object goes; it is never used.

#include "game/items/InventoryItemBase.h"

namespace game {

class CurrencyInventoryItem : public InventoryItemBase {
public:
    std::unique_ptr<InventoryItemBase> Clone() const override;
    // One row: "Amount" and the currency's text for the stack.
    ItemInfo GetInfo() const override;
    // Adds the stack to the player's currency; a live object is destroyed. True.
    bool PickupItem(const std::string& collectionName) override;
    std::int32_t UseHandler() override { return -2; }

protected:
    bool IsPlainItem() const override { return false; }
};

}  // namespace game
