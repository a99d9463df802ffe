/*
 * Finds the task store through the game core afresh on each call and caches nothing, so a lookup
 * that gave null before the store existed can succeed later.
 */
#include "game/progression/quests/TaskLookup.h"

#include "game/core/GameCore.h"
#include "game/progression/quests/TaskStateStore.h"

namespace game {

TaskStateStore* TaskLookup::Target() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<TaskStateStore>() : nullptr;
}

const TaskData* TaskLookup::GetTaskData(std::int64_t id) const {
    const TaskStateStore* tasks = Target();
    return tasks ? tasks->GetTaskData(id) : nullptr;
}

TaskBase* TaskLookup::GetTask(std::int64_t taskId) const {
    TaskStateStore* tasks = Target();
    return tasks ? tasks->GetTask(taskId) : nullptr;
}

} // namespace game
