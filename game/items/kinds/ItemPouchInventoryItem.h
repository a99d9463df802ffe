#pragma once
// A pack that opens into one random item of its ItemsForGenerate, or into
// nothing when every entry misses its chance. Each use opens one unit: a
// pouch alone in its slot gives way to its item, one of a larger stack stays
// with one unit less and its item is added beside it.

#include <vector>

#include "game/items/InventoryItemBase.h"

namespace game {

class ItemPouchInventoryItem : public InventoryItemBase {
public:
    std::unique_ptr<InventoryItemBase> Clone() const override;
    // -2 (refused: no room for the item) or 1.
    std::int32_t UseHandler() override;
    // The base notice, then the pouch's stats on the current player.
    void NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) override;
    // The items of the last roll (live objects of the world, or none).
    const std::vector<InventoryItemBase*>& generatedItems() const { return generated_; }

protected:
    bool IsPlainItem() const override { return false; }

private:
    // At most one item: the first entry, in random order, whose chance beats a uniform draw.
    InventoryItemBase* Roll();
    // Puts `item` into this pouch's slot in its place.
    void ExchangeItems(InventoryItemBase& item);

    std::vector<InventoryItemBase*> generated_;
};

}  // namespace game
