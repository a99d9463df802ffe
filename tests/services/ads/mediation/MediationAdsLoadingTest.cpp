/*
 * Covers loading at two levels: a loader wrapper used directly over an SDK loader, and the
 * ordinary provider, whose requesters each work through a wrapper held in a slot for their format.
 * The SDK's answers are queued, so a test calls RunFor(0) to deliver them and larger steps to pass
 * the pauses. Several tests end by counting the loader's handlers, because a load must leave none
 * behind whether it fails, is cancelled or is abandoned.
 */
#include <gtest/gtest.h>

#include <memory>

#include "services/ads/mediation/MediationAdsLoaderWrapper.h"
#include "services/ads/mediation/MediationAdsOrdinaryProvider.h"
#include "tests/services/ads/mediation/MediationTestSupport.h"

namespace services::testing {
namespace {

using LoadTask = platform::Task<ValueResult<platform::MediationAdInfo>>;

class MediationAdsLoadingTest : public MediationTest {
protected:
    Sdk sdk;
};

TEST_F(MediationAdsLoadingTest, AReleasedSlotIsReusedAndABusyOneIsNot) {
    MediationAdsOrdinaryProvider provider(sdk, clock);
    const MediationUnitSettings unit = MakeUnit("in", MediationAdFormat::Interstitial);
    // Uses the wrapper's address as the identity of a slot. The cast is to a reference, so a
    // requester of another type throws here instead of giving a null pointer.
    const auto wrapperOf = [](const auto& requester) {
        return &dynamic_cast<const MediationAdsOrdinaryRequester&>(*requester).LoaderWrapper();
    };
    auto first = provider.CreateRequester(&unit);
    auto second = provider.CreateRequester(&unit);
    EXPECT_NE(wrapperOf(first), wrapperOf(second));
    const auto* firstWrapper = wrapperOf(first);
    // Releasing frees the slot without removing it: the third requester gets the first one's
    // wrapper, and three requesters leave the count at 2.
    provider.ReleaseRequester(first);
    auto third = provider.CreateRequester(&unit);
    EXPECT_EQ(wrapperOf(third), firstWrapper);
    EXPECT_EQ(provider.SlotCount(MediationAdFormat::Interstitial), 2u);

    // After Dispose every format starts with fresh slots.
    provider.Dispose();
    EXPECT_EQ(provider.SlotCount(MediationAdFormat::Interstitial), 0u);
    // The count starts again from 0, so this requester makes slot number 1 and shares no wrapper
    // with the earlier ones.
    auto fourth = provider.CreateRequester(&unit);
    EXPECT_NE(wrapperOf(fourth), firstWrapper);
    EXPECT_NE(wrapperOf(fourth), wrapperOf(second));
    EXPECT_EQ(provider.SlotCount(MediationAdFormat::Interstitial), 1u);
}

TEST_F(MediationAdsLoadingTest, AUnitOfNoKnownFormatGetsNoRequesterAndCancelIsNotSupported) {
    MediationAdsOrdinaryProvider provider(sdk, clock);
    MediationUnitSettings unknown = MakeUnit("x", static_cast<MediationAdFormat>(9));
    EXPECT_THROW(provider.CreateRequester(&unknown), platform::ArgumentError);
    // A default unit holds no ad unit at all, and so has no format to choose a loader by; it is
    // refused with the same error as format 9.
    MediationUnitSettings none;
    EXPECT_THROW(provider.CreateRequester(&none), platform::ArgumentError);

    const MediationUnitSettings unit = MakeUnit("rw", MediationAdFormat::Rewarded);
    // The refusal comes as a failed result in a task that is already complete, not as an
    // exception, so callers have to look at IsSuccess.
    auto cancel = provider.CreateRequester(&unit)->Cancel();
    ASSERT_TRUE(cancel.IsCompleted());
    EXPECT_FALSE(cancel.Result().IsSuccess);
    EXPECT_EQ(cancel.Result().Error, "Not supported");
}

TEST_F(MediationAdsLoadingTest, OnlyTheUnitsOwnAnswerEndsItsLoad) {
    MediationSdkLoader loader(sdk, MediationAdFormat::Rewarded);
    MediationAdsLoaderWrapper wrapper(loader);
    // Keeps the SDK silent, so that the callbacks made below are the only answers the load can
    // get.
    sdk.ScriptLoad("rw", {Sdk::Outcome::Never});
    const MediationUnitSettings unit = MakeUnit("rw", MediationAdFormat::Rewarded);
    // The callbacks belong to a kind of ad, not to one unit, so answers for every rewarded unit
    // arrive here and only the id tells them apart.
    platform::MediationAdCallbacks& callbacks = sdk.Callbacks(platform::MediationAdKind::Rewarded);

    LoadTask load = wrapper.Load(unit, platform::CancellationToken::None());
    RunFor(0);
    // Both a success and a failure of "other" are sent, since each goes through its own handler
    // and each has to compare the id.
    callbacks.Loaded.Invoke("other", platform::MediationAdInfo{"other", "Net", "REWARDED", 0});
    callbacks.LoadFailed.Invoke("other", platform::MediationErrorInfo{"No fill"});
    RunFor(0);
    EXPECT_FALSE(load.IsCompleted());
    callbacks.LoadFailed.Invoke("rw", platform::MediationErrorInfo{"No fill"});
    RunFor(0);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result().IsSuccess);
    EXPECT_EQ(load.Result().Error, "No fill");
    // The load's handlers are gone with it.
    EXPECT_EQ(loader.OnLoaded().Count() + loader.OnLoadFailed().Count(), 0u);
}

// The SDK has answered (its callback waits in the main thread's queue) when the
// token is cancelled: the load ends cancelled, not loaded.
TEST_F(MediationAdsLoadingTest, ATokenCancelledAfterTheSdksAnswerEndsTheLoadCancelled) {
    MediationSdkLoader loader(sdk, MediationAdFormat::Interstitial);
    MediationAdsLoaderWrapper wrapper(loader);
    const MediationUnitSettings unit = MakeUnit("in", MediationAdFormat::Interstitial);
    platform::CancellationTokenSource source;
    LoadTask load = wrapper.Load(unit, source.Token());
    // Nothing runs between Load and Cancel, so the queued answer is handled only by the RunFor(0)
    // below, when the token is already cancelled.
    source.Cancel();
    RunFor(0);
    ASSERT_TRUE(load.IsCompleted());
    // A cancelled task also counts as completed, so the check above alone could not tell this end
    // from a successful load.
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(loader.OnLoaded().Count() + loader.OnLoadFailed().Count(), 0u);
}

// A load the SDK never answers, still awaited when the services shut down: the
// wrapper's end frees the load and the frames awaiting it instead of leaving
// them suspended for good.
TEST_F(MediationAdsLoadingTest, ALoadStillWaitingWhenTheWrapperGoesFreesItsAwaitingFrames) {
    MediationSdkLoader loader(sdk, MediationAdFormat::Rewarded);
    // Held by pointer so the test can destroy the wrapper while its load is pending; the loader
    // outlives it and its handler counts can still be read.
    auto wrapper = std::make_unique<MediationAdsLoaderWrapper>(loader);
    sdk.ScriptLoad("rw", {Sdk::Outcome::Never});
    const MediationUnitSettings unit = MakeUnit("rw", MediationAdFormat::Rewarded);
    // What the coroutine needs is passed as parameters, which live in its frame; captures would
    // live in the lambda object instead. "held" is taken by value, so it is destroyed exactly when
    // the frame is.
    auto caller = [](MediationAdsLoaderWrapper& from, const MediationUnitSettings& ad,
                     std::shared_ptr<int> held) -> platform::Task<bool> {
        const auto outcome = co_await from.Load(ad, platform::CancellationToken::None());
        co_return outcome.IsSuccess && *held > 0;
    };
    auto sentinel = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = sentinel;
    // The only strong reference moves into the frame, so the weak pointer expires as soon as the
    // frame is freed. A copy kept in the test would hide a leak of the frame.
    platform::Task<bool> awaiting = caller(*wrapper, unit, std::move(sentinel));
    RunFor(0);
    ASSERT_FALSE(awaiting.IsCompleted());
    ASSERT_FALSE(watch.expired());

    // Destroying the wrapper frees the pending load and, through it, the frame awaiting it. That
    // frame is not resumed, so code after its co_await does not run and its task stays incomplete.
    wrapper.reset();
    EXPECT_TRUE(watch.expired()) << "the awaiting frame is freed with what it holds";
    EXPECT_FALSE(awaiting.IsCompleted()) << "an abandoned load does not run its callers on";
    EXPECT_EQ(loader.OnLoaded().Count() + loader.OnLoadFailed().Count(), 0u);
}

TEST_F(MediationAdsLoadingTest, ABannerLoadsByBeingCreatedAtItsPositionWithWidth250) {
    MediationSdkLoader loader(sdk, MediationAdFormat::Banner);
    MediationAdsLoaderWrapper wrapper(loader);
    MediationUnitSettings unit = MakeUnit("bn", MediationAdFormat::Banner);
    unit.BannerSettings.Position = AdViewPosition::TopRight;
    LoadTask load = wrapper.Load(unit, platform::CancellationToken::None());
    RunFor(0);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result().IsSuccess);
    // A successful banner load still leaves IsLoaded false, so it cannot be used to tell whether a
    // banner is there.
    EXPECT_FALSE(wrapper.IsLoaded(unit));
    // The whole call list is compared: the banner is created at TopRight, passed as 2, then given
    // its width, and no separate load call is made.
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"CreateBanner bn position=2", "SetBannerWidth bn 250"}));
}

