#pragma once
// Makes a loot box of the home part of the player's stock: the box registers
// with the home storage while enabled, is recounted whenever its cells change,
// and gives up amounts of an item id out of its cells, smallest stacks first,
// when crafting or building draws on the home's boxes.
//
// Takes and removes change the cells in place (no ItemsChanged); the box asks
// for its own recount after each.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/items/storage/IHomeStorageBox.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BoxTrigger;

class HomeStorageBox : public platform::Behaviour, public inventory::IHomeStorageBox {
    HF_TYPE_BODY(HomeStorageBox)
public:
    // The name the loot window's collection carries while this box is open.
    static constexpr const char* kCollectionName = "HomeLocationBox";

    // The first loot box on the object or under it.
    BoxTrigger* Box();

    void CountItems(inventory::StorageCounts& counts) const override;
    InventoryItemBase* TakeItem(std::uint32_t itemId, std::uint32_t amount) override;
    std::uint32_t RemoveItem(std::uint32_t itemId, std::uint32_t amount) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The cells holding the id as (item, cell) pairs, smallest stack first.
    void CollectStacks(std::uint32_t itemId);
    void Refresh();

    platform::WeakRef<BoxTrigger> box_;
    std::vector<std::pair<InventoryItemBase*, std::uint32_t>> scratch_;
    platform::Connection itemsChanged_;
};
HF_TYPE(HomeStorageBox, "Survival.Loot.HomeStorageBox", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
