#pragma once
// Which items a station marked for start items begins with, per crafting
// category: a content asset ("<name>.asset.json", type
// "Survival.Crafting.StationStartItemsTable"):
// {"entries": [{"stationKey": "Workbench", "items": [{"ItemId": 21, "count": 4}]}]}

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StationStartItem {
    std::int32_t ItemId = 0;
    std::uint32_t count = 0;
};
HF_RECORD(StationStartItem, ItemId, count)

struct StationStartItemsEntry {
    std::string stationKey;
    std::vector<StationStartItem> items;
};
HF_RECORD(StationStartItemsEntry, stationKey, items)

struct StationStartItemsRows {
    std::vector<StationStartItemsEntry> entries;
};
HF_RECORD(StationStartItemsRows, entries)

class StationStartItemsTable : public platform::DataAsset {
    HF_TYPE_BODY(StationStartItemsTable)
public:
    StationStartItemsRows rows;

    // The first entry of the category id; null without one.
    const StationStartItemsEntry* Find(const std::string& categoryId) const;
    static void RegisterAssetType();
};
HF_TYPE(StationStartItemsTable, "Survival.Crafting.StationStartItemsTable", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
