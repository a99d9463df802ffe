#pragma once
// What each named workbench starts with: a content asset ("<name>.asset.json",
// type "Survival.Crafting.WorkbenchSettingsAsset"):
// {"Workbenches": [{"WorkbenchName": "Workbench 1", "Items": [{"ItemId": 21, "Amount": 4}]}]}
// A bench listed here by its display name starts with these amounts; a bench
// it does not list falls back to the start-items table of its category.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct WorkbenchStartItem {
    std::int32_t ItemId = 0;
    std::uint32_t Amount = 0;
};
HF_RECORD(WorkbenchStartItem, ItemId, Amount)

struct WorkbenchStartItems {
    std::string WorkbenchName;
    std::vector<WorkbenchStartItem> Items;
};
HF_RECORD(WorkbenchStartItems, WorkbenchName, Items)

struct WorkbenchSettingsRows {
    std::vector<WorkbenchStartItems> Workbenches;
};
HF_RECORD(WorkbenchSettingsRows, Workbenches)

class WorkbenchSettingsAsset : public platform::DataAsset {
    HF_TYPE_BODY(WorkbenchSettingsAsset)
public:
    WorkbenchSettingsRows rows;

    // The first entry of the workbench's display name; null without one.
    const WorkbenchStartItems* Find(const std::string& workbenchName) const;
    static void RegisterAssetType();
};
HF_TYPE(WorkbenchSettingsAsset, "Survival.Crafting.WorkbenchSettingsAsset", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
