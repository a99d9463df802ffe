/*
 * Reads the where-to-find pictures from a JSON asset and answers which picture belongs to a
 * location. The loader set up by RegisterAssetType fills the lists field by field and falls back
 * on FillIconsFromSprites for the pairs; IconFor then searches those pairs. The registration must
 * have run before an asset is loaded through it.
 */
#include "game/items/description/LocationsAssetCollection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Log.h"

namespace game {

std::string LocationsAssetCollection::IconFor(const std::string& location) const {
    for (const LocationIcon& icon : LocationIcons)
        if (icon.Location == location) return icon.Sprite;
    platform::Log::Error("There is no icon for the location " + location);
    return "";
}

void LocationsAssetCollection::FillIconsFromSprites() {
    LocationIcons.clear();
    for (const std::string& sprite : LocationSprites) {
        const std::size_t slash = sprite.find_last_of('/');
        // "Maps/Forest" gives the location "Forest" with the full path as its picture; a path
        // without a slash names itself.
        LocationIcons.push_back({slash == std::string::npos ? sprite : sprite.substr(slash + 1), sprite});
    }
}

void LocationsAssetCollection::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<LocationsAssetCollection>(
        std::string(platform::TypeOf<LocationsAssetCollection>().fullName),
        [](const nlohmann::json& fields, LocationsAssetCollection& asset) {
            const auto texts = [&fields](const char* key, std::vector<std::string>& into) {
                const auto it = fields.find(key);
                // A missing field, or one that is not an array, leaves the list as it was.
                if (it == fields.end() || !it->is_array()) return;
                for (const auto& item : *it)
                    if (item.is_string()) into.push_back(item.get<std::string>());
            };
            texts("BackgroundsLocations", asset.BackgroundsLocations);
            texts("LocationSprites", asset.LocationSprites);
            if (const auto colors = fields.find("ColorLocation"); colors != fields.end() && colors->is_array())
                for (const auto& c : *colors) {
                    const auto channel = [&c](const char* name) {
                        // Clamped before narrowing: 300 becomes 255, where a bare cast to eight
                        // bits would give 44. A channel left out is 255.
                        return static_cast<std::uint8_t>(std::clamp(c.value(name, 255), 0, 255));
                    };
                    asset.ColorLocation.emplace_back(channel("r"), channel("g"), channel("b"), channel("a"));
                }
            if (const auto icons = fields.find("LocationIcons"); icons != fields.end() && icons->is_array())
                for (const auto& icon : *icons)
                    asset.LocationIcons.push_back({icon.value("Location", ""), icon.value("Sprite", "")});
            // Runs last because it needs LocationSprites filled, and just when no pair was read
            // because it clears the list.
            if (asset.LocationIcons.empty()) asset.FillIconsFromSprites();
        });
}

}  // namespace game
