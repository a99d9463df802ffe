/*
 * Drives the initializer against a scripted SDK and a test clock, covering its start, its time-out
 * and the preload that follows. A test scripts the SDK's answer, starts the task, moves time with
 * RunFor and then reads the task. The controllers are the visible product of a successful start,
 * so their presence is checked apart from the task's result, and the two can differ after a
 * time-out.
 */
#include <gtest/gtest.h>

#include "services/ads/mediation/MediationAdsInitializer.h"
#include "tests/services/ads/mediation/MediationTestSupport.h"

namespace services::testing {
namespace {

using InitTask = platform::Task<MediationAdsInitializer::InitializeResult>;

class MediationAdsInitializerTest : public MediationTest {
protected:
    Sdk sdk;
};

TEST_F(MediationAdsInitializerTest, WithoutATimeOutTheStartWaitsForTheSdkAsLongAsItTakes) {
    // Both -1 and 0 switch the limit off: after 100 seconds the task is still pending.
    for (int timeOut : {-1, 0}) {
        SCOPED_TRACE(timeOut);
        sdk.ScriptInitialize({Sdk::Outcome::Never});
        MediationAdsInitializer initializer(sdk, clock);
        InitTask start = initializer.Initialize(timeOut);
        RunFor(100);
        EXPECT_FALSE(start.IsCompleted());
        // The script never answers, so the test raises the event by hand. RunFor(0) then lets the
        // waiting start continue without moving the clock.
        sdk.OnSdkInitialized().Invoke(platform::MediationSdkConfiguration{true});
        RunFor(0);
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_TRUE(start.Result().IsSuccess);
        EXPECT_TRUE(initializer.HasControllers());
    }
}

TEST_F(MediationAdsInitializerTest, ASilentSdkTimesOutAndALaterSuccessBuildsTheControllersWithoutChangingTheResult) {
    ExpectError("initialize timed out after 5000ms.");
    sdk.ScriptInitialize({Sdk::Outcome::Never});
    MediationAdsInitializer initializer(sdk, clock);
    InitTask start = initializer.Initialize(5);
    // The checks lie on both sides of the 5 second limit: pending at 4.9, ended at 5.1. The
    // argument is in seconds, while the log line gives milliseconds.
    RunFor(4.9);
    EXPECT_FALSE(start.IsCompleted());
    RunFor(0.2);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result().IsSuccess);
    EXPECT_EQ(start.Result().Error, "Initialization timed out");
    EXPECT_EQ(CountLog("[Mediation][MediationAdsInitializer] initialize timed out after 5000ms."), 1);
    EXPECT_FALSE(initializer.HasControllers());

    // The initializer still listens after its time-out, so a late success builds the controllers.
    // The finished task keeps its failure, and a caller that saw it has to ask HasControllers to
    // learn of the change.
    sdk.OnSdkInitialized().Invoke(platform::MediationSdkConfiguration{true});
    RunFor(0);
    EXPECT_TRUE(initializer.HasControllers());
    EXPECT_EQ(start.Result().Error, "Initialization timed out");
}

TEST_F(MediationAdsInitializerTest, AFailedStartBuildsNoControllersAndTheSdksHandlerGoesWithTheInitializer) {
    ExpectError("the ordinary provider will be missing");
    sdk.ScriptInitialize({Sdk::Outcome::Fail});
    {
        MediationAdsInitializer initializer(sdk, clock);
        InitTask start = initializer.Initialize(5);
        RunFor(0);
        ASSERT_TRUE(start.IsCompleted());
        EXPECT_FALSE(start.Result().IsSuccess);
        EXPECT_FALSE(initializer.HasControllers());
        // A failed start leaves the subscription in place. The inner scope ends the initializer's
        // life, and the count of 0 after it shows that its end removes the handler from an SDK
        // that lives on.
        EXPECT_EQ(sdk.OnSdkInitialized().Count(), 1u);
    }
    EXPECT_EQ(sdk.OnSdkInitialized().Count(), 0u);
}

TEST_F(MediationAdsInitializerTest, ACollectionPreloadLoadsEachUnitOnceAndSkipsUnknownFormats) {
    ExpectError("Can't preload adUnit with type: 9, id: odd");
    MediationAdsInitializer initializer(sdk, clock);
    // With no script set the SDK answers with success by itself. The start has to succeed first,
    // since that is what builds the controllers.
    InitTask start = initializer.Initialize(-1);
    RunFor(0);
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_TRUE(start.Result().IsSuccess);

    const MediationUnitSettings rewarded = MakeUnit("rw", MediationAdFormat::Rewarded);
    const MediationUnitSettings inter = MakeUnit("in", MediationAdFormat::Interstitial);
    const MediationUnitSettings odd = MakeUnit("odd", static_cast<MediationAdFormat>(9));
    // The rewarded unit is listed twice but loaded once. The odd unit stands before the
    // interstitial one, which shows that an unknown format is logged and passed over without
    // ending the batch.
    auto preload = initializer.Preload(std::vector<MediationUnitRef>{&rewarded, &odd, &inter, &rewarded});
    RunFor(1);
    ASSERT_TRUE(preload.IsCompleted());
    const auto calls = sdk.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Rewarded rw"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Interstitial in"), 1);
    EXPECT_TRUE(initializer.IsLoaded(rewarded));
    EXPECT_TRUE(initializer.IsLoaded(inter));
    // Every other operation on a unit of no known format refuses it.
    EXPECT_THROW(initializer.IsLoaded(odd), platform::ArgumentError);
    // The error leaves the call itself, so a caller does not have to await the task to see it.
    EXPECT_THROW((void)initializer.Request(odd, 0, platform::CancellationToken::None()), platform::ArgumentError);
}

}  // namespace
}  // namespace services::testing
