#include "game/progression/startitems/StartItemsConfig.h"

#include <exception>
#include <string>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::StartItemsRows);

namespace game {

void StartItemsConfig::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<StartItemsConfig>(
        std::string(platform::TypeOf<StartItemsConfig>().fullName),
        [](const nlohmann::json& fields, StartItemsConfig& config) {
            try {
                platform::Json::ReadInto(fields.dump(), config.rows);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[StartItems] The start items do not read: ") + error.what());
            }
        });
}

}  // namespace game
