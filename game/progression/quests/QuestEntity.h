#pragma once
// The live object of one story quest: joins its row, its saved record and its
// task, starts the task at the right moment, turns the quest Completed when the
// task reports completion, and tells the quest manager through its events.
//
// Ownership: the quest manager owns the entities for the whole run; an entity
// owns its task. The record lives in the manager's state (a std::map node, so
// its address is stable) and the task counts in the record's task state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/TaskBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace game {

class TaskFactory;

class IQuestEntity {
public:
    virtual ~IQuestEntity() = default;
    virtual const QuestData& Data() const = 0;
    virtual TaskBase* GameTask() const = 0;
    virtual const IQuestState& State() const = 0;
    virtual std::int32_t SkipPrice() const = 0;
    virtual bool IsSkippable() const = 0;
    virtual std::int32_t RequiredCount() const = 0;
    virtual bool IsCountable() const = 0;
    virtual TaskColour GoalColour() const = 0;
    virtual std::optional<std::string> GoalIcon() const = 0;
    virtual void Show() = 0;
};

class QuestEntity final : public platform::Object, public IQuestEntity, public ITaskContainer {
    HF_TYPE_BODY(QuestEntity)
public:
    // Completed quests get their task for display; InProgress ones, and
    // Disabled ones that always count, start it.
    QuestEntity(const QuestData& data, QuestStateRecord& record, TaskFactory& factory);
    ~QuestEntity() override;

    const QuestData& Data() const override { return data_; }
    TaskBase* GameTask() const override { return task_.get(); }
    const IQuestState& State() const override { return record_; }
    QuestStatus Status() const { return record_.Status(); }
    TaskState& MutableTaskState() { return record_.GetTaskState(); }
    QuestStateRecord& MutableRecord() { return record_; }
    std::int64_t Id() const { return record_.Id(); }
    // The task row's values; 0 (and none) without a task row.
    std::int32_t SkipPrice() const override;
    bool IsSkippable() const override { return Status() == QuestStatus::InProgress && SkipPrice() > 0; }
    std::int32_t RequiredCount() const override;
    bool IsCountable() const override { return RequiredCount() > 0; }
    TaskColour GoalColour() const override;
    std::optional<std::string> GoalIcon() const override;
    void Show() override;

    // Disabled to InProgress and start the task; false (nothing changed) otherwise.
    bool SetActive();
    // The task is done, or the quest is skipped.
    void OnTaskDone();
    // The task as countable, when it is one.
    bool TryGetCountableTask(ICountable*& countable) const;

    platform::Event<std::int64_t> OnQuestShowed;
    platform::Event<std::int64_t> OnQuestCompleted;
    platform::Event<> OnTaskCompleted;
    platform::Event<> OnTaskProgressChanged;

private:
    void StartTask();
    void OnTaskProgress();
    const TaskData* TaskRow() const;

    const QuestData& data_;
    QuestStateRecord& record_;
    TaskFactory& factory_;
    std::unique_ptr<TaskBase> task_;
};
HF_TYPE(QuestEntity, "Survival.CoreLogic.Quests.QuestEntity", HF_BASES(platform::Object), .module = "Game")

} // namespace game
