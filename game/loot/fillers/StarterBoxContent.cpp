/*
 * Teaches the resource loaders to build the starter kit asset from JSON. The type's registered
 * full name is the key, and the callback reads the fields into the asset's content.
 */
#include "game/loot/fillers/StarterBoxContent.h"

#include <exception>
#include <string>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::StarterBoxItems);

namespace game {

void StarterBoxContent::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<StarterBoxContent>(
        std::string(platform::TypeOf<StarterBoxContent>().fullName),
        [](const nlohmann::json& fields, StarterBoxContent& asset) {
            // Ends a failed read here with a log, so the exception does not reach the loader;
            // content keeps what it held at that point.
            try {
                platform::Json::ReadInto(fields.dump(), asset.content);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[StarterBoxFiller] The starter kit does not read: ") + error.what());
            }
        });
}

}  // namespace game
