// The shipped service settings on a running engine: each profile starts the
// app-platform SDK before the analytics service, whose back ends write their
// SDK calls to the data folder; under the mediation profile a shown ad's
// revenue is a line in each SDK's file.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <sstream>

#include "platform/device/DesktopAppPlatformSdk.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/engine/Application.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformService.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/cloud/CloudTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

// A file that does not exist yet reads as empty text, so a caller can poll it before the first
// line is written.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search moves on by one character, not by the length of the part, so overlapping matches
// count: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class ShippedAnalyticsTest : public ::testing::Test {
protected:
    // The service types must be registered before Read(), which hands this registry to the
    // settings reader.
    ShippedAnalyticsTest() { RegisterServicesTypes(types); }
    void SetUp() override { ResetDeviceStandIns(); }
    // Errors are checked after the test body, when its engine and services are already destroyed,
    // so an error logged while they shut down fails the test as well.
    void TearDown() override {
        ResetDeviceStandIns();
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
    }

    ServiceSettingsCollection Read(const std::string& file) {
        return ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + "/settings/" + file);
    }
    std::filesystem::path Analytics(const char* file) const { return data.Path() / "analytics" / file; }

    platform::testing::TemporaryFolder data;
    platform::MemoryLogSink log;
    // Declared after log and so destroyed before it; the capture never outlives the sink it writes
    // to.
    platform::ScopedLogSink capture{log, true};
    platform::TypeRegistry types;
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

// Frames until done() holds; the mediation stand-in answers on its worker
// thread, so each frame leaves it a millisecond to do so.
bool FramesUntil(platform::Engine& engine, const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last frame. With 3000 frames the wait lasts at least three seconds
    // before it gives up.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The data folder is the test's temporary one, which is where Analytics() looks for the SDK files.
platform::EngineOptions Options(const std::filesystem::path& dataDir) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = dataDir;
    return options;
}

TEST_F(ShippedAnalyticsTest, EveryProfileConfiguresTheSdkServiceBeforeTheAnalyticsAlike) {
    for (const char* file : {"services.json", "services.composite.json", "services.mediation.json"}) {
        SCOPED_TRACE(file);
        ServiceSettingsCollection collection = Read(file);
        // -1 marks a service that was not found.
        int platformAt = -1, analyticsAt = -1;
        const auto& entries = collection.ServiceSettingsList();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].ServiceTypeName == "Services.Analytics.AppPlatformService, Services") platformAt = static_cast<int>(i);
            if (entries[i].ServiceTypeName == "Services.Analytics.AnalyticsService, Services") analyticsAt = static_cast<int>(i);
        }
        // Stops the test here because platformAt is used as an index below.
        ASSERT_GE(platformAt, 0);
        // Stricter than "before": the analytics entry must come directly after the SDK entry. A
        // missing analytics entry stays at -1 and fails too, as platformAt is at least 0 here.
        EXPECT_EQ(analyticsAt, platformAt + 1);
        const auto* sdk = entries[platformAt].GetBehaviour<AppPlatformServiceSettings>();
        ASSERT_NE(sdk, nullptr);
        EXPECT_EQ(sdk->LogLevel, platform::AppPlatformLogLevel::Error);
        EXPECT_TRUE(sdk->AnalyticsCollectionEnabled && sdk->CrashReportCollectionEnabled && !sdk->UncaughtExceptionsAsFatal);
        const auto* attribution = collection.GetSettings<AttributionAnalyticsSettings>();
        ASSERT_NE(attribution, nullptr);
        EXPECT_FALSE(attribution->DevKey.empty());
        EXPECT_FALSE(attribution->AppId.empty());
        EXPECT_TRUE(attribution->EnableAdRevenue);
        ASSERT_NE(collection.GetSettings<AppPlatformAnalyticsSettings>(), nullptr);
        EXPECT_TRUE(collection.GetSettings<AppPlatformAnalyticsSettings>()->EnableAdRevenue);
    }
}

