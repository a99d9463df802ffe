/*
 * Holds the state changes of quests and tiers: a setter raises the update event only when its flag
 * really changes, and a quest passes its task's events on as its own. Collecting goes to the
 * controller by row id.
 */
#include "game/progression/dailyquests/DailyQuestEntities.h"

#include "game/progression/dailyquests/DailyQuestController.h"

namespace game {

DailyQuestEntity::DailyQuestEntity(DailyQuestController& controller, const DailyQuestsConfig& config,
                                   std::unique_ptr<TaskBase> task)
    : controller_(controller), config_(config), task_(std::move(task)) {
    // Without a task there is nothing to listen to, and IsCompleted stays false.
    if (!task_) return;
    completed_ = task_->OnCompleted.Connect([this] { OnUpdate.Invoke(); });
    progress_ = task_->ProgressChanged.Connect([this] { OnUpdate.Invoke(); });
}

DailyQuestEntity::~DailyQuestEntity() { Dispose(); }

void DailyQuestEntity::SetIsCollected(bool collected) {
    if (collected_ == collected) return;
    collected_ = collected;
    OnUpdate.Invoke();
}

bool DailyQuestEntity::Collect() { return controller_.CollectQuest(config_.Id); }

void DailyQuestEntity::Dispose() {
    // Disconnected first, so nothing the task raises while it is taken down reaches OnUpdate. A
    // repeated call, such as the destructor's, finds no task and stops.
    completed_.Disconnect();
    progress_.Disconnect();
    if (!task_) return;
    // The task leaves the bus and drops its listeners before its saved state goes.
    task_->Detach();
    task_->Dispose();
    task_.reset();
}

void DailyQuestRewardEntity::SetIsCollected(bool collected) {
    if (collected_ == collected) return;
    // Set directly instead of through SetIsEnabled, so listeners get one event with both flags
    // settled.
    enabled_ = false;
    collected_ = collected;
    OnUpdated.Invoke();
}

void DailyQuestRewardEntity::SetIsEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnUpdated.Invoke();
}

bool DailyQuestRewardEntity::Collect() { return controller_.CollectReward(config_.Id); }

} // namespace game
