#pragma once
// A battle pass season as the game runs it: the season's row, its levels by
// number, each level's rewards on the common and the premium track, and the
// player's level, experience and premium flag. BattlePassController builds
// and owns them (one per season row, plus one reward per stash item); they are
// never saved themselves, the controller keeps BattlePassesData in step.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/battlepass/BattlePassRows.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BattlePassRewardEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassRewardEntity)
public:
    // itemId: the catalogue id of Config.Item; none when no item has the name.
    BattlePassRewardEntity(BattlepassReward config, std::optional<std::uint32_t> itemId)
        : config_(std::move(config)), itemId_(itemId) {}

    const BattlepassReward& Config() const { return config_; }
    // Stash entries add to their count.
    BattlepassReward& MutableConfig() { return config_; }
    std::optional<std::uint32_t> RewardItem() const { return itemId_; }
    bool IsRewarded() const { return rewarded_; }
    void SetIsRewarded(bool rewarded);
    // "BattlePass Reward Entity True wood x5".
    std::string ToString() const;

    platform::Event<> Changed;

private:
    BattlepassReward config_;
    std::optional<std::uint32_t> itemId_;
    bool rewarded_ = false;
};
HF_TYPE(BattlePassRewardEntity, "Survival.BattlePass.BattlePassRewardEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

class BattlePassLevelEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassLevelEntity)
public:
    using Rewards = std::vector<std::unique_ptr<BattlePassRewardEntity>>;
    BattlePassLevelEntity(BattlepassLevel config, Rewards common, Rewards premium);

    const BattlepassLevel& Config() const { return config_; }
    const std::vector<BattlePassRewardEntity*>& CommonRewards() const { return common_; }
    const std::vector<BattlePassRewardEntity*>& PremiumRewards() const { return premium_; }
    // The common rewards, then the premium ones.
    std::vector<BattlePassRewardEntity*> AllRewards() const;

    std::int32_t Experience() const { return experience_; }
    // A change raises ExperienceGained with the increase (0 when it fell), then Changed.
    void SetExperience(std::int32_t experience);
    bool IsReached() const { return reached_; }
    // Every assignment raises Changed, then ReachedUpdated.
    void SetIsReached(bool reached);

    platform::Event<> Changed;
    platform::Event<std::int32_t> ExperienceGained;
    platform::Event<BattlePassLevelEntity&> ReachedUpdated;

private:
    BattlepassLevel config_;
    Rewards owned_;
    std::vector<BattlePassRewardEntity*> common_;
    std::vector<BattlePassRewardEntity*> premium_;
    std::int32_t experience_ = 0;
    bool reached_ = false;
};
HF_TYPE(BattlePassLevelEntity, "Survival.BattlePass.BattlePassLevelEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

class BattlePassEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassEntity)
public:
    using LevelMap = std::map<std::int32_t, std::unique_ptr<BattlePassLevelEntity>>;
    BattlePassEntity(BattlePassConfig config, LevelMap levels)
        : config_(std::move(config)), levels_(std::move(levels)) {}

    const BattlePassConfig& Config() const { return config_; }
    const std::string& Name() const { return config_.Name; }
    const LevelMap& Levels() const { return levels_; }
    // Null for a level number the season has not.
    BattlePassLevelEntity* FindLevel(std::int32_t level) const;

    std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t level);
    std::int32_t Experience() const { return experience_; }
    void SetExperience(std::int32_t experience);
    bool IsPremium() const { return premium_; }
    void SetIsPremium(bool premium);
    platform::DateTime StartedTime() const { return startedTime_; }
    // A change also moves EndTime to the start plus the season's duration.
    void SetStartedTime(platform::DateTime started);
    platform::DateTime EndTime() const { return endTime_; }
    void SetEndTime(platform::DateTime end) { endTime_ = end; }

    platform::Event<> Changed;

private:
    BattlePassConfig config_;
    LevelMap levels_;
    std::int32_t level_ = 1;
    std::int32_t experience_ = 0;
    bool premium_ = false;
    platform::DateTime startedTime_;
    platform::DateTime endTime_;
};
HF_TYPE(BattlePassEntity, "Survival.BattlePass.BattlePassEntity", HF_BASES(platform::Object), .module = "Game",
        .creatable = false)

}  // namespace game
