/*
 * Backs the home storage's box interface with a small real item collection, so tests can set what
 * a box holds. Enabling the component registers it with the storage and disabling it takes it out
 * again. Taking and removing go to the collection first and then refresh the box, so the storage
 * sees the new contents; code that changes the slots directly has to ask for that refresh itself.
 */
#pragma once
// A storage box of the home over a small collection: the home storage counts
// it, takes from it and removes from it like any box the home registers.

#include <cstdint>
#include <memory>

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "tests/game/items/ItemsFixture.h"

namespace craftingtest {

using game::inventory::HomeStorageInventory;

class HomeBox : public platform::Behaviour, public game::inventory::IHomeStorageBox {
    HF_TYPE_BODY(HomeBox)
public:
    HomeBox() : slots(itemstest::ItemCatalogueParts::MakeCollection(4, "HomeBox")) {}
    void OnEnable() override { HomeStorageInventory::Instance()->RegisterBox(this); }
    void OnDisable() override {
        if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) storage->UnregisterBox(this);
    }
    void CountItems(game::inventory::StorageCounts& counts) const override {
        for (const auto& slot : slots->Items())
            if (const game::InventoryItemBase* item = slot->item()) {
                // Adds to what the entry already holds: stacks of 3 and 4 of one item give 7, and
                // amounts already in the map are kept.
                auto& entry = counts[item->ID()];
                entry.ItemId = item->ID();
                entry.Count += item->CurrentStackSize();
            }
    }
    game::InventoryItemBase* TakeItem(std::uint32_t itemId, std::uint32_t amount) override {
        // An amount of 0 gives null without asking the collection; the refresh still runs.
        game::InventoryItemBase* item = amount == 0 ? nullptr : slots->TakeItem(itemId, amount);
        HomeStorageInventory::Existing()->RefreshBox(this);
        return item;
    }
    std::uint32_t RemoveItem(std::uint32_t itemId, std::uint32_t amount) override {
        const std::uint32_t removed = slots->RemoveItem(itemId, amount);
        HomeStorageInventory::Existing()->RefreshBox(this);
        // The return value is the shortfall: asked for 5 with 3 removed, it returns 2.
        return amount - removed;
    }
    std::unique_ptr<game::ItemCollectionBase> slots;
};
HF_TYPE(HomeBox, "Tests.Crafting.HomeBox", HF_BASES(platform::Behaviour))

}  // namespace craftingtest
