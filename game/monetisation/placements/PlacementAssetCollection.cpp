/*
 * Reads a PlacementAssetCollection from its JSON fields and answers lookups in it.
 * RegisterAssetType gives the resource loaders a reader under the type's full name; that reader
 * resolves each path through Load and stores the result, null included, in the maps that Template
 * and Icon search. The maps hold plain pointers, and nothing here frees what they point to.
 */
#include "game/monetisation/placements/PlacementAssetCollection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// A missing key, a value that is not a string and an empty string all give null without a log
// line; only a path that was given but does not resolve is reported.
template <class T>
const T* Load(const nlohmann::json& entry, const char* key, const std::string& owner) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    const std::string path = found->get<std::string>();
    const T* asset = platform::Resources::Load<T>(path);
    if (!asset)
        platform::Log::Error("[PlacementAssetCollection] " + owner + ": " + key + " \"" + path + "\" names nothing");
    return asset;
}

}  // namespace

// Null means either no entry for the kind or an entry whose template did not load, so callers
// cannot tell the two apart.
const platform::Prefab* PlacementAssetCollection::Template(PlacementButtonKind kind) const {
    const auto found = templates_.find(kind);
    return found == templates_.end() ? nullptr : found->second;
}

const platform::Sprite* PlacementAssetCollection::Icon(PlacementType type) const {
    const auto found = icons_.find(type);
    return found == icons_.end() ? nullptr : found->second;
}

void PlacementAssetCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<PlacementAssetCollection>(
        std::string(platform::TypeOf<PlacementAssetCollection>().fullName),
        [](const nlohmann::json& fields, PlacementAssetCollection& asset) {
            if (const auto list = fields.find("Buttons"); list != fields.end() && list->is_array())
                for (const auto& entry : *list) {
                    if (!entry.is_object()) continue;
                    // An entry without a Kind is filed under -1, and a later entry of the same
                    // kind replaces the earlier one.
                    const int kind = entry.value("Kind", -1);
                    asset.SetTemplate(static_cast<PlacementButtonKind>(kind),
                                      Load<platform::Prefab>(entry, "Template", "Kind " + std::to_string(kind)));
                }
            if (const auto list = fields.find("Icons"); list != fields.end() && list->is_array())
                for (const auto& entry : *list) {
                    if (!entry.is_object()) continue;
                    const auto type = static_cast<PlacementType>(entry.value("Type", -1));
                    asset.SetIcon(type, Load<platform::Sprite>(entry, "Icon", std::string(PlacementTypeName(type))));
                }
        });
}

}  // namespace game
