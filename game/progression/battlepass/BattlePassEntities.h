#pragma once
// A battle pass season as the HUD reads it: its levels (by number), each with
// its rewards, and whether premium is bought. The entities belong to the
// BattlePassController; the HUD follows their events.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct BattlePassRewardConfig {
    std::int32_t Count = 0;
    bool IsPremiumItem = false;
    std::string BattlePassName;
    std::int32_t Level = 0;
};

class BattlePassRewardEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassRewardEntity)
public:
    BattlePassRewardEntity(std::string itemName, BattlePassRewardConfig config)
        : itemName_(std::move(itemName)), config_(std::move(config)) {}

    // The item definition's name.
    const std::string& RewardItem() const { return itemName_; }
    const BattlePassRewardConfig& Config() const { return config_; }
    bool IsCollected() const { return collected_; }
    void SetCollected(bool collected);

    platform::Event<> Changed;

private:
    std::string itemName_;
    BattlePassRewardConfig config_;
    bool collected_ = false;
};
HF_TYPE(BattlePassRewardEntity, "Survival.BattlePass.BattlePassRewardEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

class BattlePassLevelEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassLevelEntity)
public:
    explicit BattlePassLevelEntity(std::int32_t level) : level_(level) {}

    std::int32_t Level() const { return level_; }
    bool IsReached() const { return reached_; }
    // Experience gained towards this level.
    void AddExperience(std::int32_t amount) { StateChanged.Invoke(amount); }
    // Reaching the level raises Changed with its number.
    void SetReached(bool reached);
    BattlePassRewardEntity& AddReward(std::string itemName, BattlePassRewardConfig config);
    std::vector<BattlePassRewardEntity*> Rewards() const;

    platform::Event<std::int32_t> StateChanged;
    platform::Event<std::int32_t> Changed;

private:
    std::int32_t level_;
    bool reached_ = false;
    std::vector<std::unique_ptr<BattlePassRewardEntity>> rewards_;
};
HF_TYPE(BattlePassLevelEntity, "Survival.BattlePass.BattlePassLevelEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

class BattlePassEntity : public platform::Object {
    HF_TYPE_BODY(BattlePassEntity)
public:
    explicit BattlePassEntity(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsPremiumBought() const { return premium_; }
    void SetPremiumBought(bool bought) { premium_ = bought; }
    BattlePassLevelEntity& AddLevel(std::int32_t level);
    // Null for a level the season has not.
    BattlePassLevelEntity* Level(std::int32_t level) const;
    const std::map<std::int32_t, std::unique_ptr<BattlePassLevelEntity>>& Levels() const { return levels_; }

    platform::Event<std::int32_t> ExperienceChanged;

private:
    std::string name_;
    bool premium_ = false;
    std::map<std::int32_t, std::unique_ptr<BattlePassLevelEntity>> levels_;
};
HF_TYPE(BattlePassEntity, "Survival.BattlePass.BattlePassEntity", HF_BASES(platform::Object), .module = "Game",
        .creatable = false)

}  // namespace game
