#include "platform/device/ScriptedMediationSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/runtime/MainThreadDispatcher.h"

namespace platform {
namespace {

using Sdk = ScriptedMediationSdk;

struct ScriptedMediationSdkTest : ::testing::Test {
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
    }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(ScriptedMediationSdkTest, ALoadedRewardedAdPlaysItsDefaultSequenceOnTheMainThreadQueue) {
    Sdk sdk;
    std::vector<std::string> seen;
    MediationAdCallbacks& rewarded = sdk.Callbacks(MediationAdKind::Rewarded);
    auto c1 = rewarded.Loaded.Connect([&](const std::string& id, const MediationAdInfo&) { seen.push_back("Loaded " + id); });
    auto c2 = rewarded.Displayed.Connect([&](const std::string&, const MediationAdInfo&) { seen.push_back("Displayed"); });
    auto c3 = rewarded.RevenuePaid.Connect([&](const std::string&, const MediationAdInfo& info) {
        seen.push_back("Revenue " + info.FormatLabel + " " + info.NetworkName);
    });
    auto c4 = rewarded.RewardReceived.Connect([&](const std::string&, const MediationReward& reward, const MediationAdInfo&) {
        seen.push_back("Reward " + reward.Label + " " + std::to_string(reward.Amount));
    });
    auto c5 = rewarded.Hidden.Connect([&](const std::string&, const MediationAdInfo&) { seen.push_back("Hidden"); });

    sdk.Load(MediationAdKind::Rewarded, "unit");
    EXPECT_TRUE(seen.empty());  // nothing is raised inside the call
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(sdk.IsReady(MediationAdKind::Rewarded, "unit"));
    sdk.Show(MediationAdKind::Rewarded, "unit", std::string("place"), std::nullopt);
    MainThreadDispatcher::Pump();

    EXPECT_EQ(seen, (std::vector<std::string>{"Loaded unit", "Displayed", "Revenue REWARDED StandInNetwork", "Reward Reward 1",
                                              "Hidden"}));
    EXPECT_FALSE(sdk.IsReady(MediationAdKind::Rewarded, "unit"));  // a show uses the ad up
    const auto calls = sdk.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Show Rewarded unit placement=place data=<none>"), calls.end());
}

TEST_F(ScriptedMediationSdkTest, ScriptsAnswerLoadsAndStartUpAndAShowOfAnAdNotLoadedFailsToDisplay) {
    Sdk sdk;
    sdk.ScriptInitialize({Sdk::Outcome::Fail});
    sdk.ScriptLoad("empty", {Sdk::Outcome::Fail, "No fill"});
    sdk.ScriptLoad("silent", {Sdk::Outcome::Never});
    std::vector<std::string> seen;
    auto c1 = sdk.OnSdkInitialized().Connect([&](const MediationSdkConfiguration& configuration) {
        seen.push_back(configuration.IsSuccessfullyInitialized ? "Initialized" : "Not initialized");
    });
    MediationAdCallbacks& inter = sdk.Callbacks(MediationAdKind::Interstitial);
    auto c2 = inter.LoadFailed.Connect([&](const std::string& id, const MediationErrorInfo& error) {
        seen.push_back("LoadFailed " + id + " " + error.Message);
    });
    auto c3 = inter.Loaded.Connect([&](const std::string& id, const MediationAdInfo&) { seen.push_back("Loaded " + id); });
    auto c4 = inter.DisplayFailed.Connect([&](const std::string& id, const MediationErrorInfo& error, const MediationAdInfo&) {
        seen.push_back("DisplayFailed " + id + " " + error.Message);
    });

    sdk.Initialize();
    sdk.Load(MediationAdKind::Interstitial, "empty");
    sdk.Load(MediationAdKind::Interstitial, "silent");
    sdk.Show(MediationAdKind::Interstitial, "silent", std::nullopt, std::nullopt);
    MainThreadDispatcher::Pump();

    EXPECT_EQ(seen, (std::vector<std::string>{"Not initialized", "LoadFailed empty No fill", "DisplayFailed silent Ad not ready"}));
}

TEST_F(ScriptedMediationSdkTest, ConsentIsNotGivenUntilItIsSetAndBannersAreCreatedAtTheirPosition) {
    Sdk sdk;
    EXPECT_FALSE(sdk.HasConsent("UserConsent"));
    sdk.SetUserConsent("UserConsent", true);
    EXPECT_TRUE(sdk.HasConsent("UserConsent"));
    sdk.SetUserConsent("UserConsent", false);
    EXPECT_FALSE(sdk.HasConsent("UserConsent"));

    std::vector<std::string> loaded;
    auto c = sdk.Callbacks(MediationAdKind::Banner).Loaded.Connect([&](const std::string& id, const MediationAdInfo&) {
        loaded.push_back(id);
    });
    sdk.CreateBanner("banner", 7);
    sdk.SetBannerWidth("banner", 250);
    MainThreadDispatcher::Pump();
    EXPECT_EQ(loaded, std::vector<std::string>{"banner"});
    const auto calls = sdk.Calls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"CreateBanner banner position=7", "SetBannerWidth banner 250"}));
}

TEST_F(ScriptedMediationSdkTest, AWorkerThreadDeliversOffTheMainThreadAndQueuedMainDeliveriesDieWithTheStandIn) {
    std::thread::id raisedOn;
    {
        Sdk sdk(Sdk::Delivery::WorkerThread);
        auto c = sdk.OnSdkInitialized().Connect([&](const MediationSdkConfiguration&) { raisedOn = std::this_thread::get_id(); });
        sdk.Initialize();
        sdk.WaitIdle();
    }
    EXPECT_NE(raisedOn, std::thread::id());
    EXPECT_NE(raisedOn, std::this_thread::get_id());

    bool raised = false;
    {
        Sdk sdk;
        auto c = sdk.OnSdkInitialized().Connect([&](const MediationSdkConfiguration&) { raised = true; });
        sdk.Initialize();
    }
    MainThreadDispatcher::Pump();
    EXPECT_FALSE(raised);
}

}  // namespace
}  // namespace platform
