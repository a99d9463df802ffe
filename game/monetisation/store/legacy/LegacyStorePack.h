#pragma once
// One pack of the older store as the price catalogue holds it, built from a
// StorePackConfig row and its items.

#include <cstdint>
#include <string>
#include <vector>

#include "game/monetisation/store/legacy/StorePackRows.h"

namespace platform {
class Sprite;
}

namespace game::legacystore {

enum class LegacyItemGroup : std::int32_t { none = 0, red, yellow, green, blue };

struct LegacyPackItem {
    std::int32_t Item = 0;
    std::int32_t Count = 0;
    float Weight = 0;
    float WinChance = 0;
    bool InBox = false;
    LegacyItemGroup Group = LegacyItemGroup::none;

    LegacyPackItem() = default;
    LegacyPackItem(std::int32_t item, const StorePackItemConfig& row) : Item(item), Count(row.Count), Weight(row.Weight) {}
    LegacyPackItem(std::int32_t item, std::int32_t count, float weight, float winChance, bool inBox,
                   LegacyItemGroup group)
        : Item(item), Count(count), Weight(weight), WinChance(winChance), InBox(inBox), Group(group) {}
};

struct LegacyStorePack {
    std::int32_t Id = 0;
    std::string OldId;
    std::string NameKey;
    std::string Description;
    StorePackCurrency Currency = StorePackCurrency::ads;
    // The price in gold; 0 unless the pack sells for gold.
    std::int32_t Gold = 0;
    std::vector<LegacyPackItem> Pack;
    std::int32_t IconId = 0;
    const platform::Sprite* Icon = nullptr;

    // A gold pack whose price text is no whole number of coins logs an error
    // naming the pack and keeps Gold 0.
    static LegacyStorePack FromEntry(const StorePackEntry& entry);

    bool IsGold() const { return Currency == StorePackCurrency::gold; }
    // The term's translation, else the key itself.
    std::string LocalizedName() const;
    std::string EnglishName() const;
    std::string LocalizedDescription() const;
};

}  // namespace game::legacystore
