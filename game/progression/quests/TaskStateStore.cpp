/*
 * Takes the task table from the loader, hands it to a TaskFactory and finds or builds tasks by id
 * through that factory. LoadData must run before AfterLoad, which consumes the table; until then
 * there is no factory and the lookups give null.
 */
#include "game/progression/quests/TaskStateStore.h"

#include "game/core/state/StateManagersRegistry.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestManager.h"

namespace game {

TaskStateStore::TaskStateStore() = default;

// Tasks go before their states and the factory they were built through.
TaskStateStore::~TaskStateStore() {
    ownTasks_.clear();
    ownStates_.clear();
}

void TaskStateStore::LoadData() {
    table_ = GetLoader<TaskDataLoader>().GetData().Entities();
}

void TaskStateStore::AfterLoad() {
    // Works on a copy, so the registry's bus is not written back into the context that was set.
    TaskFactoryContext context = context_;
    if (!context.bus && CoreManager()) context.bus = CoreManager()->GameEvent();
    factory_ = std::make_unique<TaskFactory>(std::move(table_), std::move(context));
    table_.clear();
    // Hooked up right after the factory is made, so no task it builds is missed.
    factory_->OnTaskCreated.Add(platform::Delegate<void(TaskBase&)>(this, &TaskStateStore::OnTaskCreated));
}

void TaskStateStore::OnTaskCreated(TaskBase& task) { created_.emplace_back(&task); }

const TaskData* TaskStateStore::GetTaskData(std::int64_t id) const {
    return factory_ ? factory_->GetTaskData(id) : nullptr;
}

std::vector<TaskState*> TaskStateStore::TaskStates() const {
    std::vector<TaskState*> states;
    if (!CoreManager()) return states;
    QuestManager* quests = nullptr;
    try {
        quests = &CoreManager()->GetManager<QuestManager>();
    } catch (const platform::KeyNotFoundError&) {
        // A registry without a quest manager counts as having no active quests.
        return states;
    }
    for (QuestEntity* quest : quests->ActiveQuestEntities()) states.push_back(&quest->MutableTaskState());
    return states;
}

TaskBase* TaskStateStore::GetTask(std::int64_t taskId) {
    // Dropping dead references first lets the loop below dereference each entry unchecked. If
    // created_ holds a dead task 5 and a live task 5, the dead one is erased and the live one
    // returned.
    std::erase_if(created_, [](const platform::WeakRef<TaskBase>& task) { return !task; });
    for (const auto& task : created_)
        if (task->Id() == taskId) return task.Get();
    if (!factory_) return nullptr;
    TaskState* state = nullptr;
    for (TaskState* active : TaskStates())
        if (active->Id == taskId) {
            state = active;
            break;
        }
    if (!state) state = ownStates_.emplace_back(std::make_unique<TaskState>(taskId)).get();
    // Building raises OnTaskCreated, which records the task in created_, so the next GetTask with
    // this id returns the same object while it lives.
    std::unique_ptr<TaskBase> task = factory_->CreateTask(*state, nullptr);
    if (!task) return nullptr;
    return ownTasks_.emplace_back(std::move(task)).get();
}

} // namespace game
