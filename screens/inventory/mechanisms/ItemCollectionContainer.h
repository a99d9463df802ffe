#pragma once
// A collection that only holds items for a window (the mechanism window's
// required slots): its size comes from the window, and its items are never
// used from it. A use of one of them is taken by the collection and does
// nothing, so a part laid into a mechanism stays a part.

#include <cstdint>

#include "game/items/collections/ItemCollectionBase.h"

namespace game::inventory {

class ItemCollectionContainer : public ItemCollectionBase {
public:
    std::uint32_t initialCollectionSize = 0;
    std::uint32_t InitialCollectionSize() const override { return initialCollectionSize; }
    void InitialCollectionSize(std::uint32_t value) override { initialCollectionSize = value; }
    bool OverrideUseMethod(InventoryItemBase&) override { return true; }
};

}  // namespace game::inventory
