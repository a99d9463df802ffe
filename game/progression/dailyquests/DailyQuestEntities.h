#pragma once
// One quest of the day and one reward tier of the day, as the controller keeps
// them and the daily quest window shows them. Each belongs to the
// DailyQuestController that made it and asks it to collect, so points and
// rewards are paid once whatever the player presses.

#include <cstdint>
#include <memory>

#include "game/progression/dailyquests/DailyQuestsBalance.h"
#include "game/progression/quests/TaskBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DailyQuestController;

class DailyQuestEntity : public platform::Object {
    HF_TYPE_BODY(DailyQuestEntity)
public:
    // Takes the task, and raises OnUpdate on its progress and its completion.
    DailyQuestEntity(DailyQuestController& controller, const DailyQuestsConfig& config,
                     std::unique_ptr<TaskBase> task);
    ~DailyQuestEntity() override;

    DailyQuestController& Controller() const { return controller_; }
    const DailyQuestsConfig& Config() const { return config_; }
    TaskBase* GameTask() const { return task_.get(); }
    TaskBase* Task() const { return task_.get(); }

    bool IsCollected() const { return collected_; }
    void SetIsCollected(bool collected);
    bool IsCompleted() const { return task_ && task_->IsCompleted(); }

    // Asks the controller; only a completed quest not yet collected pays.
    bool Collect();
    // Lets go of the task and of every listener of it.
    void Dispose();

    platform::Event<> OnUpdate;

private:
    DailyQuestController& controller_;
    DailyQuestsConfig config_;
    std::unique_ptr<TaskBase> task_;
    platform::Connection completed_;
    platform::Connection progress_;
    bool collected_ = false;
};
HF_TYPE(DailyQuestEntity, "Survival.DailyQuests.DailyQuestEntity", HF_BASES(platform::Object), .module = "Game",
        .creatable = false)

class DailyQuestRewardEntity : public platform::Object {
    HF_TYPE_BODY(DailyQuestRewardEntity)
public:
    DailyQuestRewardEntity(const DailyQuestsRewardsConfig& config, DailyQuestController& controller)
        : config_(config), controller_(controller) {}

    const DailyQuestsRewardsConfig& Config() const { return config_; }
    DailyQuestController& Controller() const { return controller_; }

    bool IsCollected() const { return collected_; }
    // A collected tier can no longer be collected: IsEnabled goes off too.
    void SetIsCollected(bool collected);
    // Not collected, and the day's points reach it.
    bool IsEnabled() const { return enabled_; }
    void SetIsEnabled(bool enabled);

    bool Collect();

    platform::Event<> OnUpdated;

private:
    DailyQuestsRewardsConfig config_;
    DailyQuestController& controller_;
    bool collected_ = false;
    bool enabled_ = false;
};
HF_TYPE(DailyQuestRewardEntity, "Survival.DailyQuests.DailyQuestRewardEntity", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

} // namespace game
