#pragma once
// The contract every ads behaviour fulfils; the advertisement manager talks to
// exactly one behaviour through it. Main thread only: operations, events and
// the continuations of the returned tasks.
//
// Every behaviour raises OnRequestFinished exactly once after each OnRequest,
// whatever becomes of the request: the save controller holds its save points
// in between.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsTypes.h"
#include "services/core/IService.h"

namespace platform {
enum class RuntimePlatform;
}

namespace services {

class ServicesManager;
class ServiceSettings;

using AdRequestEvent = platform::Event<const AdShowTiming&>;
using AdRequestFinishedEvent = platform::Event<>;
using AdFailedEvent = platform::Event<const AdRequestResult&>;
// (placement, isLoaded)
using AdLoadedChangeEvent = platform::Event<const AdPlacement&, bool>;
using AdRevenueEvent = platform::Event<const AdRevenueData&>;

class IAdvertisementEvents {
public:
    virtual ~IAdvertisementEvents() = default;
    virtual AdRequestEvent& OnRequest() = 0;
    virtual AdRequestFinishedEvent& OnRequestFinished() = 0;
    virtual AdFailedEvent& OnFailed() = 0;
};

class IAdvertisementBehaviour : public IAdvertisementEvents {
public:
    // Raised when a placement's loaded state changes.
    virtual AdLoadedChangeEvent& OnLoadedChange() = 0;
    // A web link describing the behaviour; empty when there is none.
    virtual std::string Link() const = 0;
    virtual AdRevenueEvent& OnRevenue() = 0;
    // Whether the behaviour's settings are complete; appends one error per problem.
    virtual bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) = 0;
    virtual void Inject(ServicesManager& servicesManager, const ServiceSettings& serviceSettings) = 0;
    // True when ads can be requested.
    virtual platform::Task<bool> Initialize() = 0;
    // Loads when needed and shows the placement's ad; completes when the ad is
    // closed or the request failed. The placement outlives the request.
    virtual platform::Task<AdRequestOutcome> Request(const AdPlacement& placement) = 0;
    virtual platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) = 0;
    virtual bool IsLoaded(const AdPlacement& adPlacement) = 0;
    // A user consent (a privacy consent, say) for the SDK.
    virtual void SetPermissionState(const std::string& key, bool isAgreement) = 0;
    virtual void PreloadPlacements(std::span<const AdPlacement* const> preloadPlacements) = 0;
    virtual void PreloadPlacement(const AdPlacement& placement) = 0;
    // The class name shown in logs.
    virtual std::string_view TypeName() const = 0;
};

// Behaviours whose SDK has a debugging screen of its own.
class IAdvertisementDebugger {
public:
    virtual ~IAdvertisementDebugger() = default;
    virtual void ShowAdvertisementDebugger() = 0;
};

// Per-platform settings items: which platform and application they serve.
class IPlatformSettings {
public:
    virtual ~IPlatformSettings() = default;
    virtual bool IsIdentifier(std::string_view identifier) const = 0;
    virtual bool IsPlatform(platform::RuntimePlatform platform) const = 0;
};

} // namespace services
