#pragma once
// The items a new player is given once the first quest is done: a content
// asset ("<name>.asset.json", type "Survival.Inventory.StartItemsConfig"):
// {"Character": [{"ItemId": 43, "Count": 1}], "Skillbar": {"ItemId": 1, "Count": 1},
//  "Inventory": [{"ItemId": 12, "Count": 2}]}
// Character entries are equipment, one object per unit; the skill bar and
// inventory entries are single stacks of Count.

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StartItemEntry {
    std::uint32_t ItemId = 0;
    std::uint32_t Count = 0;
    std::uint32_t Id() const { return ItemId; }
};
HF_RECORD(StartItemEntry, ItemId, Count)

struct StartItemsRows {
    std::vector<StartItemEntry> Character;
    StartItemEntry Skillbar;
    std::vector<StartItemEntry> Inventory;
};
HF_RECORD(StartItemsRows, Character, Skillbar, Inventory)

class StartItemsConfig : public platform::DataAsset {
    HF_TYPE_BODY(StartItemsConfig)
public:
    StartItemsRows rows;

    const std::vector<StartItemEntry>& Character() const { return rows.Character; }
    static void RegisterAssetType();
};
HF_TYPE(StartItemsConfig, "Survival.Inventory.StartItemsConfig", HF_BASES(platform::DataAsset), .module = "Game")

}  // namespace game