TEST_F(MediationAdsLoadingTest, ARequesterLoadsShowsAndRewardsPausingAfterEachStep) {
    MediationAdsOrdinaryProvider provider(sdk, clock);
    const MediationUnitSettings unit = MakeUnit("rw", MediationAdFormat::Rewarded, "place");
    auto requester = provider.CreateRequester(&unit);

    auto load = requester->Load(platform::CancellationToken::None());
    RunFor(0);
    EXPECT_FALSE(load.IsCompleted());  // the SDK has answered; the 100 ms pause runs
    RunFor(0.1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result().IsSuccess);

    // Loaded now: a second load answers at once without asking the SDK to load.
    auto again = requester->Load(platform::CancellationToken::None());
    // No RunFor comes before this check, so a unit that is already loaded skips the pause as well.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result().IsSuccess);

    auto show = requester->Show();
    // The show, like the reward after it, is given the 0.1 seconds that its own pause takes.
    RunFor(0.1);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(show.Result().IsSuccess);
    auto reward = requester->Reward();
    RunFor(0.1);
    ASSERT_TRUE(reward.IsCompleted());
    ASSERT_TRUE(reward.Result().IsSuccess);
    EXPECT_EQ(reward.Result().Data.Reward->Label, "Reward");
    const auto calls = sdk.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Rewarded rw"), 1);
}

}  // namespace
}  // namespace services::testing
