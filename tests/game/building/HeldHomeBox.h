#pragma once
// A box of the home that holds a fixed count of each item and gives none away:
// the home storage counts it, takes and removals find nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/items/storage/IHomeStorageBox.h"

namespace buildingtest {

struct HeldBox : game::inventory::IHomeStorageBox {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> held;
    void CountItems(game::inventory::StorageCounts& counts) const override {
        for (const auto& [id, count] : held) {
            counts[id].ItemId = id;
            counts[id].Count += count;
        }
    }
    game::InventoryItemBase* TakeItem(std::uint32_t, std::uint32_t) override { return nullptr; }
    std::uint32_t RemoveItem(std::uint32_t, std::uint32_t amount) override { return amount; }
};

} // namespace buildingtest
