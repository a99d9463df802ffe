#pragma once
// The mediation tests' fixture: the scripted SDK (delivering on the main
// thread's queue unless a test asks for its worker), a manual ads clock and a
// platform's unit settings: a rewarded unit "rw" for "Reward1" and "Reward2",
// an interstitial "in" for "Inter", an app-open "ao" for "AppOpen" and a banner
// "bn" (top right) for "Banner".

#include <memory>
#include <string>

#include "platform/device/ScriptedMediationSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/ads/AdsClock.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/mediation/MediationAdsSettings.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

using Sdk = platform::ScriptedMediationSdk;
using Step = Sdk::ShowStep;
using StepKind = Sdk::ShowStep::Kind;

inline MediationUnitSettings MakeUnit(std::string id, MediationAdFormat format, std::string placementName = {}) {
    MediationUnitSettings unit;
    unit.AdUnit = MediationAdUnit{std::move(id), std::move(placementName), format};
    return unit;
}

class MediationTest : public ServicesTest {
protected:
    MediationTest() {
        platform::AppInfo info;
        info.identifier = "com.hollowfield.game";
        platform::Application::SetInfo(info);
    }

    // Runs the main thread's queue until it is empty (what the work queues on
    // the way included), then moves the clock in 0.05 s steps, doing so again
    // after each.
    void RunFor(double seconds) {
        Settle();
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock.Advance(0.05);
            Settle();
        }
    }
    static void Settle() {
        for (int i = 0; i < 100 && platform::MainThreadDispatcher::Pump() > 0; ++i) {
        }
    }
    // For a worker-delivering SDK: frames until done() or ten seconds, the clock moving too.
    bool RunUntil(const std::function<bool()>& done) {
        return FramesUntil([&] {
            clock.Advance(0.05);
            return done();
        });
    }
    using ExtraUnits = std::vector<std::pair<std::vector<std::string>, MediationUnitSettings>>;
    static MediationAdsSettings MakeSettings(const ExtraUnits& extra = {}) {
        MediationAdsSettings settings;
        auto& platform = settings.Platforms.Emplace();
        platform.Name = "MediationAndroid";
        platform.AppIdentifier = AdvertisementsHelper::AppIdentifier();
        platform.Target = MediationPlatformTarget::Android;
        platform.Placements.Add({"Reward1", "Reward2"}, MakeUnit("rw", MediationAdFormat::Rewarded, "rewarded_place"));
        platform.Placements.Add({"Inter"}, MakeUnit("in", MediationAdFormat::Interstitial, "inter_place"));
        platform.Placements.Add({"AppOpen"}, MakeUnit("ao", MediationAdFormat::AppOpen, "appopen_place"));
        MediationUnitSettings banner = MakeUnit("bn", MediationAdFormat::Banner, "banner_place");
        banner.BannerSettings.Position = AdViewPosition::TopRight;
        platform.Placements.Add({"Banner"}, banner);
        for (const auto& [keys, unit] : extra) platform.Placements.Add(keys, unit);
        return settings;
    }

    platform::Engine engine;  // the application's facts live in the engine
    ManualAdsClock clock;
};

}  // namespace services::testing
