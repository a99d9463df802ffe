/*
 * Ties a mission's status to one quest task. Both constructors wire the entry's own listener,
 * settle the fresh or saved state and then make the task, whose completion moves the status from
 * NotReady to Ready and raises MissionCompleted. Dispose ends this by dropping the task and the
 * listeners.
 */
#include "game/progression/chesthunting/MissionEntry.h"

#include <exception>
#include <string>

#include "game/progression/quests/TaskFactory.h"
#include "platform/runtime/Log.h"

namespace game {

MissionEntry::MissionEntry(const MissionConfig* config, std::int64_t activateTime, TaskFactory* factory)
    : id_(config ? config->Id() : MissionId(0)),
      config_(config),
      activateTime_(activateTime),
      taskState_(config ? config->task.Id() : 0) {
    Wire();
    MakeTask(factory);
}

// When the ids differ the saved progress is ignored: the mission starts NotReady with a fresh task
// state and an activate time of 0. A saved Ready status raises MissionCompleted in here, before an
// owner can listen, so the owner has to read the status after construction.
MissionEntry::MissionEntry(const MissionConfig* config, const MissionSave& saved, TaskFactory* factory)
    : id_(config ? config->Id() : MissionId(saved.Id)), config_(config), taskState_(config ? config->task.Id() : 0) {
    Wire();
    if (MissionId(saved.Id) == id_) {
        activateTime_ = saved.ActivateTime;
        // Taken over before MakeTask, because the task is created on this state.
        taskState_ = saved.TaskState;
        SetStatus(saved.Status);
    }
    MakeTask(factory);
}

MissionEntry::~MissionEntry() { Dispose(); }

void MissionEntry::Wire() {
    // The first listener: a finished mission tells its tasks' container role.
    MissionCompleted.Add(platform::Delegate<void(MissionEntry&)>(this, &MissionEntry::OnOwnCompletion));
}

void MissionEntry::OnOwnCompletion(MissionEntry&) { OnTasksCompleted.Invoke(); }

void MissionEntry::MakeTask(TaskFactory* factory) {
    if (!factory || !config_) return;
    try {
        task_ = factory->CreateTask(config_->task, taskState_, this);
    } catch (const std::exception& error) {
        platform::Log::Error("[ChestHunting] The task of mission " + std::to_string(id_.Value) +
                             " cannot be made (" + error.what() + "): the mission cannot be completed");
        task_.reset();
    }
    if (!task_) return;
    task_->ProgressChanged.Add(platform::Delegate<void()>(this, &MissionEntry::OnTaskProgress));
    task_->OnCompleted.Add(platform::Delegate<void()>(this, &MissionEntry::OnTaskCompleted));
    task_->Init();
    // A task saved complete while its mission was not finishes the mission now.
    if (task_ && task_->IsCompleted()) OnTaskCompleted();
}

void MissionEntry::OnTaskProgress() { ProgressChanged.Invoke(*this); }

void MissionEntry::OnTaskCompleted() {
    // Once finished, a mission stays so (a taken reward is never offered again).
    if (status_ != MissionStatus::NotReady) return;
    SetStatus(MissionStatus::Ready);
}

// The new status is stored before the event, so listeners read it and a repeated call returns
// early. NotReady to Ready raises the event; Ready to RewardTaken does not.
void MissionEntry::SetStatus(MissionStatus status) {
    if (status == status_) return;
    const bool leavesNotReady = status_ == MissionStatus::NotReady;
    status_ = status;
    if (leavesNotReady) MissionCompleted.Invoke(*this);
}

void MissionEntry::MarkRewardTaken() {
    if (status_ == MissionStatus::Ready) status_ = MissionStatus::RewardTaken;
}

void MissionEntry::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (task_) {
        task_->Dispose();
        task_->Detach();
    }
    task_.reset();
    MissionCompleted.Clear();
    ProgressChanged.Clear();
    OnTasksCompleted.Clear();
}

}  // namespace game
