/*
 * Registers the loader that fills the store pack asset from the JSON fields of its file.
 */
#include "game/monetisation/store/legacy/StorePackScriptableConfig.h"

#include <exception>
#include <string>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::legacystore::StorePackList);

namespace game::legacystore {

void StorePackScriptableConfig::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<StorePackScriptableConfig>(
        std::string(platform::TypeOf<StorePackScriptableConfig>().fullName),
        [](const nlohmann::json& fields, StorePackScriptableConfig& asset) {
            try {
                // The parsed fields go back to text because ReadInto is given a string here.
                platform::Json::ReadInto(fields.dump(), asset.content);
            } catch (const std::exception& error) {
                // Rows filled in before the failure are dropped, so users see an empty list, not
                // half a catalogue.
                asset.content.Packs.clear();
                platform::Log::Error(std::string("[PriceCatalog] The store pack asset does not read: ") + error.what());
            }
        });
}

}  // namespace game::legacystore
