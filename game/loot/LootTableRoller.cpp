/*
 * Creates a random set of items from weighted-by-chance rows. Roll seeds the shared generator,
 * draws the item count, orders the rows by random keys, and walks them until enough are kept. Only
 * the order comes from the seeded generator; count, chances and stack sizes come from
 * platform::Random, so equal seeds need not give equal items.
 */
#include "game/loot/LootTableRoller.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "game/core/GameClock.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "platform/runtime/Random.h"

namespace game {

std::mt19937& LootTableRoller::Shared() {
    static std::mt19937 shared;
    return shared;
}

std::vector<InventoryItemBase*> LootTableRoller::Roll(std::uint32_t minAmount, std::uint32_t maxAmount) {
    const std::int64_t millis = now ? now() : GameClock::NowStatic();
    // Adding 1000 before the second remainder keeps the seed within 0 to 999 for negative times
    // too: -1 gives 999.
    Shared().seed(static_cast<std::uint32_t>(((millis % 1000) + 1000) % 1000));
    const auto count = static_cast<std::uint32_t>(
        platform::Random::Range(static_cast<int>(minAmount), static_cast<int>(maxAmount) + 1));
    std::vector<std::pair<std::uint32_t, std::size_t>> order;
    for (std::size_t i = 0; i < Entries.size(); ++i) order.emplace_back(Shared()(), i);
    // Equal keys keep the row order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    LastResult.clear();
    ItemController* catalogue = ItemController::Controller();
    for (const auto& [key, index] : order) {
        if (LastResult.size() >= count || !catalogue) break;
        const ItemGenerateEntry& row = Entries[index];
        // A row with chanceFactor 0 is never kept, and a skipped row does not use up the count.
        if (platform::Random::Value() >= row.chanceFactor) continue;
        InventoryItemBase& item = catalogue->InstantiateItemView(row.itemID);
        const auto amount = static_cast<std::uint32_t>(std::max(
            platform::Random::Range(static_cast<float>(row.minStackSize), static_cast<float>(row.maxStackSize)), 0.0f));
        item.CurrentStackSize(amount == 0 ? 1 : amount);
        LastResult.push_back(&item);
    }
    return LastResult;
}

} // namespace game
