/*
 * Connects to a format's display callbacks and completes a task when the right one arrives for the
 * given unit. Show and Reward each make their own Listening, so the display of an ad completes the
 * first while the second goes on waiting for the end. Reward has to be called before Show to catch
 * every callback of that show. Formats that end when shown skip the listening and get finished
 * tasks.
 */
#include "services/ads/mediation/MediationAdsShowHandler.h"

#include <memory>
#include <vector>

namespace services {

using platform::MediationAdInfo;
using platform::MediationErrorInfo;
using platform::MediationReward;
using ShowOutcome = ValueResult<MediationShowResult>;

namespace {
// One listening: its completion and the handlers it added, which the first
// finishing callback removes.
struct Listening {
    platform::TaskCompletionSource<ShowOutcome> source;
    std::vector<platform::Connection> handlers;
    bool clicked = false;
    void Finish(ShowOutcome outcome) {
        // The handlers go before the result is set, so code resumed by the result can start a new
        // show without this listening hearing it.
        handlers.clear();
        source.TrySetResult(std::move(outcome));
    }
};

MediationReward AlwaysRewarded() { return MediationReward{IMediationAdsShow::kAlwaysRewardedLabel, 1}; }
}  // namespace

platform::Task<ShowOutcome> MediationAdsShowHandler::Show(const MediationUnitSettings& adsUnit) {
    const std::string id(adsUnit.Id());
    if (show_.EndsWhenShown()) {
        // No callback is awaited here, so success means only that the SDK's show call returned.
        show_.Show(id, std::string(adsUnit.PlacementName()), {});
        return platform::Task<ShowOutcome>::FromResult(ShowOutcome::Succeed({}));
    }
    auto listening = std::make_shared<Listening>();
    // The adapter's handler lists hold the listening until it finishes or the adapter goes.
        listening->handlers.push_back(show_.OnDisplayed().Connect([listening, id](const std::string& adUnitId, const MediationAdInfo&) {
        // Being displayed earns nothing yet, so this success carries no reward and no click.
        if (Listening* held = listening.get(); adUnitId == id) held->Finish(ShowOutcome::Succeed({}));
    }));
    listening->handlers.push_back(show_.OnDisplayFailed().Connect(
        [listening, id](const std::string& adUnitId, const MediationErrorInfo& error, const MediationAdInfo&) {
            if (Listening* held = listening.get(); adUnitId == id) held->Finish(ShowOutcome::Fail(error.Message));
        }));
    auto task = listening->source.GetTask();
    // Called after both handlers are connected, since a callback raised inside this call would
    // otherwise be lost and the task would never finish.
    show_.Show(id, std::string(adsUnit.PlacementName()), {});
    return task;
}

platform::Task<ShowOutcome> MediationAdsShowHandler::Reward(const MediationUnitSettings& adsUnit) {
    // This task is finished before the ad is even shown, as the requester asks for the reward
    // first; it carries an amount of 1 and no click.
    if (show_.EndsWhenShown())
        return platform::Task<ShowOutcome>::FromResult(ShowOutcome::Succeed(MediationShowResult(AlwaysRewarded(), false)));
    const std::string id(adsUnit.Id());
    const bool alwaysRewarded = show_.IsAlwaysRewarded();
    auto listening = std::make_shared<Listening>();
    // The adapter's handler lists hold the listening until it finishes or the adapter goes.
        const auto succeed = [alwaysRewarded](Listening& held, MediationReward reward) {
        // A hidden ad arrives here with an empty reward. An always-rewarded format swaps it for
        // its label and 1; another format keeps it, and HasValidReward then answers false.
        if (alwaysRewarded && !MediationShowResult::IsValid(reward)) reward = AlwaysRewarded();
        held.Finish(ShowOutcome::Succeed(MediationShowResult(std::move(reward), held.clicked)));
    };
    listening->handlers.push_back(show_.OnClicked().Connect([listening, id](const std::string& adUnitId, const MediationAdInfo&) {
        // A click does not end the listening; it is only noted for a later success, and a display
        // failure drops it.
        if (Listening* held = listening.get(); adUnitId == id) held->clicked = true;
    }));
    listening->handlers.push_back(show_.OnDisplayFailed().Connect(
        [listening, id](const std::string& adUnitId, const MediationErrorInfo& error, const MediationAdInfo&) {
            if (Listening* held = listening.get(); adUnitId == id) held->Finish(ShowOutcome::Fail(error.Message));
        }));
    listening->handlers.push_back(
        show_.OnHidden().Connect([listening, id, succeed](const std::string& adUnitId, const MediationAdInfo&) {
            if (Listening* held = listening.get(); adUnitId == id) succeed(*held, MediationReward{});
        }));
    listening->handlers.push_back(show_.OnRewardReceived().Connect(
        [listening, id, succeed](const std::string& adUnitId, const MediationReward& received, const MediationAdInfo&) {
            Listening* held = listening.get();
            if (adUnitId != id) return;
            MediationReward reward = received;
            // An amount of 0 becomes 1 and 5 stays 5. With the label filled in below, a reward
            // that the SDK reports is always valid, whatever the format.
            if (reward.Amount <= 1) reward.Amount = 1;
            if (reward.Label.empty()) reward.Label = IMediationAdsShow::kAlwaysRewardedLabel;
            succeed(*held, std::move(reward));
        }));
    return listening->source.GetTask();
}

}  // namespace services
