/*
 * Connects to the next-day controller's offer event while enabled and turns each offer into a
 * RewardsView copied from the template. The view calls back when its reward is taken, which claims
 * the reward and destroys the view.
 */
#include "screens/hud/meta/NextDayRewardHost.h"

#include "game/progression/nextday/NextDayController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

void NextDayRewardHost::Listen() {
    // OnEnable and Start both come here. The check keeps an existing connection, while Start gets
    // a second try if the controller was not found before.
    if (offered_.Connected()) return;
    if (NextDayController* nextDay = CoreController<NextDayController>())
        offered_ = nextDay->OnNextDayItemAdded.Connect([this](std::int32_t rewardId, std::int64_t rewardTime) {
            // The view counts down to the release itself.
            OnRewardOffered(rewardId, rewardTime);
        });
}

void NextDayRewardHost::OnEnable() { Listen(); }

void NextDayRewardHost::Start() {
    Listen();
    // Asked only after Listen, so an offer raised during this call already has its handler.
    if (NextDayController* nextDay = CoreController<NextDayController>()) nextDay->TryShowReward();
}

void NextDayRewardHost::OnDisable() { offered_.Disconnect(); }

void NextDayRewardHost::OnRewardOffered(std::int32_t rewardId, std::int64_t releaseTicks) {
    const RewardsView* original = rewardsTemplate.Get();
    if (!original) return;
    RewardsView& view = platform::Instantiate(*original, &GetGameObject().GetTransform());
    // Activated before Init, because the view starts its countdown routine only when active and
    // enabled.
    view.GetGameObject().SetActive(true);
    view.Init(rewardId, releaseTicks, [this](RewardsView& taken) { OnTaken(taken); });
}

void NextDayRewardHost::OnTaken(RewardsView& view) {
    if (NextDayController* nextDay = CoreController<NextDayController>()) nextDay->ClaimReward(view.RewardId());
    platform::Destroy(view.GetGameObject());
}

}  // namespace game::hud
