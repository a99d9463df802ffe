#pragma once
// The two collection variants of the crafting windows: a plain one whose size is
// its own field, and the 3 × 3 ingredient grid of the layout window.

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

class CraftingCollectionSimple : public ItemCollectionBase {
public:
    std::uint32_t initialCollectionSize = 0;
    std::uint32_t InitialCollectionSize() const override { return initialCollectionSize; }
    void InitialCollectionSize(std::uint32_t value) override { initialCollectionSize = value; }
    bool OverrideUseMethod(InventoryItemBase&) override { return false; }
};

class CraftingWindowLayoutCollectionUI : public ItemCollectionBase {
public:
    std::uint32_t initialCollectionSize = 9;
    std::uint32_t InitialCollectionSize() const override { return initialCollectionSize; }
    void InitialCollectionSize(std::uint32_t value) override { initialCollectionSize = value; }
};

}  // namespace game
