// The shipped game, headless, as the command line starts it: the app-platform
// SDK and the analytics back ends start with the services, and under the
// mediation profile a shown ad's revenue is a JSON line in each SDK's file in
// the data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "services/ads/AdvertisementManager.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Runs the whole game on a temporary data folder, then judges it by the captured log and by the
// files the analytics SDKs leave there. The fixture supplies folder, log capture and options;
// ReadText and Count turn a file into a number of matches. The first test looks only at the
// start-up, while the second also steers the run through its callback, requesting an ad and
// polling the file until revenue appears. A missing file reads as empty text, so the polling may
// begin before the file exists.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class AnalyticsRun : public ::testing::Test {
protected:
    hollowfield::AppOptions Options(int frames) const {
        hollowfield::AppOptions options;
        options.headless = true;
        options.contentDir = HF_CONTENT_DIR;
        options.passTutorial = true;
        options.frames = frames;
        return options;
    }

    platform::testing::TemporaryFolder data;
    platform::MemoryLogSink log;
    // Declared after the log it refers to: members are destroyed in reverse order, so the capture
    // ends while the log still exists.
    platform::ScopedLogSink capture{log, true};
};

TEST_F(AnalyticsRun, TheGameStartsTheSdkAndTheAnalyticsBackEnds) {
    ASSERT_EQ(hollowfield::RunGame(Options(300), data.Path()), 0);
    EXPECT_TRUE(log.Contains("[AppPlatformService] Dependencies available: True Status: Available"));
    EXPECT_TRUE(log.Contains(
        "[AnalyticsService] Behaviours: AttributionAnalyticsBehaviour, AppPlatformAnalyticsBehaviour, EngineAnalyticsBehaviour"));
    EXPECT_TRUE(log.Contains("[AnalyticsService] Initialize: Success"));
    EXPECT_EQ(Count(ReadText(data / "analytics" / "attribution.jsonl"), "\"call\":\"Start\""), 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
}

TEST_F(AnalyticsRun, UnderTheMediationProfileAShownAdsRevenueIsALinePerSdk) {
    hollowfield::AppOptions options = Options(600);
    options.serviceSettings = "settings/services.mediation.json";
    bool requested = false, paid = false;
    const auto attribution = data / "analytics" / "attribution.jsonl";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                   [&] {
                                       // Once the revenue has been seen, the remaining frames
                                       // neither read the file nor sleep.
                                       if (paid) return;
                                       services::AdvertisementManager* ads = services::AdvertisementManager::instance();
                                       if (!requested && ads && ads->IsLoaded("RewardCoins")) {
                                           ads->RequestAdvertise("RewardCoins");
                                           requested = true;
                                       }
                                       // The file is read only after the request, so a run whose
                                       // ad never loads does not read it at all.
                                       paid = requested && Count(ReadText(attribution), "LogAdRevenue") > 0;
                                       // The mediation stand-in answers on its worker thread.
                                       if (!paid) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                   }),
              0);
    // A run that uses up its 600 frames without revenue can still return 0, so the flag is checked
    // separately.
    ASSERT_TRUE(paid);
    EXPECT_EQ(Count(ReadText(attribution), "\"ad_type\":\"Reward\""), 1);
    EXPECT_EQ(Count(ReadText(data / "analytics" / "app-platform.jsonl"), "\"name\":\"ad_impression\""), 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
}

}  // namespace
