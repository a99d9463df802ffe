#pragma once
// The settings objects of the advertisement manager's entry in the service
// settings file:
//
//   {"$type": "Services.Advertisements.AdsSettings",
//    "Placements": [{"Id": "ReviveAfterDeath", "Text": "", "Delay": 0.5, "Preload": true, "LoadAfterStart": true}]}
//   {"$type": "Services.Advertisements.AdsRequestIntervalSettings",
//    "Intervals": [{"Placements": ["ReviveAfterDeath"], "Seconds": 30}]}
//   {"$type": "Services.Advertisements.AdvertisementBehaviourSettings",
//    "Behaviour": {"$type": "Services.Advertisements.DummyAdvertiseBehaviour"}}
//
// A composite behaviour names its default index and its two behaviours:
//   {"$type": "Services.Advertisements.AdvertisementsCompositeBehaviour", "DefaultIndex": "Behaviour1",
//    "Behaviour1": {...}, "Behaviour2": {...}}
// where the index is "None", "Behaviour1", "Behaviour2", "Behaviour1, Behaviour2" or 0 to 3.
//
// Placement ids are unique and non-empty, delays and intervals finite and not
// negative; any other value stops the entry with one error naming the field.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/ads/AdPlacement.h"
#include "services/ads/CompositeBehaviourIndex.h"
#include "services/ads/NamedAssetList.h"
#include "services/ads/SerializableLookup.h"
#include "services/core/ServiceSettings.h"

namespace services {

class AdvertisementManager;
class ConcreteSettingsTypes;
class IAdvertisementBehaviour;
struct MediationAdsBehaviourConfig;

using AdPlacementList = NamedAssetList<AdPlacement>;

struct AdsSettings : IConcreteSettings {
    using ServiceType = AdvertisementManager;
    static constexpr std::string_view kTypeName = "Services.Advertisements.AdsSettings";

    AdPlacementList PlacementList;

    const AdPlacementList& Placements() const { return PlacementList; }
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

// The least number of seconds between two shown ads of a placement, by id; a
// placement without an entry has no minimum.
struct AdsRequestIntervalSettings : IConcreteSettings {
    using ServiceType = AdvertisementManager;
    static constexpr std::string_view kTypeName = "Services.Advertisements.AdsRequestIntervalSettings";

    SerializableLookup<std::string, float> Intervals;

    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

// The behaviour configured for the manager, kept as its description; each
// CreateBehaviour makes a new one.
struct AdvertisementBehaviourSettings : IConcreteSettings {
    using ServiceType = AdvertisementManager;
    static constexpr std::string_view kTypeName = "Services.Advertisements.AdvertisementBehaviourSettings";

    struct Description {
        std::string TypeName;
        CompositeBehaviourIndex DefaultIndex = CompositeBehaviourIndex::None;
        std::unique_ptr<Description> Behaviour1;
        std::unique_ptr<Description> Behaviour2;
        std::shared_ptr<const MediationAdsBehaviourConfig> Mediation;
    };
    Description Behaviour;

    std::unique_ptr<IAdvertisementBehaviour> CreateBehaviour() const;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

// Adds the readers of the three settings types above and of MediationAdsSettings.
void RegisterAdsSettingsTypes(ConcreteSettingsTypes& types);

} // namespace services
