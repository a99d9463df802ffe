#pragma once
// The battle pass's balance rows and saved records.
//
// Four tables describe the seasons (one JSON array each in content/balance,
// named by the row type): the seasons, their levels, the rewards of each level
// on the common and premium tracks, and the rewards a finished season hands
// out. A fifth table gives the points of a kill by mob id. All of them join a
// season by its name and are used in table order.
//
// BattlePassesData is what the player keeps: progress per season, the stash
// of rewards a finished season left, the seasons already used, the active one
// and when it started. Collected marks are item names (a reward is known by
// its item inside its level and track); each list holds a name at most once.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}

namespace game {

struct BattlePassConfig {
    std::string Name;
    bool IsEnabled = false;
    // The season can start only strictly between these two moments.
    platform::DateTime StartTime;
    platform::DateTime EndTime;
    // How long the season lasts for the player once started.
    platform::TimeSpan Duration;
};
HF_RECORD(BattlePassConfig, Name, IsEnabled, StartTime, EndTime, Duration)
HF_TYPE(BattlePassConfig, "Survival.BattlePass.BattlePassConfig", HF_NO_BASES, .module = "Game")

struct BattlepassLevel {
    std::string BattlePassName;
    std::int32_t Level = 0;
    std::int32_t PtsToLevel = 0;
};
HF_RECORD(BattlepassLevel, BattlePassName, Level, PtsToLevel)
HF_TYPE(BattlepassLevel, "Survival.BattlePass.BattlepassLevel", HF_NO_BASES, .module = "Game")

struct BattlepassReward {
    std::string BattlePassName;
    std::int32_t Level = 0;
    std::int32_t Count = 0;
    std::string Item;
    bool IsPremiumItem = false;
    bool ShouldShowInStartWindow = false;
};
HF_RECORD(BattlepassReward, BattlePassName, Level, Count, Item, IsPremiumItem, ShouldShowInStartWindow)
HF_TYPE(BattlepassReward, "Survival.BattlePass.BattlepassReward", HF_NO_BASES, .module = "Game")

struct BattlePassIncentiveReward {
    std::string BattlePassName;
    std::int32_t Count = 0;
    std::string Item;
    // Handed out only when the season was premium.
    bool IsPremiumItem = false;
};
HF_RECORD(BattlePassIncentiveReward, BattlePassName, Count, Item, IsPremiumItem)
HF_TYPE(BattlePassIncentiveReward, "Survival.BattlePass.BattlePassIncentiveReward", HF_NO_BASES, .module = "Game")

struct BattlePassMonsterConfig {
    std::int32_t MobId = 0;
    // The designer's label.
    std::string Name;
    std::int32_t Points = 0;
};
HF_RECORD(BattlePassMonsterConfig, MobId, Name, Points)
HF_TYPE(BattlePassMonsterConfig, "Survival.BattlePass.BattlePassMonsterConfig", HF_NO_BASES, .module = "Game")

struct BattlePassLevelData {
    std::vector<std::string> CollectedRewards;
    std::vector<std::string> CollectedPremiumRewards;
    bool operator==(const BattlePassLevelData&) const = default;
};
HF_RECORD(BattlePassLevelData, CollectedRewards, CollectedPremiumRewards)

struct BattlePassProgressData {
    // The first level not yet completed (one past the last once all are).
    std::int32_t Level = 1;
    std::int32_t Experience = 0;
    bool IsPremium = false;
    std::map<std::int32_t, BattlePassLevelData> Levels;
    bool operator==(const BattlePassProgressData&) const = default;
};
HF_RECORD(BattlePassProgressData, Level, Experience, IsPremium, Levels)

struct BattlePassesData {
    std::map<std::string, BattlePassProgressData> Data;
    std::map<std::string, std::int32_t> NotCollectedItems;
    std::vector<std::string> CompletedBattlePass;
    std::string ActiveBattlePass;
    platform::DateTime StartedTime = platform::DateTime::MinValue();
    bool operator==(const BattlePassesData&) const = default;
};
HF_RECORD(BattlePassesData, Data, NotCollectedItems, CompletedBattlePass, ActiveBattlePass, StartedTime)
HF_TYPE(BattlePassesData, "Survival.BattlePass.BattlePassesData", HF_NO_BASES, .module = "Game",
        .stableName = "BattlePassesData")

// Adds the name to the list unless it holds it; true when added.
bool AddMark(std::vector<std::string>& marks, const std::string& name);
bool HasMark(const std::vector<std::string>& marks, const std::string& name);

void RegisterBattlePassBalanceTypes(framework::BalanceTypes& types);
void RegisterBattlePassDataTypes(framework::SavedDataTypes& dataTypes);

}  // namespace game
