#pragma once
// The rows of the older store's packs and their items, as authored in the
// store pack asset (StorePackScriptableConfig). Enums are stored as ints.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"

namespace game::legacystore {

enum class StorePackCategory : std::int32_t {
    Best = 0, Transport, Equipment, SpeedUp, Coins, Medkits, Raids, Building, Weapons, Armor
};
enum class StorePackLotType : std::int32_t { Lootbox = 0, Pack, SingleItem, PurchaseChoice };
enum class StorePackCurrency : std::int32_t { ads = 0, real = 1, gold = 2 };

struct StorePackConfig {
    std::int32_t PackId = 0;
    // The catalogue's key, e.g. "pack_113".
    std::string OldId;
    std::string NameKey;
    std::string DescriptionKey;
    std::int32_t IconId = 0;
    bool IsOn = false;
    StorePackCategory Category = StorePackCategory::Best;
    std::int32_t Priority = 0;
    std::string Name;
    StorePackLotType LotType = StorePackLotType::Pack;
    std::int32_t PurchaseLimit = 0;
    std::int32_t StorePackItem = 0;
    StorePackCurrency Currency = StorePackCurrency::ads;
    // For a gold pack the coin price as decimal text.
    std::string Price;
};
HF_RECORD(StorePackConfig, PackId, OldId, NameKey, DescriptionKey, IconId, IsOn, Category, Priority, Name, LotType,
          PurchaseLimit, StorePackItem, Currency, Price)

struct StorePackItemConfig {
    std::int32_t RewardId = 0;
    std::string ItemName;
    std::int32_t Count = 0;
    float Weight = 0;
};
HF_RECORD(StorePackItemConfig, RewardId, ItemName, Count, Weight)

// One item of a pack in the asset: the item's id with its row.
struct StorePackItemEntry {
    std::int32_t ItemId = 0;
    StorePackItemConfig Row;
};
HF_RECORD(StorePackItemEntry, ItemId, Row)

struct StorePackEntry {
    StorePackConfig Pack;
    std::vector<StorePackItemEntry> Items;
};
HF_RECORD(StorePackEntry, Pack, Items)

struct StorePackList {
    std::vector<StorePackEntry> Packs;
};
HF_RECORD(StorePackList, Packs)

}  // namespace game::legacystore
