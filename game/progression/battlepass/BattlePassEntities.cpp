#include "game/progression/battlepass/BattlePassEntities.h"

namespace game {

void BattlePassRewardEntity::SetCollected(bool collected) {
    collected_ = collected;
    Changed.Invoke();
}

void BattlePassLevelEntity::SetReached(bool reached) {
    reached_ = reached;
    Changed.Invoke(level_);
}

BattlePassRewardEntity& BattlePassLevelEntity::AddReward(std::string itemName, BattlePassRewardConfig config) {
    rewards_.push_back(std::make_unique<BattlePassRewardEntity>(std::move(itemName), std::move(config)));
    return *rewards_.back();
}

std::vector<BattlePassRewardEntity*> BattlePassLevelEntity::Rewards() const {
    std::vector<BattlePassRewardEntity*> out;
    for (const auto& reward : rewards_) out.push_back(reward.get());
    return out;
}

BattlePassLevelEntity& BattlePassEntity::AddLevel(std::int32_t level) {
    auto& slot = levels_[level];
    if (!slot) slot = std::make_unique<BattlePassLevelEntity>(level);
    return *slot;
}

BattlePassLevelEntity* BattlePassEntity::Level(std::int32_t level) const {
    auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : found->second.get();
}

}  // namespace game
