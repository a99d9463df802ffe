/*
 * Runs the mediation profile from its settings file through to a paid ad: read the settings,
 * inject the manager, start, wait for the preload, request a placement and check its revenue.
 * Answers arrive from another thread, so the test runs frames until a condition holds instead of
 * counting on a fixed number of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/services/ads/AdsTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

// The shipped mediation profile: the manager over the mediation behaviour and
// the desktop stand-in SDK, which calls back on its worker thread.
class MediationAdsProfileTest : public AdsTest {
protected:
    // Settings entries are tied to an app identifier, so it is set before the manager and its
    // behaviour exist.
    MediationAdsProfileTest() {
        platform::AppInfo info;
        info.identifier = "com.hollowfield.game";
        platform::Application::SetInfo(info);
    }
    // Each check first moves the clock by 0.05 seconds, so pauses and time-outs go on while the
    // frames run; 20 checks make one second.
    bool RunUntil(const std::function<bool()>& done) {
        return FramesUntil([&] {
            clock.Advance(0.05);
            return done();
        });
    }

    platform::Engine engine;
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

TEST_F(MediationAdsProfileTest, TheProfilePreloadsTheFlaggedUnitsAndARequestFinishesWithItsRevenue) {
    auto read = std::make_unique<ServiceSettingsCollection>(
        ServiceSettingsReader(types, settingsTypes)
            .ReadFile(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.mediation.json"));
    collection = std::move(read);
    servicesManager = std::make_unique<ServicesManager>(collection.get(), &frames);
    manager = std::make_unique<AdvertisementManager>();
    // Two clocks have to be set: the manager's before Inject, and the behaviour's after it, since
    // Inject is what creates the behaviour. Both come before Initialize.
    manager->SetClock(&clock);
    manager->Inject(*servicesManager);
    auto* behaviour = dynamic_cast<MediationAdsBehaviour*>(manager->Behaviour());
    ASSERT_NE(behaviour, nullptr);
    behaviour->SetClock(&clock);

    std::vector<AdRevenueData> revenue;
    auto paid = manager->ConnectOnRevenue([&](const AdRevenueData& data) { revenue.push_back(data); });
    auto started = manager->Initialize();
    ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }));
    ASSERT_TRUE(started.Result());
    EXPECT_TRUE(behaviour->IsInitialized());
    // A finished start does not mean a loaded ad, so the preload is waited for separately.
    ASSERT_TRUE(RunUntil([&] { return manager->IsLoaded("RewardCoins"); }));
    EXPECT_EQ(CountLog("Preload > hf-android-rewarded-main: try - 1"), 1);
    EXPECT_EQ(CountLog("Preload > hf-android-interstitial-main: try - 1"), 1);

    auto request = manager->Request("RewardCoins");
    // The revenue callback may come after the request has completed, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted() && !revenue.empty(); }));
    EXPECT_TRUE(request.Result().IsSuccess);
    EXPECT_EQ(request.Result().Data, AdRequestResult("RewardCoins", AdsResult::Finished, AdsFailedReason::Internal));
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].Format, AdFormat::Reward);
    EXPECT_EQ(revenue[0].AdUnitId, "hf-android-rewarded-main");
    EXPECT_EQ(revenue[0].Currency, "USD");
    // The placement loads again after its show; the test ends once that is over.
    EXPECT_TRUE(RunUntil([&] { return manager->IsLoaded("RewardCoins"); }));
    // The condition holds at once, so each round adds one clock step, about one second in all, for
    // work still under way.
    for (int i = 0; i < 20; ++i) RunUntil([] { return true; });
}

}  // namespace
}  // namespace services::testing
