#pragma once
// The chest hunting document: one event with its time window, the difficulty
// of each mission slot, the missions to draw from, the slot length of each
// difficulty, the chests and the prize with their point thresholds, and the
// rewards they pay. Read once from the text asset "ChestHunting" (JSON,
// snake_case keys as written below); times are Unix milliseconds, except the
// slot lengths in "missions_common", which are seconds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/chesthunting/ChestHuntingTypes.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/rewards/ItemAmountRecord.h"
#include "platform/codec/Record.h"

namespace game {

struct ChestConfig {
    std::int32_t id = 0;
    std::int32_t reward_id = 0;
    std::int32_t points = 0;
    std::string icon;
    ChestId Id() const { return id; }
    RewardId Reward() const { return reward_id; }
};
HF_RECORD(ChestConfig, id, reward_id, points, icon)

struct PrizeConfig {
    std::int32_t reward_id = 0;
    std::int32_t points = 0;
    std::string icon;
    RewardId Reward() const { return reward_id; }
};
HF_RECORD(PrizeConfig, reward_id, points, icon)

struct MissionCommonConfig {
    std::int64_t time = 0;  // seconds
    MissionDifficulty difficulty = MissionDifficulty::Easy;
    std::int64_t Time() const { return time * 1000; }  // ms
};
HF_RECORD(MissionCommonConfig, time, difficulty)

struct MissionConfig {
    std::int32_t id = 0;
    std::int64_t time = 0;  // carried, not used
    MissionDifficulty difficulty = MissionDifficulty::Easy;
    TaskData task;
    std::int32_t points = 0;
    std::string GetDescription;
    MissionId Id() const { return id; }
    const std::string& Description() const { return GetDescription; }
};
HF_RECORD(MissionConfig, id, time, difficulty, task, points, GetDescription)

struct HuntRewardConfig {
    std::int32_t id = 0;
    std::vector<ItemAmountRecord> items;
    RewardId Id() const { return id; }
};
HF_RECORD(HuntRewardConfig, id, items)

struct ChestHuntingData {
    static constexpr const char* kResource = "ChestHunting";

    std::string event_name;
    bool active = false;
    std::vector<MissionDifficulty> mission_difficulties;
    std::vector<ChestConfig> chests;
    std::vector<HuntRewardConfig> rewards;
    std::vector<MissionConfig> missions;
    std::vector<MissionCommonConfig> missions_common;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    std::optional<PrizeConfig> event_prize;

    const std::string& EventName() const { return event_name; }
    bool IsActive() const { return active; }
    std::size_t MissionCount() const { return mission_difficulties.size(); }
    std::int64_t StartTime() const { return start_time; }
    std::int64_t EndTime() const { return end_time; }

    const HuntRewardConfig* FindReward(RewardId id) const;
    const MissionCommonConfig* FindMissionCommon(MissionDifficulty difficulty) const;
    const MissionConfig* FindMission(MissionId id) const;
    const ChestConfig* FindChest(ChestId id) const;

    // The document from its text; none (logged with what was wrong) when it
    // does not read. A document without "event_prize" reads, without a prize
    // (logged).
    static std::optional<ChestHuntingData> Parse(std::string_view text);
    // The packaged document (the text asset kResource); none, logged, when it
    // is missing or does not read.
    static std::optional<ChestHuntingData> LoadPackaged();
};
HF_RECORD(ChestHuntingData, event_name, active, mission_difficulties, chests, rewards, missions, missions_common,
          start_time, end_time, event_prize)

}  // namespace game
