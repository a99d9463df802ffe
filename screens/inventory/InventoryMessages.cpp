/*
 * Fills an InventoryMessages asset from its JSON fields by handing them to LangDatabase::Apply,
 * then logs the entry names that Apply gives back.
 */
#include "screens/inventory/InventoryMessages.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Log.h"

namespace game::inventory {

void InventoryMessages::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<InventoryMessages>(
        std::string(platform::TypeOf<InventoryMessages>().fullName),
        [](const nlohmann::json& fields, InventoryMessages& asset) {
            // Apply hands back the names it could not use, so a bad entry costs one error line and
            // the loop goes on to the next name.
            for (const std::string& name : asset.messages.Apply(fields))
                platform::Log::Error("[InventoryMessages] Unknown or malformed entry '" + name + "'");
        });
}

}  // namespace game::inventory
