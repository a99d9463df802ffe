#include "game/monetisation/shop/CategoryAssetsCollection.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

template <class T>
const T* Load(const nlohmann::json& entry, const char* key, const std::string& category) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    const std::string path = found->get<std::string>();
    const T* asset = platform::Resources::Load<T>(path);
    if (!asset)
        platform::Log::Error("[CategoryAssetsCollection] Category \"" + category + "\": " + key + " \"" + path +
                             "\" names nothing");
    return asset;
}

}  // namespace

const CategoryData* CategoryAssetsCollection::Find(std::string_view name) const {
    for (const CategoryData& entry : Categories)
        if (entry.Name() == name) return &entry;
    return nullptr;
}

void CategoryAssetsCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<CategoryAssetsCollection>(
        std::string(platform::TypeOf<CategoryAssetsCollection>().fullName),
        [](const nlohmann::json& fields, CategoryAssetsCollection& asset) {
            const auto list = fields.find("Categories");
            if (list == fields.end() || !list->is_array()) return;
            for (const auto& entry : *list) {
                if (!entry.is_object()) continue;
                const std::string name = entry.value("Name", "");
                asset.Categories.emplace_back(name, Load<platform::Sprite>(entry, "TabIcon", name),
                                              Load<platform::Prefab>(entry, "SectionTemplate", name),
                                              Load<platform::Prefab>(entry, "TabTemplate", name),
                                              static_cast<NotificationType>(entry.value("Notification", 0)));
            }
        });
}

}  // namespace game
