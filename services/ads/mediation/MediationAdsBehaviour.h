#pragma once
// The ads behaviour over the ad mediation SDK. It maps a placement to the unit
// settings configured for the platform (MediationAdsSettings), hands them to
// its initializer, which owns the ad controllers, and turns the controllers'
// answers into the manager's results: a failure is (Failed, Controller) when
// the controllers refused the request themselves and (Failed, Internal)
// otherwise; a shown ad is Finished with a valid reward, Skipped without.
//
// The SDK's callbacks reach game code on the main thread only: paid
// impressions become revenue records there (every format label maps; an
// unknown one is logged and dropped). The player's consents go to the SDK as
// they are given, and before the SDK starts the user consent counts as not
// given until the player has answered. Dispose (and destruction) removes every
// handler the behaviour has on the SDK and the initializer. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/MediationSdk.h"
#include "services/ads/AdsClock.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/ads/mediation/MediationAdsInitializer.h"
#include "services/ads/mediation/MediationAdsSettings.h"

namespace services {

class MediationAdsBehaviour : public IAdvertisementBehaviour, public IAdvertisementDebugger {
public:
    static constexpr std::string_view kTypeName = "Services.Advertisements.Mediation.MediationAdsBehaviour";
    static constexpr std::string_view kTag = "[Mediation]";
    static constexpr std::string_view kAdPlatform = "Mediation";
    static constexpr const char* kNotInitialized = "Mediation ads behaviour is not initialized";
    // The consent the SDK is given "not given" for until the player answers.
    static constexpr const char* kUserConsentKey = "UserConsent";

    // initTimeOut and requestTimeOut in whole seconds; below 1, none.
    MediationAdsBehaviour(std::shared_ptr<platform::IMediationSdk> sdk, int initTimeOut = -1, int requestTimeOut = 30);
    ~MediationAdsBehaviour() override;
    MediationAdsBehaviour(const MediationAdsBehaviour&) = delete;
    MediationAdsBehaviour& operator=(const MediationAdsBehaviour&) = delete;

    // The clock of time-outs and the controllers; the engine's unless set before Initialize.
    void SetClock(AdsClock* clock) { clock_ = clock; }
    // Settings are looked up for this platform instead of the running one (a
    // desktop build standing in for a device).
    void SetSettingsPlatform(std::optional<platform::RuntimePlatform> platform) { settingsPlatform_ = platform; }
    // What Inject picks from the service settings; the collection outlives the behaviour.
    void InjectSettings(const MediationAdsSettings* settingsCollection);
    MediationAdsInitializer* Initializer() { return initializer_.get(); }
    bool IsInitialized() const { return initialized_; }

    AdRequestEvent& OnRequest() override { return onRequest_; }
    AdRequestFinishedEvent& OnRequestFinished() override { return onRequestFinished_; }
    AdFailedEvent& OnFailed() override { return onFailed_; }
    AdLoadedChangeEvent& OnLoadedChange() override { return onLoadedChange_; }
    AdRevenueEvent& OnRevenue() override { return onRevenue_; }
    std::string Link() const override { return {}; }
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;
    void Inject(ServicesManager& servicesManager, const ServiceSettings& serviceSettings) override;
    platform::Task<bool> Initialize() override;
    platform::Task<AdRequestOutcome> Request(const AdPlacement& placement) override;
    platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) override;
    bool IsLoaded(const AdPlacement& adPlacement) override;
    void SetPermissionState(const std::string& key, bool isAgreement) override;
    void PreloadPlacements(std::span<const AdPlacement* const> preloadPlacements) override;
    void PreloadPlacement(const AdPlacement& placement) override;
    std::string_view TypeName() const override { return kTypeName; }
    void ShowAdvertisementDebugger() override;
    void Dispose();

    // The revenue record of a paid impression; none (logged) for an unknown format label.
    static std::optional<AdRevenueData> RevenueRecord(const platform::MediationAdInfo& info);
    static std::optional<AdFormat> FormatOf(std::string_view label);

    // The running platform's settings; throws ArgumentError when it has none.
    const MediationPlatformSettings& PlatformSettings() const;
    platform::IMediationSdk& Sdk() const { return *sdk_; }

private:
    const MediationUnitSettings* FindUnit(const AdPlacement& placement) const;
    // A unit of a known format that is loaded or loading: a preload of it would be refused.
    bool IsKnownUnitBusy(const MediationUnitSettings& unit);
    const MediationUnitSettings* Shared(const MediationUnitSettings& unit) const;
    AdRequestOutcome Map(const std::string& placementId, const MediationAdsInitializer::RequestResult& pair) const;
    void OnUnitLoadedChange(const MediationUnitRef& unit, bool isLoaded);
    void OnRevenuePaid(const platform::MediationAdInfo& info);
    platform::Task<void> PreloadOne(MediationUnitRef unit);
    platform::Task<void> PreloadAll(std::vector<MediationUnitRef> units, std::vector<std::string> unknown);
    AdsClock& Clock() { return clock_ ? *clock_ : AdsClock::Engine(); }

    std::shared_ptr<platform::IMediationSdk> sdk_;
    const int initTimeOut_;
    const int requestTimeOut_;
    AdsClock* clock_ = nullptr;
    std::optional<platform::RuntimePlatform> settingsPlatform_;
    const MediationAdsSettings* settingsCollection_ = nullptr;
    const MediationPlatformSettings* platformSettings_ = nullptr;
    std::unique_ptr<MediationAdsInitializer> initializer_;
    bool initialized_ = false;
    std::map<std::string, bool> consents_;
    std::set<MediationUnitRef> preloading_;  // units of a preload this behaviour started, until it ends
    // Entries naming the same ad unit share one unit settings object (the first
    // entry's), as the controllers know a unit by its object.
    std::map<std::string, const MediationUnitSettings*, std::less<>> sharedUnits_;
    platform::Connection loadedChange_;
    std::vector<platform::Connection> revenueHandlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    AdRequestEvent onRequest_{platform::EventErrorPolicy::LogAndContinue};
    AdRequestFinishedEvent onRequestFinished_{platform::EventErrorPolicy::LogAndContinue};
    AdFailedEvent onFailed_{platform::EventErrorPolicy::LogAndContinue};
    AdLoadedChangeEvent onLoadedChange_{platform::EventErrorPolicy::Propagate};
    AdRevenueEvent onRevenue_{platform::EventErrorPolicy::LogAndContinue};
};

}  // namespace services