TEST_F(ShippedAnalyticsTest, TheShippedServicesStartTheSdkAndTheBackEndsAndWriteTheirCalls) {
    platform::Engine engine(Options(data.Path()));
    // The manager is given a pointer to the collection, so the collection is declared first and
    // destroyed after it.
    ServiceSettingsCollection collection = Read("services.json");
    ServicesManager manager(&collection);
    manager.BuildServices();
    // Startup is not finished when this returns; the engine has to run for the task to complete,
    // and the states and log lines below are valid only after that.
    platform::Task<void> startup = manager.InitializeServices();
    ASSERT_TRUE(engine.RunUntil([&] { return startup.IsCompleted(); }, 300));

    EXPECT_TRUE(log.Contains("[AppPlatformService] Checking the SDK's dependencies"));
    EXPECT_TRUE(log.Contains("[AppPlatformService] Dependencies available: True Status: Available"));
    EXPECT_TRUE(log.Contains(
        "[AnalyticsService] Behaviours: AttributionAnalyticsBehaviour, AppPlatformAnalyticsBehaviour, EngineAnalyticsBehaviour"));
    EXPECT_TRUE(log.Contains("[AnalyticsService] Initialize: Success"));
    EXPECT_EQ(manager.Get<AppPlatformService>()->State(), ServiceState::Success);
    EXPECT_EQ(manager.Get<AnalyticsService>()->State(), ServiceState::Success);

    // One call reaches both SDKs under different event names: earn_virtual_currency in one file
    // and af_currency_accrual in the other. The files are read right after it with no frame in
    // between, so the lines must be written by the time the call returns.
    manager.Get<AnalyticsService>()->Behaviour()->CurrencyAccrual(5, "gold", CurrencyChangeType::Earned, "quest");
    const std::string platformLines = ReadText(Analytics(platform::DesktopAppPlatformSdk::kFileName));
    const std::string attributionLines = ReadText(Analytics(platform::DesktopAttributionSdk::kFileName));
    EXPECT_EQ(Count(platformLines, "\"call\":\"SetLogLevel\",\"name\":\"Error\""), 1);
    EXPECT_EQ(Count(platformLines, "\"name\":\"earn_virtual_currency\",\"parameters\":{\"gold\":5}"), 1);
    EXPECT_EQ(Count(attributionLines, "\"call\":\"Start\""), 1);
    EXPECT_EQ(Count(attributionLines, "\"call\":\"SendEvent\",\"name\":\"af_currency_accrual\""), 1);
    EXPECT_EQ(Count(attributionLines, "hf-desktop-dev-key"), 0) << "the developer key stays out of the record";
    // One JSON object per line.
    std::istringstream lines(platformLines);
    // Each line has to start an object of its own, so a record that breaks over several lines
    // would fail here.
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.front(), '{') << line;
}

TEST_F(ShippedAnalyticsTest, UnderTheMediationProfileEachShownAdsRevenueIsALinePerSdk) {
    platform::Engine engine(Options(data.Path()));
    platform::AppInfo info;
    info.identifier = "com.hollowfield.game";
    platform::Application::SetInfo(info);
    ServiceSettingsCollection collection = Read("services.mediation.json");
    ServicesManager manager(&collection);
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    // Waits with FramesUntil and not with the engine's RunUntil, because answers from a worker
    // thread need real time to pass and not only frames.
    ASSERT_TRUE(FramesUntil(engine, [&] { return startup.IsCompleted(); }, 3000));
    AdvertisementManager* ads = manager.Get<AdvertisementManager>();
    ASSERT_NE(ads, nullptr);

    for (const char* placement : {"RewardCoins", "InterstitialLocationExit"}) {
        SCOPED_TRACE(placement);
        // Each placement has to be loaded before it is requested. The ads are shown one after the
        // other, so the second request starts only when the first has finished.
        ASSERT_TRUE(FramesUntil(engine, [&] { return ads->IsLoaded(placement); }, 3000));
        auto shown = ads->Request(placement);
        ASSERT_TRUE(FramesUntil(engine, [&] { return shown.IsCompleted(); }, 3000));
        EXPECT_EQ(shown.Result().Data.Result, AdsResult::Finished);
    }
    // The revenue arrives on the SDK's thread and reaches the back ends on the main thread.
    auto revenueLines = [&] { return Count(ReadText(Analytics(platform::DesktopAttributionSdk::kFileName)), "LogAdRevenue"); };
    // The file is read again on every frame, and exactly two lines are expected, one for each
    // placement shown. Only the attribution file is polled; the other SDK's two lines must be
    // there by then as well.
    ASSERT_TRUE(FramesUntil(engine, [&] { return revenueLines() == 2; }, 3000));
    const std::string platformLines = ReadText(Analytics(platform::DesktopAppPlatformSdk::kFileName));
    const std::string attributionLines = ReadText(Analytics(platform::DesktopAttributionSdk::kFileName));
    EXPECT_EQ(Count(platformLines, "\"name\":\"ad_impression\""), 2);
    // One line per format shows that the two impressions belong to the two different ads and that
    // neither was reported twice.
    EXPECT_EQ(Count(platformLines, "\"ad_format\":\"Reward\""), 1);
    EXPECT_EQ(Count(platformLines, "\"ad_format\":\"Interstitial\""), 1);
    EXPECT_EQ(Count(attributionLines, "\"ad_type\":\"Reward\""), 1);
    EXPECT_EQ(Count(attributionLines, "\"ad_unit\":\"hf-android-interstitial-main\""), 1);
    // The log is still captured during these frames, so a late error after the last check is found
    // in TearDown.
    engine.StepFrames(30);
}

}  // namespace
}  // namespace services::testing
