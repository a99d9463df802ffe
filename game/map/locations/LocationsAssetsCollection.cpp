/*
 * Finds map assets by name in lists of paths that are filled from a JSON asset. The getters build
 * an entry name, and FindOne compares it with the last part of each path; head sprites are the
 * exception and go by position. A miss is logged and gives null, or the first entry for loading
 * screens, while a duplicate name throws. Returned pointers point into the collection's own
 * vectors, so they hold only while the collection lives and its lists stay unchanged.
 */
#include "game/map/locations/LocationsAssetsCollection.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Both slash kinds separate, and a path without one is its own name. An extension stays part of
// the name: "a/Pine.png" gives "Pine.png", which does not match "Pine".
std::string_view EntryName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The one entry of that name; two make the look-up fail as the asset is ambiguous.
const std::string* FindOne(const std::vector<std::string>& list, std::string_view name) {
    const std::string* found = nullptr;
    for (const std::string& path : list) {
        if (EntryName(path) != name) continue;
        // The scan goes on after the first match only to reach this test; returning early would
        // hide a duplicate.
        if (found) throw platform::InvalidOperationError("Sequence contains more than one matching element");
        found = &path;
    }
    return found;
}

} // namespace

const std::string* LocationsAssetsCollection::GetLocationView(std::string_view name) const {
    // An empty name gives null without an error in the log, unlike a name that is not found.
    if (name.empty()) return nullptr;
    const std::string* found = FindOne(locationViews, name);
    if (!found) platform::Log::Error("locationPrefabView not Found " + std::string(name));
    return found;
}

const std::string* LocationsAssetsCollection::GetLoadingScreen(std::string_view name) const {
    if (const std::string* found = FindOne(loadingScreens, name)) return found;
    platform::Log::Error("Sprite not Found " + std::string(name));
    // A missing screen falls back to the first in the list, so callers get null only when the list
    // is empty.
    return loadingScreens.empty() ? nullptr : &loadingScreens.front();
}

const std::string* LocationsAssetsCollection::GetIndicator(IndicatorType type) const {
    // Home is looked up as "HomeIndicator"; a number outside the enumeration is looked up as
    // "NoneIndicator".
    const std::string typeName(platform::EnumNames<IndicatorType>::Name(type).value_or("None"));
    const std::string* found = FindOne(indicators, typeName + "Indicator");
    if (!found) platform::Log::Error("Indicator not Found " + typeName);
    return found;
}

const std::string* LocationsAssetsCollection::GetWaveModel(std::string_view waveKind) const {
    const std::string* found = FindOne(waveModels, std::string(waveKind) + "ModelWave");
    if (!found) platform::Log::Error("modelWave not Found " + std::string(waveKind));
    return found;
}

const std::string* LocationsAssetsCollection::GetHeadSprite(int number) const {
    // Numbers start at 1: with three sprites, 1 to 3 read indices 0 to 2, while 0 and 4 are logged
    // and give null.
    if (number >= 1 && number <= static_cast<int>(headSprites.size())) return &headSprites[number - 1];
    platform::Log::Error("Head sprite not Found " + std::to_string(number));
    return nullptr;
}

const std::string* LocationsAssetsCollection::GetResourceIcon(ResourceKind kind) const {
    // Stays in force for every kind without a case below, so such a kind is looked up as
    // "WoodIcon".
    const char* name = "Wood";
    switch (kind) {
    case ResourceKind::Danger: name = "Danger"; break;
    case ResourceKind::Stone: name = "Stone"; break;
    case ResourceKind::Metal: name = "Metal"; break;
    case ResourceKind::Loot: name = "Loot"; break;
    default: break;
    }
    const std::string* found = FindOne(resourceIcons, std::string(name) + "Icon");
    if (!found) platform::Log::Error("ResourceIcon not Found " + std::string(name));
    return found;
}

void LocationsAssetsCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<LocationsAssetsCollection>(
        std::string(platform::TypeOf<LocationsAssetsCollection>().fullName),
        [](const nlohmann::json& fields, LocationsAssetsCollection& asset) {
            const auto read = [&fields](const char* key, std::vector<std::string>& into) {
                const auto it = fields.find(key);
                // A missing key or a value that is no array leaves the list as it was. Items that
                // are not strings are skipped and take no place, so in headSprites ["a", 5, "b"]
                // makes "b" number 2.
                if (it == fields.end() || !it->is_array()) return;
                for (const auto& item : *it)
                    if (item.is_string()) into.push_back(item.get<std::string>());
            };
            read("locationViews", asset.locationViews);
            read("loadingScreens", asset.loadingScreens);
            read("indicators", asset.indicators);
            read("waveModels", asset.waveModels);
            read("headSprites", asset.headSprites);
            read("resourceIcons", asset.resourceIcons);
            const auto text = [&fields](const char* key, std::string& into) {
                const auto it = fields.find(key);
                // A missing key or a value that is no string keeps what the field already holds.
                if (it != fields.end() && it->is_string()) into = it->get<std::string>();
            };
            text("locationModelTemplate", asset.locationModelTemplate);
            text("locationCardTemplate", asset.locationCardTemplate);
            text("textPanel", asset.textPanel);
            text("timedTextPanel", asset.timedTextPanel);
            text("vehiclePanel", asset.vehiclePanel);
            text("wayPanel", asset.wayPanel);
            text("separator", asset.separator);
        });
}

} // namespace game
