/*
 * Fills a home with its start items and reads those items from the asset's JSON. ReadFields, which
 * RegisterAssetType hands to the resource loader, fills Items; PlaceStartItem and PlaceStartItems
 * then pass them through the shared Place, which compares each with a set of keys taken from the
 * model. That comparison makes placement repeatable: a second run over the same model adds only
 * what is missing.
 */
#include "game/building/BasicLocationSettings.h"

#include <optional>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/building/BuildingItemsModel.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::HomeStartItemData>);

namespace game {

namespace {

// What makes two items the same start item: blueprint, cell and edge.
using PlacedKey = std::tuple<std::optional<std::string>, std::int32_t, std::int32_t, CellEdge>;

// The name and the rotation stay out of the key. The same blueprint on edges Left and Top of one
// cell makes two keys; turned by 90 degrees on one edge it stays one.
PlacedKey KeyOf(const BuildingItem& item) { return {item.BlueprintName, item.MapI, item.MapJ, item.Position}; }

std::set<PlacedKey> PlacedKeys(const BuildingItemsModel& model) {
    std::set<PlacedKey> keys;
    for (const auto& placed : model.Items()) keys.insert(KeyOf(*placed));
    return keys;
}

// One start item against the keys of what stands already, which it joins when added.
StartItemPlacement Place(const HomeStartItemData& data, BuildingItemsModel& model, std::set<PlacedKey>& placed) {
    std::unique_ptr<BuildingItem> item = data.CreateBuildingItem();
    if (!item) return StartItemPlacement::NoBlueprint;
    // The insert tests and records in one step, so two equal entries in the start list also yield
    // one item.
    if (!placed.insert(KeyOf(*item)).second) return StartItemPlacement::AlreadyPresent;
    // The suffix goes on after the key is taken, and the key ignores names; a missing name leaves
    // just the suffix.
    item->UniqueName = item->UniqueName.value_or("") + BasicLocationSettings::kStartItemSuffix;
    model.AddItem(std::move(item));
    return StartItemPlacement::Added;
}

} // namespace

StartItemPlacement BasicLocationSettings::PlaceStartItem(BuildingItemsModel& model, std::size_t index) const {
    if (index >= Items.size())
        throw platform::ArgumentError("[BasicLocationSettings] No start item " + std::to_string(index));
    // Gathered afresh for each call, so items added or removed since the last one count.
    std::set<PlacedKey> placed = PlacedKeys(model);
    return Place(Items[index], model, placed);
}

int BasicLocationSettings::PlaceStartItems(BuildingItemsModel& model) const {
    // The keys are gathered once, so a long list costs n log n and not n squared.
    std::set<PlacedKey> placed = PlacedKeys(model);
    int added = 0;
    for (std::size_t index = 0; index < Items.size(); ++index) {
        switch (Place(Items[index], model, placed)) {
            case StartItemPlacement::Added: ++added; break;
            case StartItemPlacement::AlreadyPresent: break;
            case StartItemPlacement::NoBlueprint:
                platform::Log::Error("[BasicLocationSettings] Start item " + std::to_string(index) +
                                     " names no blueprint (" + std::to_string(Items[index].BlueprintId) +
                                     "): skipped");
                break;
        }
    }
    // Seven entries with two already standing and one without a blueprint give 4.
    return added;
}

void BasicLocationSettings::ReadFields(const nlohmann::json& fields, BasicLocationSettings& settings) {
    settings.SizeX = fields.value("SizeX", 0);
    settings.SizeY = fields.value("SizeY", 0);
    try {
        if (fields.contains("Items")) {
            const nlohmann::json& items = fields.at("Items");
            if (items.is_array() && items.size() > kMaxStartItems) {
                platform::Log::Error("[BasicLocationSettings] " + std::to_string(items.size()) +
                                     " start items, past the limit of " + std::to_string(kMaxStartItems) +
                                     ": only the first " + std::to_string(kMaxStartItems) + " are built");
                // Built from an iterator pair over the array, this is again a JSON array: of 1200
                // entries the first 1000 remain.
                const nlohmann::json kept(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(kMaxStartItems));
                platform::Json::ReadInto(kept.dump(), settings.Items);
            } else {
                platform::Json::ReadInto(items.dump(), settings.Items);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[BasicLocationSettings] The start items do not read: ") +
                             error.what());
    }
}

void BasicLocationSettings::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<BasicLocationSettings>(
        std::string(platform::TypeOf<BasicLocationSettings>().fullName), &BasicLocationSettings::ReadFields);
}

} // namespace game
