#pragma once
// Builds the task object of a row's kind, subscribes it to the bus event it
// counts and unsubscribes it when it completes. Three kinds differ: the
// enter-the-game task completes while it is made and hears nothing; the time
// task follows the once-a-second action (of the application event hub unless
// the context names another) and leaves it at completion; the item-in-inventory
// task leaves the bus when its container's tasks complete, or never without one.
//
// The factory keeps its own copy of the task table, so the rows its tasks read
// live as long as it. Tasks unsubscribe themselves when destroyed, so an owner
// may drop a task at any time; the bus and the hub may also go first.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "game/progression/quests/GameTaskStatistics.h"
#include "game/progression/quests/ItemInInventoryTask.h"
#include "game/progression/quests/SpendTimeInGameTask.h"
#include "game/progression/quests/TaskBase.h"
#include "game/progression/quests/TaskStatistics.h"
#include "platform/runtime/Event.h"

namespace framework {
class EventManager;
}

namespace game {

struct TaskFactoryContext {
    framework::EventManager* bus = nullptr;
    // Statistics read at Init; the game's stores (GameTaskStatistics) when null.
    const ITaskStatistics* statistics = nullptr;
    // The player's count of an item; the inventory manager's (bank excluded) when empty.
    ItemInInventoryGameTask::CountReader inventoryCount;
    // Now; the time service's UTC time when empty.
    SpendTimeInGameTask::Clock clock;
    // The once-a-second action, owned by the caller and outliving the tasks;
    // the application event hub's when null.
    platform::Event<>* secondAction = nullptr;
};

class TaskFactory {
public:
    TaskFactory(std::map<std::int64_t, TaskData> table, TaskFactoryContext context);
    ~TaskFactory();
    TaskFactory(const TaskFactory&) = delete;
    TaskFactory& operator=(const TaskFactory&) = delete;

    // NoTaskException when the table has no row of the state's id.
    std::unique_ptr<TaskBase> CreateTask(TaskState& state, ITaskContainer* container);
    // Null for a kind without a task class; NoKeyInTaskDataExeption for a row
    // missing a key its kind needs.
    std::unique_ptr<TaskBase> CreateTask(const TaskData& row, TaskState& state, ITaskContainer* container);

    // Throws what building a task of the row would throw, and builds nothing
    // that listens; false for a kind without a task class.
    bool CheckRow(const TaskData& row) const;

    const TaskData* GetTaskData(std::int64_t id) const;
    const std::map<std::int64_t, TaskData>& Table() const { return table_; }

    // Every task built, as it is built.
    platform::Event<TaskBase&> OnTaskCreated;

private:
    std::unique_ptr<TaskBase> Make(const TaskData& row, TaskState& state) const;
    void Attach(TaskBase& task, ITaskContainer* container);

    std::map<std::int64_t, TaskData> table_;
    TaskFactoryContext context_;
    GameTaskStatistics gameStatistics_;
};

} // namespace game
