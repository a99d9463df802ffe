#pragma once
// The shipped item tables with a bound inventory manager over a 20-slot bag
// and a second collection (a storage box, or the skill bar) that the manager
// does not draw from: the sides a mechanism's units come from.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/InventoryUI.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace mechanismtest {

enum : std::uint32_t {
    kKnife = 1,
    kAxe = 2,
    kBeans = 5,
    kBandage = 16,
    kWood = 21,
    kDiesel = 286,
    kBottle = 308,
};

class MechanismFixture : public itemstest::ShippedItemsFixture {
protected:
    MechanismFixture() {
        manager.Bind();
        bag.collectionName = "Inventory";
        bag.InitialCollectionSize(20);
        bag.Awake();
        manager.AddLootCollection(bag);
        box = MakeCollection(10, "Box");
    }
    ~MechanismFixture() override { manager.Unbind(); }

    // Fills every empty bag slot with full stacks of knives (stack 1), leaving `free` empty.
    void FillBag(std::uint32_t free) {
        std::uint32_t empty = 0;
        for (const auto& slot : bag.Items()) empty += slot->item() ? 0 : 1;
        for (std::uint32_t i = 0; i < bag.CollectionSize() && empty > free; ++i)
            if (!bag.Item(i).item()) {
                Put(bag, i, kKnife, 1);
                --empty;
            }
    }
    static std::uint32_t Count(const game::ItemCollectionBase& collection, std::uint32_t id) {
        return collection.GetItemCount(id);
    }

    game::InventoryManager manager;
    game::InventoryUI bag;
    std::unique_ptr<game::ItemCollectionBase> box;
};

}  // namespace mechanismtest
