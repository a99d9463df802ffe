#pragma once
// The game core's state manager for tasks: it loads the task table, owns the
// one TaskFactory every task is built through, and keeps track of every task
// built. It saves nothing itself: task progress lives in its owners' records.
//
// GetTask hands out the task of an id: the first live task built with that id,
// or a new one (counting in the active story quest's task state of that id,
// else in a fresh state of its own) that the store then owns.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/state/StateManagerBase.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class TaskStateStore final : public StateManagerBase {
    HF_TYPE_BODY(TaskStateStore)
public:
    TaskStateStore();
    ~TaskStateStore() override;

    // What the factory is made with, set before the registry injects the
    // managers (tests: a manual clock, statistics, a second action). The bus is
    // the registry's unless set.
    void SetFactoryContext(TaskFactoryContext context) { context_ = std::move(context); }

    const TaskData* GetTaskData(std::int64_t id) const;
    TaskBase* GetTask(std::int64_t taskId);
    TaskFactory* Factory() const { return factory_.get(); }
    // The task states of the quest manager's active quests, in their order.
    std::vector<TaskState*> TaskStates() const;

protected:
    void LoadData() override;
    void AfterLoad() override;

private:
    void OnTaskCreated(TaskBase& task);

    std::map<std::int64_t, TaskData> table_;
    TaskFactoryContext context_;
    std::unique_ptr<TaskFactory> factory_;
    std::vector<platform::WeakRef<TaskBase>> created_;
    // GetTask's own tasks and states; the states outlive their tasks.
    std::vector<std::unique_ptr<TaskState>> ownStates_;
    std::vector<std::unique_ptr<TaskBase>> ownTasks_;
};
HF_TYPE(TaskStateStore, "Survival.CoreLogic.Tasks.TaskManager", HF_BASES(StateManagerBase), .module = "Game")

} // namespace game
