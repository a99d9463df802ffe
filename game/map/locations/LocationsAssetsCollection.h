#pragma once
// The world map's assets by name: location view templates (by a location's
// ViewName), loading-screen pictures (by LoadingScreens), indicator views
// ("<IndicatorType>Indicator") and wave views ("<WaveKind>ModelWave"), the
// map views' templates (a location's model and card, the location popup's
// panels, one information icon per ResourceKind named "<Kind>Icon") and the
// four head pictures of the cards, as resource paths under
// content/resources; plus the localisation keys of location names and event
// popups. The shipped collection is
// content/resources/Map/LocationsAssetsCollection.asset.json. An entry's name
// is the last segment of its path.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/locations/LocationTypes.h"
#include "platform/assets/DataAsset.h"
#include "platform/codec/EnumNames.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The kind of a resource row of the location popup; stored as its number.
enum class ResourceKind : std::int32_t { Danger = 0, Stone = 1, Wood = 2, Metal = 3, Loot = 4 };
HF_ENUM(ResourceKind, Danger, Stone, Wood, Metal, Loot)

class LocationsAssetsCollection : public platform::DataAsset {
    HF_TYPE_BODY(LocationsAssetsCollection)
public:
    static constexpr std::string_view DestinationsPrefix = "Destinations_Name/";

    std::vector<std::string> locationViews;
    std::vector<std::string> loadingScreens;
    std::vector<std::string> indicators;
    std::vector<std::string> waveModels;
    std::string locationModelTemplate;
    std::string locationCardTemplate;
    // Head sprites 1 to 4 in order: easy, medium, hard, unavailable.
    std::vector<std::string> headSprites;
    std::string textPanel;
    std::string timedTextPanel;
    std::string vehiclePanel;
    std::string wayPanel;
    std::string separator;
    std::vector<std::string> resourceIcons;

    // Null for an empty name; none logs "locationPrefabView not Found <name>".
    const std::string* GetLocationView(std::string_view name) const;
    // None logs "Sprite not Found <name>" and gives the first picture (null for an empty list).
    const std::string* GetLoadingScreen(std::string_view name) const;
    // None logs "Indicator not Found <type>".
    const std::string* GetIndicator(IndicatorType type) const;
    // By the wave kind's name; none logs "modelWave not Found <kind>".
    const std::string* GetWaveModel(std::string_view waveKind) const;

    // Head sprite 1 to 4; null (logged) when the list has no such entry.
    const std::string* GetHeadSprite(int number) const;
    // The icon of Danger, Stone, Metal or Loot; the Wood icon for Wood and any
    // other value. None logs "ResourceIcon not Found <kind>".
    const std::string* GetResourceIcon(ResourceKind kind) const;

    static std::string NameKey(const LocationsId& id) { return std::string(DestinationsPrefix) + id.Id; }
    static std::string GetEventLabelKey(const LocationsId& id) { return "Event_Popup/" + id.Id + "_Label"; }
    static std::string GetEventDescriptionKey(const LocationsId& id) {
        return "Event_Popup/" + id.Id + "_Description";
    }

    // Every field optional: lists of resource paths.
    static void RegisterAssetType();
};
HF_TYPE(LocationsAssetsCollection, "Scripts.Map.Assets.LocationsAssetsCollection", HF_BASES(platform::DataAsset),
        .module = "Game")

} // namespace game
