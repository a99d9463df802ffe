#include "game/progression/dailyquests/DailyQuestEntities.h"

#include "game/progression/dailyquests/DailyQuestController.h"

namespace game {

DailyQuestEntity::DailyQuestEntity(DailyQuestController& owner, DailyQuestConfig config, std::int64_t taskId)
    : owner_(owner), config_(config), state_(taskId) {}

DailyQuestEntity::~DailyQuestEntity() {
    // The task leaves the bus before its state goes.
    if (task_) task_->Detach();
    task_.reset();
}

bool DailyQuestEntity::Collect() { return owner_.CollectQuest(*this); }

bool DailyQuestRewardEntity::IsReady() const { return !collected_ && owner_.Points() >= config_.PointsRequired; }

bool DailyQuestRewardEntity::Collect() { return owner_.CollectReward(*this); }

}  // namespace game
