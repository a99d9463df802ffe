#pragma once
// Rolls a pouch's contents from its rows: a count between two bounds, then the
// rows in a shuffled order, each kept when its chance comes up, until the count
// is reached. Every row is visited at most once, so a roll may give fewer
// items. The shuffle uses one generator shared by all rollers, reseeded before
// each roll from the millisecond part of the current time: two rolls within
// one millisecond shuffle the rows alike.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "game/items/catalogue/ItemRows.h"

namespace game {

class InventoryItemBase;

using ItemGenerateEntry = InventoryItemGeneratorItem;

class LootTableRoller {
public:
    std::vector<ItemGenerateEntry> Entries;
    std::vector<InventoryItemBase*> LastResult;
    // Unix milliseconds of the current time; the game clock unless replaced.
    std::function<std::int64_t()> now;

    // New, unplaced item objects; also kept as LastResult.
    std::vector<InventoryItemBase*> Roll(std::uint32_t minAmount, std::uint32_t maxAmount);

private:
    static std::mt19937& Shared();
};

} // namespace game
