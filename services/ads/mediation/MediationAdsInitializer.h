#pragma once
// Starts the ad mediation SDK, with an optional time-out, and once the SDK
// reports success builds the ad controllers (over the ordinary provider) that
// every later load, preload, show and cancel of a unit goes through. The first
// outcome of a start (the SDK's answer or the time-out) is its result; a later
// success still builds the controllers, once. The SDK's handler is removed with
// the initializer. Main thread only; the SDK and the clock outlive it.

#include <memory>
#include <string>
#include <vector>

#include "platform/device/MediationSdk.h"
#include "services/ads/AdsClock.h"
#include "services/ads/controller/AdsPreloadedController.h"
#include "services/ads/mediation/MediationAdsOrdinaryProvider.h"

namespace services {

class MediationAdsInitializer {
public:
    static constexpr std::string_view kTag = "[Mediation][MediationAdsInitializer]";
    using Controller = AdsController<MediationUnitRef, MediationShowResult>;
    using PreloadedController = AdsPreloadedController<MediationUnitRef, MediationShowResult>;
    using RequestResult = PreloadedController::RequestResult;
    using InitializeResult = ValueResult<platform::MediationSdkConfiguration>;

    MediationAdsInitializer(platform::IMediationSdk& sdk, AdsClock& clock) : sdk_(sdk), clock_(clock) {}
    ~MediationAdsInitializer();
    MediationAdsInitializer(const MediationAdsInitializer&) = delete;
    MediationAdsInitializer& operator=(const MediationAdsInitializer&) = delete;

    // No time-out for initTimeOutSec below 1.
    platform::Task<InitializeResult> Initialize(int initTimeOutSec);
    bool HasControllers() const { return preloaded_ != nullptr; }

    // Per unit, on the preloaded controller; a unit of no known format throws ArgumentError.
    bool IsLoaded(const MediationUnitSettings& unitSettings);
    // Loaded, or a load (a preload's included) is running.
    bool IsLoadingOrLoaded(const MediationUnitSettings& unitSettings);
    platform::Task<RequestResult> Request(const MediationUnitSettings& unitSettings, float delay, platform::CancellationToken ct);
    platform::Task<RequestResult> Cancel(const MediationUnitSettings& unitSettings);
    platform::Task<void> Preload(const MediationUnitSettings& unit);
    // Each unit once, in order; units of no known format are skipped with an error.
    platform::Task<void> Preload(const std::vector<MediationUnitRef>& unitSettingsCollection);

    // Nothing to connect to before the controllers are built: an empty connection.
    platform::Connection ConnectLoadedChange(std::function<void(const MediationUnitRef&, bool)> handler);
    void ShowDebugger() { sdk_.ShowMediationDebugger(); }
    MediationAdsOrdinaryProvider* Provider() { return provider_.get(); }

private:
    void OnSdkInitialized(const platform::MediationSdkConfiguration& configuration,
                          platform::TaskCompletionSource<InitializeResult> source);
    PreloadedController& GetController(const MediationUnitSettings& unitSettings, std::string_view operation);

    platform::IMediationSdk& sdk_;
    AdsClock& clock_;
    std::unique_ptr<MediationAdsOrdinaryProvider> provider_;
    std::unique_ptr<PreloadedController> preloaded_;
    std::vector<platform::Connection> sdkHandlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
