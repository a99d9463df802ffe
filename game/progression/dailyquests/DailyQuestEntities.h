#pragma once
// The day's quests and the rewards along their points bar, as the daily quest
// window reads them. Each entity belongs to the DailyQuestController that made
// it and asks that controller to collect it, so a quest pays its points and a
// reward is granted only once, whatever presses the player makes.

#include <cstdint>
#include <memory>
#include <string>

#include "game/progression/quests/TaskBase.h"
#include "game/progression/quests/TaskData.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DailyQuestController;

// One quest of the day: the task it counts and the points it pays.
struct DailyQuestConfig {
    std::int32_t Id = 0;
    std::int32_t PointsReward = 0;
    std::int64_t TaskId = 0;
};
HF_RECORD(DailyQuestConfig, Id, PointsReward, TaskId)

// One mark of the points bar: the reward granted once the points reach it.
struct DailyQuestRewardConfig {
    std::int32_t Id = 0;
    std::int32_t PointsRequired = 0;
    std::int32_t RewardId = 0;
    std::string RewardIcon;
};
HF_RECORD(DailyQuestRewardConfig, Id, PointsRequired, RewardId, RewardIcon)

class DailyQuestEntity : public platform::Object, public ITaskContainer {
    HF_TYPE_BODY(DailyQuestEntity)
public:
    DailyQuestEntity(DailyQuestController& owner, DailyQuestConfig config, std::int64_t taskId);
    ~DailyQuestEntity() override;

    const DailyQuestConfig& Config() const { return config_; }
    // Null when the task could not be built (its row is missing).
    TaskBase* Task() const { return task_.get(); }
    TaskState& State() { return state_; }
    bool IsCollected() const { return collected_; }
    // Asks the controller; only a completed, uncollected quest pays.
    bool Collect();

    platform::Event<> Changed;

private:
    friend class DailyQuestController;
    DailyQuestController& owner_;
    DailyQuestConfig config_;
    TaskState state_;  // before the task, which refers to it
    std::unique_ptr<TaskBase> task_;
    bool collected_ = false;
};
HF_TYPE(DailyQuestEntity, "Survival.DailyQuests.DailyQuestEntity", HF_BASES(platform::Object), .module = "Game",
        .creatable = false)

class DailyQuestRewardEntity : public platform::Object {
    HF_TYPE_BODY(DailyQuestRewardEntity)
public:
    DailyQuestRewardEntity(DailyQuestController& owner, DailyQuestRewardConfig config)
        : owner_(owner), config_(std::move(config)) {}

    const DailyQuestRewardConfig& Config() const { return config_; }
    // The points reach the mark and it is not yet collected.
    bool IsReady() const;
    bool IsCollected() const { return collected_; }
    // Grants the reward once, when ready.
    bool Collect();

    platform::Event<> Changed;

private:
    friend class DailyQuestController;
    DailyQuestController& owner_;
    DailyQuestRewardConfig config_;
    bool collected_ = false;
};
HF_TYPE(DailyQuestRewardEntity, "Survival.DailyQuests.DailyQuestRewardEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

}  // namespace game
