#pragma once
// The daily quests' balance rows (quests, reward tiers, constants) and their
// saved record.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/progression/quests/TaskData.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Both bounds inclusive; 0 is no bound.
inline bool IsInLevelWindow(std::int32_t minLevel, std::int32_t maxLevel, std::int32_t level) {
    return (minLevel == 0 || level >= minLevel) && (maxLevel == 0 || maxLevel >= level);
}

// One possible daily quest.
struct DailyQuestsConfig {
    std::int32_t Id = 0;
    std::int32_t TaskId = 0;
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::int32_t PointsReward = 0;
    std::string QuestDifficult;  // "Easy", "Normal" or "Hard"
    std::string RewardIcon;
    bool FirstTimeQuest = false;  // the first day's set only

    bool IsAvailableByLevel(std::int32_t level) const { return IsInLevelWindow(MinLevel, MaxLevel, level); }
};
HF_RECORD(DailyQuestsConfig, Id, TaskId, MinLevel, MaxLevel, PointsReward, QuestDifficult, RewardIcon, FirstTimeQuest)
HF_TYPE(DailyQuestsConfig, "Scripts.Quests.DailyQuestsConfig", HF_NO_BASES, .module = "Game")

// One possible reward tier along the day's points.
struct DailyQuestsRewardsConfig {
    std::int32_t Id = 0;
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::int32_t PointsRequired = 0;
    std::int32_t RewardId = 0;
    std::string RewardIcon;

    bool IsAvailableByLevel(std::int32_t level) const { return IsInLevelWindow(MinLevel, MaxLevel, level); }
};
HF_RECORD(DailyQuestsRewardsConfig, Id, MinLevel, MaxLevel, PointsRequired, RewardId, RewardIcon)
HF_TYPE(DailyQuestsRewardsConfig, "Scripts.Quests.DailyQuestsRewardsConfig", HF_NO_BASES, .module = "Game")

struct DailyQuestsConstantsConfig {
    std::string Name;
    std::string Value;
};
HF_RECORD(DailyQuestsConstantsConfig, Name, Value)
HF_TYPE(DailyQuestsConstantsConfig, "Scripts.Quests.DailyQuestsConstantsConfig", HF_NO_BASES, .module = "Game")

// One quest of the day: its points taken, and its task's saved progress.
struct DailyQuestData {
    bool IsCollected = false;
    game::TaskState TaskState;
};
HF_RECORD(DailyQuestData, IsCollected, TaskState)
HF_TYPE(DailyQuestData, "DailyQuestData", HF_NO_BASES, .module = "Game")

// The day's set as saved: quests and tiers by row id (a tier true once
// collected), the next refresh, the points since the set was made, and
// whether daily quests are on.
struct DailyQuestsData {
    std::map<std::int32_t, DailyQuestData> ActiveQuests;
    std::map<std::int32_t, bool> Rewards;
    std::optional<platform::DateTime> UpdateTime;
    std::int32_t Points = 0;
    bool IsEnabled = false;
};
HF_RECORD(DailyQuestsData, ActiveQuests, Rewards, UpdateTime, Points, IsEnabled)
HF_TYPE(DailyQuestsData, "Scripts.Quests.DailyQuestsData", HF_NO_BASES, .module = "Game")

// A constant missing from the table or not of the asked form.
class ReadConstantException : public platform::Error {
public:
    explicit ReadConstantException(const std::string& name, const std::string& cause)
        : Error("Invalid constant " + name), cause_(cause) {}
    // What made the reading fail.
    const std::string& Cause() const { return cause_; }

private:
    std::string cause_;
};

} // namespace game
