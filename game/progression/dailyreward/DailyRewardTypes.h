#pragma once
// The daily reward cycle as its views read it: one state per reward day with
// its options, the option drawn for this cycle, the reward a claim gives now
// and its saved status.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IItemBase;

// Saved as its number.
enum class RewardStatus : std::int32_t { Disabled = 0, Active = 1, Missed = 2, Recieved = 3 };

struct DailyRewardInfo {
    std::int32_t ItemId = 0;
    const IItemBase* Item = nullptr;  // the catalogue's definition
    std::int32_t Count = 0;
    std::string Name;  // the item's name
};
using RewardInfo = DailyRewardInfo;

// One row of the day: the basic reward and the premium one.
struct RewardOption {
    std::int32_t ID = 0;
    DailyRewardInfo Reward;
    DailyRewardInfo UpgradeReward;
};

struct DailyRewardDayState {
    std::int32_t Index = 0;  // 0-based day of the cycle
    bool IsSpecial = false;  // the eighth day, when a cycle has one
    std::vector<RewardOption> Options;
    std::int32_t OptionId = 0;  // the option drawn for this cycle
    // The drawn option as the views show it: the basic reward, then the upgraded one.
    std::vector<DailyRewardInfo> Rewards;
    DailyRewardInfo Reward;  // what a claim gives now
    std::optional<DailyRewardInfo> UpgradedReward;
    RewardStatus Status = RewardStatus::Disabled;
};
using RewardDayInfo = DailyRewardDayState;

}  // namespace game
