#include "game/progression/battlepass/BattlePassController.h"

namespace game {

BattlePassEntity& BattlePassController::Start(std::unique_ptr<BattlePassEntity> season, platform::TimeSpan timeLeft) {
    seasons_.push_back(std::move(season));
    active_ = seasons_.back().get();
    timeLeft_ = timeLeft;
    Changed.Invoke();
    return *active_;
}

void BattlePassController::Stop() {
    active_ = nullptr;
    timeLeft_ = platform::TimeSpan();
    Changed.Invoke();
}

bool BattlePassController::CanCollect(const BattlePassRewardEntity& reward) const {
    if (!active_ || reward.IsCollected() || reward.Config().BattlePassName != active_->Name()) return false;
    const BattlePassLevelEntity* level = active_->Level(reward.Config().Level);
    if (!level || !level->IsReached()) return false;
    return !reward.Config().IsPremiumItem || active_->IsPremiumBought();
}

bool BattlePassController::HasUncollectedRewards(const BattlePassEntity* entity) const {
    if (!entity || entity != active_) return false;
    for (const auto& [number, level] : entity->Levels())
        for (const BattlePassRewardEntity* reward : level->Rewards())
            if (CanCollect(*reward)) return true;
    return false;
}

std::vector<BattlePassRewardEntity*> BattlePassController::Collect(BattlePassLevelEntity& level) {
    std::vector<BattlePassRewardEntity*> collected;
    for (BattlePassRewardEntity* reward : level.Rewards())
        if (CanCollect(*reward)) {
            reward->SetCollected(true);
            collected.push_back(reward);
        }
    if (!collected.empty()) Changed.Invoke();
    return collected;
}

void BattlePassController::Reach(BattlePassLevelEntity& level) {
    level.SetReached(true);
    Changed.Invoke();
}

platform::TimeSpan BattlePassController::GetTimeLeft() const {
    if (!active_ || timeLeft_ < platform::TimeSpan()) return platform::TimeSpan();
    return timeLeft_;
}

void BattlePassController::SetTimeLeft(platform::TimeSpan timeLeft) {
    timeLeft_ = timeLeft;
    Changed.Invoke();
}

}  // namespace game
