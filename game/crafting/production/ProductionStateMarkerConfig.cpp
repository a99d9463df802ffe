/*
 * Turns lists of prefab names into marker templates and picks one for a state and station. Loading
 * the asset stores names only; the first GetMarker call loads the prefabs and reads their station
 * names, and later calls search the cached entries. The lists are mutable because that filling
 * happens behind a const method.
 */
#include "game/crafting/production/ProductionStateMarkerConfig.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kMarkerType = "Survival.UI.ProductionStateMarker";

// The station name of the first marker in the prefab's tree, empty when it has none.
std::string StationIn(const nlohmann::ordered_json& node) {
    // A node's own components come before its children, depth first. A marker without a name gives
    // an empty result, and the parent's loop then goes on to the next child.
    if (node.contains("components"))
        for (const auto& component : node["components"])
            if (component.value("type", std::string()) == kMarkerType && component.contains("fields"))
                return component["fields"].value("stationName", std::string());
    if (node.contains("children"))
        for (const auto& child : node["children"])
            if (std::string found = StationIn(child); !found.empty()) return found;
    return {};
}

std::string StationOf(const platform::Prefab& prefab) {
    const nlohmann::ordered_json& document = prefab.Document();
    // The search starts at the first of the document's "objects", or at the document itself when
    // there are none.
    return StationIn(document.contains("objects") && !document["objects"].empty() ? document["objects"][0] : document);
}

void ReadList(const nlohmann::json& fields, const char* key, std::vector<ProductionStateMarkerConfig::Template>& into) {
    // Entries that are not strings are skipped. Only the name is filled here; the station and
    // prefab wait for Resolve.
    if (fields.contains(key) && fields.at(key).is_array())
        for (const auto& entry : fields.at(key))
            if (entry.is_string()) into.push_back({entry.get<std::string>(), {}, nullptr});
    if (into.empty())
        platform::Log::Error(std::string("[ProductionStateMarkerConfig] The ") + key +
                             " marker list is empty: stations in that state show no marker");
}

// Two passes let an exact match late in the list beat an earlier entry. With templates for "Saw"
// and "Mill", "Mill" gets the second and "Oven" falls back to the first. Entries whose prefab did
// not load are passed over in both.
const platform::Prefab* Pick(const std::vector<ProductionStateMarkerConfig::Template>& list, std::string_view station) {
    for (const auto& entry : list)
        if (entry.prefab && entry.stationName == station) return entry.prefab;
    for (const auto& entry : list)
        if (entry.prefab) return entry.prefab;
    return nullptr;
}

} // namespace

void ProductionStateMarkerConfig::Resolve() const {
    if (resolved_) return;
    // Set before loading, so a missing prefab is logged once and not looked for again at each
    // call.
    resolved_ = true;
    for (auto* list : {&StateCrafting, &StateEndCraft})
        for (Template& entry : *list) {
            entry.prefab = platform::Resources::Load<platform::Prefab>(entry.prefabName);
            if (!entry.prefab) {
                platform::Log::Error("[ProductionStateMarkerConfig] No marker prefab " + entry.prefabName);
                continue;
            }
            entry.stationName = StationOf(*entry.prefab);
        }
}

const platform::Prefab* ProductionStateMarkerConfig::GetMarker(ProductionState state, std::string_view stationName) const {
    Resolve();
    switch (state) {
    case ProductionState::StateCrafting: return Pick(StateCrafting, stationName);
    case ProductionState::StateEndCraft: return Pick(StateEndCraft, stationName);
    default: return nullptr;
    }
}

void ProductionStateMarkerConfig::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<ProductionStateMarkerConfig>(
        std::string(platform::TypeOf<ProductionStateMarkerConfig>().fullName),
        [](const nlohmann::json& fields, ProductionStateMarkerConfig& config) {
            ReadList(fields, "StateCrafting", config.StateCrafting);
            ReadList(fields, "StateEndCraft", config.StateEndCraft);
        });
}

} // namespace game
