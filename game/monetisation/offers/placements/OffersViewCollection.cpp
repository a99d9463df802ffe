/*
 * Fills a lookup of view templates from a data asset and answers queries on it. RegisterAssetType
 * hands the resource loaders a filler that reads the asset's JSON through LoadList and Load into
 * two maps and a default icon; Popup and Icon then answer from those. MissingViews sends a model's
 * offers through the same Popup lookup, so what it lists is what a caller of Popup would get null
 * for.
 */
#include "game/monetisation/offers/placements/OffersViewCollection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/monetisation/offers/OffersModel.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// An absent key, a value that is not a string and an empty path give null silently; only a path
// that fails to load is logged. `owner` serves the log line alone.
const platform::Prefab* Load(const nlohmann::json& entry, const char* key, const std::string& owner) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    const std::string path = found->get<std::string>();
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(path);
    if (!prefab)
        platform::Log::Error("[OffersViewCollection] " + owner + ": " + key + " \"" + path + "\" names nothing");
    return prefab;
}

void LoadList(const nlohmann::json& fields, const char* list, OffersViewCollection& asset, bool icons) {
    const auto found = fields.find(list);
    if (found == fields.end() || !found->is_array()) return;
    for (const auto& entry : *found) {
        if (!entry.is_object()) continue;
        const std::string name = entry.value("Name", std::string());
        if (name.empty()) continue;
        // A null result is stored too, so the name stays in the map without a template. When a
        // name occurs twice the later entry replaces the earlier one, even with null.
        const platform::Prefab* prefab = Load(entry, "Template", name);
        if (icons)
            asset.SetIcon(name, prefab);
        else
            asset.SetPopup(name, prefab);
    }
}

std::string PlacementName(OfferPlacementId placement) {
    // A value without an enum name is printed as its number, so the report line can still be
    // traced.
    const auto name = platform::EnumNames<OfferPlacementId>::Name(placement);
    return name ? std::string(*name) : std::to_string(static_cast<int>(placement));
}

bool Names(const std::vector<OfferPlacementId>& ids, OfferPlacementId placement) {
    return std::find(ids.begin(), ids.end(), placement) != ids.end();
}

}  // namespace

const platform::Prefab* OffersViewCollection::Popup(const std::string& name) const {
    const auto found = popups_.find(name);
    return found == popups_.end() ? nullptr : found->second;
}

const platform::Prefab* OffersViewCollection::Icon(const std::string& name) const {
    const auto found = icons_.find(name);
    // An entry whose template failed to load holds null and falls through to the default icon,
    // just like an unknown name.
    if (found != icons_.end() && found->second) return found->second;
    return defaultIcon_;
}

std::vector<std::string> OffersViewCollection::MissingViews(const OffersModel& model, OfferPlacementId placement,
                                                            bool postfix) const {
    std::vector<std::string> missing;
    const PlacementsConfig row = model.GetPlacementConfig(placement);
    bool named = false;
    for (const auto& offer : model.Offers()) {
        // Both lists count whatever `postfix` is, and an offer found in both is checked once.
        if (!Names(offer->PlacementIds(), placement) && !Names(offer->RepushPlacementIds(), placement)) continue;
        named = true;
        if (row.Positions < 1) continue;
        // With ViewPrefabName "Sale" and a row postfix "_Small" the lookup is for "Sale_Small";
        // with `postfix` false, or a row without one, it is for "Sale".
        const std::string name = offer->ViewPrefabName() + (postfix ? row.PrefabPostfix.value_or("") : "");
        if (!Popup(name))
            missing.push_back("offer " + std::to_string(offer->OfferId()) + " has no view \"" + name +
                              "\" at placement " + PlacementName(placement));
    }
    // The loop adds no line when Positions is below 1, so this is then the only one. A placement
    // that no offer names gives an empty list, with or without a row.
    if (named && row.Positions < 1)
        missing.insert(missing.begin(), "placement " + PlacementName(placement) +
                                            " has no placement row with positions: its offers are not shown there");
    return missing;
}

void OffersViewCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<OffersViewCollection>(
        std::string(platform::TypeOf<OffersViewCollection>().fullName),
        [](const nlohmann::json& fields, OffersViewCollection& asset) {
            LoadList(fields, "Popups", asset, false);
            LoadList(fields, "Icons", asset, true);
            asset.SetDefaultIcon(Load(fields, "DefaultIcon", "default icon"));
        });
}

}  // namespace game
