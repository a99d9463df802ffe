#pragma once
// The packaged start settings of the home location
// (content/resources/BasicLocationSettings.asset.json): the building items a
// fresh home starts with, in author order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/building/HomeStartItemData.h"
#include "game/core/state/IHomeBase.h"
#include "platform/assets/DataAsset.h"

namespace game {

class BuildingItemsModel;

class BasicLocationSettings : public platform::DataAsset {
    HF_TYPE_BODY(BasicLocationSettings)
public:
    static constexpr const char* kResourceName = "BasicLocationSettings";
    static constexpr const char* kStartItemSuffix = " (StartItem)";
    // The most start items read from the asset; the shipped home has 7. Past it the
    // asset is broken: its first kMaxStartItems are kept, with one error naming the count.
    static constexpr std::size_t kMaxStartItems = 1000;

    // Read by nothing in the game; kept so the asset reads back as authored.
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    std::vector<HomeStartItemData> Items;

    // Adds start item `index` to the model, its name marked with
    // " (StartItem)", unless an item of the same blueprint stands on the same
    // cell and edge already (a placement cut short earlier is completed, never
    // doubled). An index out of range throws ArgumentError.
    StartItemPlacement PlaceStartItem(BuildingItemsModel& model, std::size_t index) const;
    // Every start item in order, as above; the number added. A start item that
    // names no blueprint is logged and skipped.
    int PlaceStartItems(BuildingItemsModel& model) const;

    // The asset's "fields"; what does not read is logged and left out.
    static void ReadFields(const nlohmann::json& fields, BasicLocationSettings& settings);
    static void RegisterAssetType();
};
HF_TYPE(BasicLocationSettings, "Survival.CoreLogic.BasicLocationSettings", HF_BASES(platform::DataAsset),
        .module = "Game")

} // namespace game
