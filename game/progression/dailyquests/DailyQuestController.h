#pragma once
// Keeps the day's quests, their points and the rewards along the points bar.
// The quests and marks are scene values; each quest's task is built from the
// task table and counts the game's events like any quest task. Collecting a
// completed quest adds its points once; a mark whose points are reached grants
// its reward items once, with the source "DailyQuest". Changed follows every
// collect. The day's progress is kept for the session only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class EventManager;
}

namespace game {

class DailyQuestController : public framework::ModellessSceneController {
    HF_TYPE_BODY(DailyQuestController)
public:
    static constexpr const char* kGrantSource = "DailyQuest";

    std::vector<DailyQuestConfig> quests;
    std::vector<DailyQuestRewardConfig> rewards;

    // Builds the entities from the task table of the game's task store.
    void Initialize() override;
    // Builds the entities with the given task rows; a quest whose task row is
    // missing keeps no task, with an error naming it. Rebuilding drops the old ones.
    void Build(const std::map<std::int64_t, TaskData>& taskRows, framework::EventManager* bus);

    std::vector<DailyQuestEntity*> Quests() const;
    // In the order of the scene list.
    std::vector<DailyQuestRewardEntity*> Rewards() const;
    // By the points they need, for the bar.
    std::vector<DailyQuestRewardEntity*> OrderedRewards() const;
    std::int32_t Points() const { return points_; }

    bool CollectQuest(DailyQuestEntity& quest);
    bool CollectReward(DailyQuestRewardEntity& reward);

    // Quests completed but not collected plus marks ready to collect.
    std::int32_t WaitingCount() const;

    platform::Event<> Changed;

private:
    void GrantReward(std::int32_t rewardId);

    std::unique_ptr<TaskFactory> factory_;  // before the entities, whose tasks it built
    std::vector<std::unique_ptr<DailyQuestEntity>> quests_;
    std::vector<std::unique_ptr<DailyQuestRewardEntity>> rewards_;
    std::int32_t points_ = 0;
};
HF_TYPE(DailyQuestController, "Survival.DailyQuests.DailyQuestController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")
HF_RECORD(DailyQuestController, quests, rewards)

// Publishes the daily quest window's badge: what waits to be collected.
class DailyQuestNotificationController : public framework::ModellessSceneController {
    HF_TYPE_BODY(DailyQuestNotificationController)
public:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Refresh();

private:
    DailyQuestController* Quests() const;
    platform::Connection changed_;
};
HF_TYPE(DailyQuestNotificationController, "Survival.DailyQuests.DailyQuestNotificationController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
