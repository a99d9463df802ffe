#pragma once
// One mission of the running event: a task of the quest system built from the
// mission's row, its saved progress, its status and the start of the time slot
// it was made in. When its task completes it turns Ready and MissionCompleted
// is heard (once, leaving NotReady); the manager then takes its points and
// marks it RewardTaken.
//
// The entry owns its task and the task's saved state (the task reads both by
// reference, so the entry does not move). The row belongs to the manager's
// document and outlives the entry. Dispose drops the task and every listener;
// the destructor disposes.

#include <cstdint>
#include <memory>
#include <string>

#include "game/progression/chesthunting/ChestHuntingData.h"
#include "game/progression/chesthunting/ChestHuntingSave.h"
#include "game/progression/quests/TaskBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TaskFactory;

class IMission {
public:
    virtual ~IMission() = default;
    virtual MissionId Id() const = 0;
    virtual MissionStatus Status() const = 0;
    virtual std::int32_t Points() const = 0;
    virtual MissionDifficulty Difficulty() const = 0;
    virtual std::string Description() const = 0;
    virtual std::int64_t ActivateTime() const = 0;
    virtual const TaskBase* GameTask() const = 0;
};

class MissionEntry final : public platform::Object, public IMission, public ITaskContainer {
    HF_TYPE_BODY(MissionEntry)
public:
    // A new mission: a fresh task state for the row's task.
    MissionEntry(const MissionConfig* config, std::int64_t activateTime, TaskFactory* factory);
    // A saved mission: when the ids match its activate time, status and task
    // progress are taken over, then the task is made.
    MissionEntry(const MissionConfig* config, const MissionSave& saved, TaskFactory* factory);
    ~MissionEntry() override;
    MissionEntry(const MissionEntry&) = delete;
    MissionEntry& operator=(const MissionEntry&) = delete;

    MissionId Id() const override { return id_; }
    MissionStatus Status() const override { return status_; }
    std::int32_t Points() const override { return config_ ? config_->points : 0; }
    MissionDifficulty Difficulty() const override { return config_ ? config_->difficulty : MissionDifficulty::Easy; }
    std::string Description() const override { return config_ ? config_->Description() : std::string(); }
    std::int64_t ActivateTime() const override { return activateTime_; }
    const TaskBase* GameTask() const override { return task_.get(); }
    const MissionConfig* Config() const { return config_; }
    bool IsComplete() const { return status_ != MissionStatus::NotReady; }
    bool CanTakeReward() const { return status_ == MissionStatus::Ready; }
    bool IsDisposed() const { return disposed_; }

    // Leaving NotReady raises MissionCompleted.
    void SetStatus(MissionStatus status);
    // Ready → RewardTaken.
    void MarkRewardTaken();
    void Dispose();
    MissionSave ToSave() const { return {id_.Value, taskState_, status_, activateTime_}; }

    platform::Event<MissionEntry&> MissionCompleted;
    platform::Event<MissionEntry&> ProgressChanged;

private:
    void Wire();
    void MakeTask(TaskFactory* factory);
    void OnTaskCompleted();
    void OnTaskProgress();
    void OnOwnCompletion(MissionEntry&);

    MissionId id_;
    const MissionConfig* config_;
    std::int64_t activateTime_ = 0;
    MissionStatus status_ = MissionStatus::NotReady;
    TaskState taskState_;
    std::unique_ptr<TaskBase> task_;
    bool disposed_ = false;
};
HF_TYPE(MissionEntry, "Survival.ChestHunting.MissionEntry", HF_BASES(platform::Object), .module = "Game")

}  // namespace game
