/*
 * Loads the descriptor tabs from a data asset and looks them up by id. RegisterAssetType hands the
 * resource system a reader that fills the entry list, and Find later searches that list in order.
 */
#include "game/crafting/description/DescriptorTabCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"

namespace game {

// The match is exact and case-sensitive. The pointer leads into Assets, so adding entries can
// invalidate it.
const DescriptorTabInfo* DescriptorTabCatalog::Find(const std::string& id) const {
    for (const DescriptorTabInfo& info : Assets)
        if (info.Id == id) return &info;
    return nullptr;
}

void DescriptorTabCatalog::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<DescriptorTabCatalog>(
        std::string(platform::TypeOf<DescriptorTabCatalog>().fullName),
        [](const nlohmann::json& fields, DescriptorTabCatalog& asset) {
            // A missing or empty path gives a null sprite without asking for a load.
            const auto sprite = [](const nlohmann::json& entry, const char* key) -> platform::Sprite* {
                const std::string path = entry.value(key, "");
                return path.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(path);
            };
            const auto entries = fields.find("Assets");
            // A missing or non-array field adds no entries and raises no error.
            if (entries == fields.end() || !entries->is_array()) return;
            for (const auto& entry : *entries) {
                if (!entry.is_object()) continue;
                asset.Assets.push_back({entry.value("Id", ""), entry.value("Title", ""), sprite(entry, "Picture"),
                                        sprite(entry, "Icon")});
            }
        });
}

}  // namespace game
