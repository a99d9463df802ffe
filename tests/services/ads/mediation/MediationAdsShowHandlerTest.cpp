/*
 * Checks how the show handler turns the SDK's callbacks into two separate results: Show ends when
 * the ad is displayed or fails, and Reward ends when it is hidden or fails. The handler reaches
 * the SDK through an adapter made for one ad format, and the format decides whether a reward has
 * to be earned. Reward is called before Show, so the handler is already listening when the first
 * callback comes. Banners are tested apart, as they complete without callbacks.
 */
#include <gtest/gtest.h>

#include "services/ads/mediation/MediationAdsAdapters.h"
#include "services/ads/mediation/MediationAdsShowHandler.h"
#include "tests/services/ads/mediation/MediationTestSupport.h"

namespace services::testing {
namespace {

// The label given when an ad counts as rewarded but the SDK named no reward.
constexpr const char* kAlways = IMediationAdsShow::kAlwaysRewardedLabel;
using Outcome = ValueResult<MediationShowResult>;

class MediationAdsShowHandlerTest : public MediationTest {};

// Each case listens for the end, shows, and then the SDK calls back (unit "u"
// unless another id is given). "Finished" and "Skipped" are what the ads
// behaviour makes of a successful end (a valid reward or not).
TEST_F(MediationAdsShowHandlerTest, TheEndOfAnAdDecidesItsRewardAndWhetherItCounts) {
    // The text is a reward's label or a display failure's message, depending on the kind. The
    // defaults let a row name only the kind when the rest does not matter.
    struct Callback {
        StepKind kind;
        std::string text = {};
        int amount = 0;
        std::string unit = "u";
    };
    struct Case {
        const char* name;
        MediationAdFormat format;
        std::vector<Callback> callbacks;
        std::string show;      // "ok", the failure's text, or "" while pending
        std::string end;       // likewise
        std::string label;
        // The expected amount after the handler's correction, not the one the SDK sent: a reward
        // of 0 is counted as 1, while 5 stays 5.
        int amount;
        bool clicked;
        const char* counts;    // "Finished" or "Skipped", for a successful end
    };
    // A label and an amount are filled in separately: "Coins" with 0 gives "Coins" and 1, an empty
    // label with 5 gives kAlways and 5. A rewarded ad hidden without a reward callback ends with
    // an empty label and 0, and is Skipped. Interstitial and app-open ads have no such callback,
    // so being hidden is enough for kAlways and 1.
    const std::vector<Case> cases = {
        {"a label with amount 0", MediationAdFormat::Rewarded,
         {{StepKind::Displayed}, {StepKind::Reward, "Coins", 0}, {StepKind::Hidden}}, "ok", "ok", "Coins", 1, false, "Finished"},
        {"an empty label with 5", MediationAdFormat::Rewarded,
         {{StepKind::Displayed}, {StepKind::Reward, "", 5}, {StepKind::Hidden}}, "ok", "ok", kAlways, 5, false, "Finished"},
        {"hidden without a reward", MediationAdFormat::Rewarded, {{StepKind::Displayed}, {StepKind::Hidden}}, "ok", "ok", "", 0,
         false, "Skipped"},
        {"an interstitial hidden", MediationAdFormat::Interstitial, {{StepKind::Displayed}, {StepKind::Hidden}}, "ok", "ok",
         kAlways, 1, false, "Finished"},
        {"clicked, then hidden", MediationAdFormat::Interstitial,
         {{StepKind::Displayed}, {StepKind::Clicked}, {StepKind::Hidden}}, "ok", "ok", kAlways, 1, true, "Finished"},
        {"a display failure", MediationAdFormat::Rewarded, {{StepKind::DisplayFailed, "Broken creative"}}, "Broken creative",
         "Broken creative", "", 0, false, ""},
        {"callbacks of another unit", MediationAdFormat::Rewarded,
         {{StepKind::Displayed, "", 0, "other"}, {StepKind::Reward, "Coins", 3, "other"}, {StepKind::Hidden, "", 0, "other"},
          {StepKind::Clicked, "", 0, "other"}},
         "", "", "", 0, false, ""},
        {"the reward after hidden is not seen", MediationAdFormat::Rewarded,
         {{StepKind::Displayed}, {StepKind::Hidden}, {StepKind::Reward, "Coins", 3}}, "ok", "ok", "", 0, false, "Skipped"},
        {"an app-open ad", MediationAdFormat::AppOpen, {{StepKind::Displayed}, {StepKind::Hidden}}, "ok", "ok", kAlways, 1,
         false, "Finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sdk sdk;
        // The empty script makes the SDK accept the show and call nothing back, which leaves the
        // order of callbacks to the row.
        sdk.ScriptShow("u", {});  // the test makes the callbacks
        MediationSdkShow adapter(sdk, c.format);
        MediationAdsShowHandler handler(adapter);
        const MediationUnitSettings unit = MakeUnit("u", c.format, "place");
        // Listening starts before the show, so no callback can come too early to be seen.
        auto end = handler.Reward(unit);
        auto show = handler.Show(unit);
        platform::MediationAdCallbacks& sdkCallbacks = sdk.Callbacks(MediationAdKindOf(c.format));
        const platform::MediationAdInfo info;
        // The callbacks are invoked directly and no frame runs afterwards, so the handler has to
        // settle both tasks inside them. Their order matters: Hidden settles the end, and a Reward
        // after it changes nothing.
        for (const Callback& callback : c.callbacks) {
            switch (callback.kind) {
            case StepKind::Displayed: sdkCallbacks.Displayed.Invoke(callback.unit, info); break;
            case StepKind::DisplayFailed:
                sdkCallbacks.DisplayFailed.Invoke(callback.unit, platform::MediationErrorInfo{callback.text}, info);
                break;
            case StepKind::Clicked: sdkCallbacks.Clicked.Invoke(callback.unit, info); break;
            case StepKind::Reward:
                sdkCallbacks.RewardReceived.Invoke(callback.unit, platform::MediationReward{callback.text, callback.amount}, info);
                break;
            case StepKind::Hidden: sdkCallbacks.Hidden.Invoke(callback.unit, info); break;
            // No row uses this kind, and the handler's two results do not depend on it; the case
            // keeps the switch complete.
            case StepKind::Revenue: break;
            }
        }
        // Reduces a task to the notation of the table. Completion is checked first, because a
        // pending task has no result to read.
        const auto text = [](const platform::Task<Outcome>& task) -> std::string {
            if (!task.IsCompleted()) return "";
            const Outcome outcome = task.Result();
            return outcome.IsSuccess ? "ok" : outcome.Error;
        };
        EXPECT_EQ(text(show), c.show);
        EXPECT_EQ(text(end), c.end);
        // Only a successful end carries data, so the label, amount and count of failed or pending
        // rows are not compared.
        if (c.end == "ok") {
            const MediationShowResult result = end.Result().Data;
            // The reward is present even for an ad that counts as Skipped; HasValidReward, not the
            // presence of a value, tells the two apart.
            ASSERT_TRUE(result.Reward.has_value());
            EXPECT_EQ(result.Reward->Label, c.label);
            EXPECT_EQ(result.Reward->Amount, c.amount);
            EXPECT_EQ(result.Clicked, c.clicked);
            EXPECT_EQ(result.HasValidReward() ? "Finished" : "Skipped", std::string(c.counts));
        }
    }
}

TEST_F(MediationAdsShowHandlerTest, AppOpenShowsPassNoPlacementAndOtherFormatsPassTheirs) {
    Sdk sdk;
    sdk.ScriptShow("u", {});
    // One SDK serves all three formats, so its call list also shows the order of the shows. The
    // unit has a placement each time, and only the app-open adapter leaves it out.
    for (MediationAdFormat format : {MediationAdFormat::AppOpen, MediationAdFormat::Interstitial, MediationAdFormat::Rewarded}) {
        MediationSdkShow adapter(sdk, format);
        MediationAdsShowHandler handler(adapter);
        (void)handler.Show(MakeUnit("u", format, "place"));
    }
    const auto calls = sdk.Calls();
    EXPECT_EQ(calls, (std::vector<std::string>{"Show AppOpen u placement=<none> data=<none>",
                                               "Show Interstitial u placement=place data=<none>",
                                               "Show Rewarded u placement=place data=<none>"}));
}

// Banners send no displayed or hidden callbacks: waiting for them would hold
// the request, and the save points with it, for good.
TEST_F(MediationAdsShowHandlerTest, ABannerIsShownWhenTheShowCallReturnsAndEndsAtOnceRewarded) {
    Sdk sdk;
    MediationSdkShow adapter(sdk, MediationAdFormat::Banner);
    MediationAdsShowHandler handler(adapter);
    const MediationUnitSettings unit = MakeUnit("bn", MediationAdFormat::Banner, "banner_place");
    auto end = handler.Reward(unit);
    auto show = handler.Show(unit);
    // Both tasks are complete with no callback made and no frame run, so the show call itself
    // settles them.
    ASSERT_TRUE(show.IsCompleted());
    ASSERT_TRUE(end.IsCompleted());
    EXPECT_TRUE(show.Result().IsSuccess);
    ASSERT_TRUE(end.Result().IsSuccess);
    // A banner is given the standing reward at once, so its request counts as finished though
    // nobody has closed it.
    EXPECT_EQ(end.Result().Data.Reward->Label, kAlways);
    EXPECT_TRUE(end.Result().Data.HasValidReward());
    // The placement goes to the banner in a call of its own before the show, which is why the show
    // itself lists none.
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"SetBannerPlacement bn banner_place",
                                                     "Show Banner bn placement=<none> data=<none>"}));
}

}  // namespace
}  // namespace services::testing
