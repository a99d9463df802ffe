#pragma once
// A home storage box for benchmarks that only counts: it holds (id, count)
// pairs, takes nothing and removes whatever it is asked to.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/items/storage/HomeStorageInventory.h"

namespace bench {

struct CountingStorageBox : game::inventory::IHomeStorageBox {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> held;
    void CountItems(game::inventory::StorageCounts& counts) const override {
        for (const auto& [id, count] : held) {
            auto& entry = counts[id];
            entry.ItemId = id;
            entry.Count += count;
        }
    }
    game::InventoryItemBase* TakeItem(std::uint32_t, std::uint32_t) override { return nullptr; }
    std::uint32_t RemoveItem(std::uint32_t, std::uint32_t amount) override { return amount; }
};

}  // namespace bench
