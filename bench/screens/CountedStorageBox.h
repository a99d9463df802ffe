#pragma once
// A home storage box for benchmarks that only reports what it holds: offers
// and checks count it, and it never gives anything up.

#include <cstdint>
#include <utility>

#include "game/items/storage/IHomeStorageBox.h"

namespace benchscreens {

class CountedBox : public game::inventory::IHomeStorageBox {
public:
    explicit CountedBox(game::inventory::StorageCounts held) : held_(std::move(held)) {}
    void CountItems(game::inventory::StorageCounts& counts) const override {
        for (const auto& [id, entry] : held_) {
            auto& total = counts[id];
            total.ItemId = id;
            total.Count += entry.Count;
        }
    }
    game::InventoryItemBase* TakeItem(std::uint32_t, std::uint32_t) override { return nullptr; }
    std::uint32_t RemoveItem(std::uint32_t, std::uint32_t amount) override { return amount; }

private:
    game::inventory::StorageCounts held_;
};

} // namespace benchscreens
