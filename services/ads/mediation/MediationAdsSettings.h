#pragma once
// Which ad unit of the mediation SDK serves which placement on which platform
// build, and how long its loads may take. One MediationPlatformSettings per
// platform build; the ads behaviour picks the one serving the running
// platform and application identifier. Read only at run time.
//
//   {"$type": "Services.Advertisements.Mediation.MediationAdsSettings", "Platforms": [
//     {"Name": "MediationAndroid", "AppIdentifier": "com.hollowfield.game", "Target": "Android",
//      "Units": [{"Placements": ["RewardCoins"],
//                 "Unit": {"AdUnit": {"Id": "...", "PlacementName": "...", "Format": "Rewarded"},
//                          "MaxTime": 30, "MaxRequestTime": 10, "Banner": {"Position": 7, "Color": [0, 0, 0, 1]}}}]}]}
//
// Targets are "Android" or "IOS" (or 1, 2), formats "AppOpen", "Interstitial",
// "Rewarded", "Banner" (or 1 to 4), positions 0 to 8. A unit settings object
// is its own identity: the controllers key on its address.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/ads/IAdvertisementBehaviour.h"
#include "services/ads/NamedAssetList.h"
#include "services/ads/SerializableLookup.h"
#include "services/core/ServiceSettings.h"

namespace services {

class AdvertisementManager;

enum class MediationPlatformTarget : std::int32_t { Android = 1, IOS = 2 };
enum class MediationAdFormat : std::int32_t { AppOpen = 1, Interstitial = 2, Rewarded = 3, Banner = 4 };
enum class AdViewPosition : std::int32_t {
    TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8
};

struct MediationAdUnit {
    static constexpr std::string_view kIdField = "id";
    static constexpr std::string_view kTypeField = "type";

    std::string Id;  // the SDK's ad-unit id
    std::string PlacementName;  // the placement the SDK is told when the ad shows
    MediationAdFormat Format = MediationAdFormat::Rewarded;
};

struct MediationBannerSettings {
    AdViewPosition Position = AdViewPosition::BottomCenter;
    std::array<float, 4> Color{0, 0, 0, 1};  // RGBA; nothing at run time reads it
};

struct MediationUnitSettings {
    std::optional<MediationAdUnit> AdUnit;
    float MaxTime = 30;  // seconds a whole preload may take
    float MaxRequestTime = 10;  // seconds one load attempt may take
    MediationBannerSettings BannerSettings;

    std::string_view Id() const { return AdUnit ? std::string_view(AdUnit->Id) : std::string_view(); }
    std::string_view PlacementName() const { return AdUnit ? std::string_view(AdUnit->PlacementName) : std::string_view(); }
    std::optional<MediationAdFormat> Format() const {
        return AdUnit ? std::optional<MediationAdFormat>(AdUnit->Format) : std::nullopt;
    }
    // The ad unit's id, empty without one: what the controllers' messages name.
    std::string ToString() const { return std::string(Id()); }
};

struct MediationPlatformSettings : IPlatformSettings {
    std::string Name;
    std::string AppIdentifier;
    MediationPlatformTarget Target = MediationPlatformTarget::Android;
    // Placement ids to the unit settings that serve them.
    SerializableLookup<std::string, MediationUnitSettings> Placements;

    // Exact, case-sensitive.
    bool IsIdentifier(std::string_view identifier) const override { return identifier == AppIdentifier; }
    // The iPhone and macOS players for IOS, the Android player for Android.
    bool IsPlatform(platform::RuntimePlatform platform) const override;
};

struct MediationAdsSettings : IConcreteSettings {
    using ServiceType = AdvertisementManager;
    static constexpr std::string_view kTypeName = "Services.Advertisements.Mediation.MediationAdsSettings";

    NamedAssetList<MediationPlatformSettings> Platforms;

    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
