#pragma once
// The pictures of the where-to-find rows: a background and a colour per
// location complexity (0 to the last), the location pictures, and the
// location-to-picture pairs (made from the pictures' names when the asset
// lists none). Pictures are resource paths. The shipped asset is
// content/resources/Description/LocationsAssetCollection.asset.json.

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct LocationIcon {
    std::string Location;
    std::string Sprite;
};

class LocationsAssetCollection : public platform::DataAsset {
    HF_TYPE_BODY(LocationsAssetCollection)
public:
    std::vector<std::string> BackgroundsLocations;
    std::vector<platform::Color32> ColorLocation;
    std::vector<std::string> LocationSprites;
    std::vector<LocationIcon> LocationIcons;

    // The first pair's picture; none logs "There is no icon for the location <name>" and gives "".
    std::string IconFor(const std::string& location) const;
    // One pair per picture, named by the picture's last path segment.
    void FillIconsFromSprites();

    // Fields: "BackgroundsLocations" and "LocationSprites" (paths),
    // "ColorLocation" ([{"r","g","b","a"}] 0 to 255), "LocationIcons"
    // ([{"Location","Sprite"}]); every field optional.
    static void RegisterAssetType();
};
HF_TYPE(LocationsAssetCollection, "Survival.Description.LocationsAssetCollection", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
