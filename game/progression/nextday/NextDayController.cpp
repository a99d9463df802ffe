#include "game/progression/nextday/NextDayController.h"

namespace game {

void NextDayController::Offer(std::int32_t rewardId, std::int64_t timer) {
    offered_ = rewardId;
    timer_ = timer;
}

void NextDayController::TryShowReward() {
    if (offered_) RewardOffered.Invoke(*offered_, timer_);
}

bool NextDayController::ClaimReward(std::int32_t rewardId) {
    if (!offered_ || *offered_ != rewardId) return false;
    offered_.reset();
    RewardClaimed.Invoke(rewardId);
    return true;
}

}  // namespace game
