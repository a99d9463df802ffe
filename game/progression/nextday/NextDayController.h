#pragma once
// Offers the next-day reward to the home HUD. Until the next-day event ships
// there is nothing to offer: TryShowReward raises RewardOffered only for a
// reward handed in with Offer, and ClaimReward grants it once.

#include <cstdint>
#include <optional>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NextDayController : public framework::ModellessSceneController {
    HF_TYPE_BODY(NextDayController)
public:
    static constexpr const char* kGrantSource = "Next Day";

    // rewardId, the time left in ticks.
    platform::Event<std::int32_t, std::int64_t> RewardOffered;
    platform::Event<std::int32_t> RewardClaimed;

    void Offer(std::int32_t rewardId, std::int64_t timer);
    void TryShowReward();
    // True once per offered reward.
    bool ClaimReward(std::int32_t rewardId);

private:
    std::optional<std::int32_t> offered_;
    std::int64_t timer_ = 0;
};
HF_TYPE(NextDayController, "Survival.NextDay.NextDayController", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

}  // namespace game
