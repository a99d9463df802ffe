#include "game/building/BasicLocationSettings.h"

#include <nlohmann/json.hpp>

#include "game/building/BuildingItemsModel.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::HomeStartItemData>);

namespace game {

StartItemPlacement BasicLocationSettings::PlaceStartItem(BuildingItemsModel& model, std::size_t index) const {
    if (index >= Items.size())
        throw platform::ArgumentError("[BasicLocationSettings] No start item " + std::to_string(index));
    std::unique_ptr<BuildingItem> item = Items[index].CreateBuildingItem();
    if (!item) return StartItemPlacement::NoBlueprint;
    for (const auto& placed : model.Items())
        if (placed->BlueprintName == item->BlueprintName && placed->MapI == item->MapI && placed->MapJ == item->MapJ &&
            placed->Position == item->Position)
            return StartItemPlacement::AlreadyPresent;
    item->UniqueName = item->UniqueName.value_or("") + kStartItemSuffix;
    model.AddItem(std::move(item));
    return StartItemPlacement::Added;
}

int BasicLocationSettings::PlaceStartItems(BuildingItemsModel& model) const {
    int added = 0;
    for (std::size_t index = 0; index < Items.size(); ++index) {
        switch (PlaceStartItem(model, index)) {
            case StartItemPlacement::Added: ++added; break;
            case StartItemPlacement::AlreadyPresent: break;
            case StartItemPlacement::NoBlueprint:
                platform::Log::Error("[BasicLocationSettings] Start item " + std::to_string(index) +
                                     " names no blueprint (" + std::to_string(Items[index].BlueprintId) +
                                     "): skipped");
                break;
        }
    }
    return added;
}

void BasicLocationSettings::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<BasicLocationSettings>(
        std::string(platform::TypeOf<BasicLocationSettings>().fullName),
        [](const nlohmann::json& fields, BasicLocationSettings& settings) {
            settings.SizeX = fields.value("SizeX", 0);
            settings.SizeY = fields.value("SizeY", 0);
            try {
                if (fields.contains("Items")) platform::Json::ReadInto(fields.at("Items").dump(), settings.Items);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[BasicLocationSettings] The start items do not read: ") +
                                     error.what());
            }
        });
}

} // namespace game
