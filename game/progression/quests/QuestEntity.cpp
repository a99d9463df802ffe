/*
 * Runs one quest by joining a table row, a saved record and a task made by the factory. The status
 * lives in the record, so each step reads it there rather than from a copy. SetActive moves the
 * quest to InProgress and starts the task, whose events come back to OnTaskDone and OnTaskProgress
 * and go on to the entity's own listeners.
 */
#include "game/progression/quests/QuestEntity.h"

#include "game/progression/quests/TaskFactory.h"

namespace game {

QuestEntity::QuestEntity(const QuestData& data, QuestStateRecord& record, TaskFactory& factory)
    : data_(data), record_(record), factory_(factory) {
    if (Status() == QuestStatus::Completed) {
        // Shown for its progress only: nothing listens to it.
        task_ = factory_.CreateTask(record_.GetTaskState(), this);
        if (task_) task_->Init();
    }
    if (data_.AlwaysCount() || Status() == QuestStatus::InProgress) StartTask();
}

QuestEntity::~QuestEntity() = default;

const TaskData* QuestEntity::TaskRow() const {
    if (task_) return &task_->Data();
    return factory_.GetTaskData(data_.TaskId());
}

std::int32_t QuestEntity::SkipPrice() const {
    const TaskData* row = TaskRow();
    return row ? row->SkipPrice() : 0;
}

std::int32_t QuestEntity::RequiredCount() const {
    const TaskData* row = TaskRow();
    return row ? row->Count() : 0;
}

TaskColour QuestEntity::GoalColour() const { return task_ ? task_->Data().colour : TaskColour::Undefined; }

std::optional<std::string> QuestEntity::GoalIcon() const {
    if (!task_) return std::nullopt;
    return task_->Data().icon;
}

void QuestEntity::Show() {
    if (record_.IsShowed()) return;
    record_.SetShowed(true);
    OnQuestShowed.Invoke(Id());
}

void QuestEntity::StartTask() {
    if (!task_) {
        task_ = factory_.CreateTask(record_.GetTaskState(), this);
        if (!task_) return;
        // Both delegates are attached before Init, so a task that reports completion from inside
        // Init still reaches OnTaskDone.
        task_->OnCompleted.Add(platform::Delegate<void()>(this, &QuestEntity::OnTaskDone));
        task_->ProgressChanged.Add(platform::Delegate<void()>(this, &QuestEntity::OnTaskProgress));
        task_->Init();
    } else if (task_->IsCompleted()) {
        // A task that finished while the quest was Disabled left the status alone, so its
        // completion is replayed now.
        OnTaskDone();
    }
}

bool QuestEntity::SetActive() {
    if (Status() != QuestStatus::Disabled) return false;
    // The status must change first: StartTask may finish the task at once, and OnTaskDone
    // completes only an InProgress quest.
    record_.SetStatus(QuestStatus::InProgress);
    StartTask();
    return true;
}

void QuestEntity::OnTaskDone() {
    if (Status() == QuestStatus::InProgress) {
        record_.SetStatus(QuestStatus::Completed);
        OnTasksCompleted.Invoke();
        OnQuestCompleted.Invoke(Id());
    }
    OnTaskCompleted.Invoke();
}

void QuestEntity::OnTaskProgress() {
    if (Status() == QuestStatus::InProgress) OnTaskProgressChanged.Invoke();
}

bool QuestEntity::TryGetCountableTask(ICountable*& countable) const {
    countable = dynamic_cast<ICountable*>(task_.get());
    return countable != nullptr;
}

} // namespace game
