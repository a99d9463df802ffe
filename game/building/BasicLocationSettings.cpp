#include "game/building/BasicLocationSettings.h"

#include <nlohmann/json.hpp>

#include "game/building/BuildingItemsModel.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::HomeStartItemData>);

namespace game {

int BasicLocationSettings::PlaceStartItems(BuildingItemsModel& model) const {
    int added = 0;
    for (const HomeStartItemData& start : Items) {
        std::unique_ptr<BuildingItem> item = start.CreateBuildingItem();
        if (!item) continue;
        item->UniqueName = item->UniqueName.value_or("") + kStartItemSuffix;
        model.AddItem(std::move(item));
        ++added;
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
