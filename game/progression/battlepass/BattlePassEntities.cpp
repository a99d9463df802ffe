/*
 * Holds the run-time state of seasons, levels and rewards and tells listeners when it changes.
 * Setters write the field before raising events, so a listener reads the new value. Apart from the
 * reached flag's setter, they return early on an equal value, which keeps repeated assignments
 * silent.
 */
#include "game/progression/battlepass/BattlePassEntities.h"

namespace game {

void BattlePassRewardEntity::SetIsRewarded(bool rewarded) {
    if (rewarded == rewarded_) return;
    rewarded_ = rewarded;
    Changed.Invoke();
}

std::string BattlePassRewardEntity::ToString() const {
    return std::string("BattlePass Reward Entity ") + (rewarded_ ? "True" : "False") + " " + config_.Item + " x" +
           std::to_string(config_.Count);
}

// owned_ takes ownership of both tracks, while common_ and premium_ hold plain pointers into it.
// Each pointer is read before the move, because the unique_ptr is null afterwards. When owned_
// grows, only the unique_ptrs move, so the pointers stay valid.
BattlePassLevelEntity::BattlePassLevelEntity(BattlepassLevel config, Rewards common, Rewards premium)
    : config_(std::move(config)) {
    for (auto& reward : common) {
        common_.push_back(reward.get());
        owned_.push_back(std::move(reward));
    }
    for (auto& reward : premium) {
        premium_.push_back(reward.get());
        owned_.push_back(std::move(reward));
    }
}

std::vector<BattlePassRewardEntity*> BattlePassLevelEntity::AllRewards() const {
    std::vector<BattlePassRewardEntity*> all(common_);
    all.insert(all.end(), premium_.begin(), premium_.end());
    return all;
}

void BattlePassLevelEntity::SetExperience(std::int32_t experience) {
    if (experience == experience_) return;
    // Going from 30 to 50 reports 20; dropping from 50 to 0 reports 0, not -50.
    const std::int32_t gained = experience > experience_ ? experience - experience_ : 0;
    experience_ = experience;
    ExperienceGained.Invoke(gained);
    Changed.Invoke();
}

void BattlePassLevelEntity::SetIsReached(bool reached) {
    reached_ = reached;
    Changed.Invoke();
    ReachedUpdated.Invoke(*this);
}

BattlePassLevelEntity* BattlePassEntity::FindLevel(std::int32_t level) const {
    auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : found->second.get();
}

void BattlePassEntity::SetLevel(std::int32_t level) {
    if (level == level_) return;
    level_ = level;
    Changed.Invoke();
}

void BattlePassEntity::SetExperience(std::int32_t experience) {
    if (experience == experience_) return;
    experience_ = experience;
    Changed.Invoke();
}

void BattlePassEntity::SetIsPremium(bool premium) {
    if (premium == premium_) return;
    premium_ = premium;
    Changed.Invoke();
}

void BattlePassEntity::SetStartedTime(platform::DateTime started) {
    if (started == startedTime_) return;
    startedTime_ = started;
    // This overwrites an end set through SetEndTime, so a differing end has to be set after the
    // start. An equal start returns above and leaves the end alone.
    endTime_ = started + config_.Duration;
    Changed.Invoke();
}

}  // namespace game
