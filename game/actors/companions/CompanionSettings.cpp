/*
 * Registers the loader that fills a CompanionSettings asset from its JSON fields, under the type's
 * full name.
 */
#include "game/actors/companions/CompanionSettings.h"

#include <exception>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::CompanionSettingsValues);

namespace game {

void CompanionSettings::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<CompanionSettings>(
        std::string(platform::TypeOf<CompanionSettings>().fullName),
        [](const nlohmann::json& fields, CompanionSettings& settings) {
            // A failed read is logged and goes no further, so one bad asset does not throw into
            // the resource loader.
            try {
                platform::Json::ReadInto(fields.dump(), settings.values);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[CompanionSettings] The settings do not read: ") + error.what());
            }
        });
}

} // namespace game
