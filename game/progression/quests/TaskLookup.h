#pragma once
// Gives scene code the tasks without holding them: the game core's task
// store (none while the core's registry does not exist), a task's data by id
// and the live task of an id.

#include <cstdint>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TaskBase;
class TaskStateStore;
struct TaskData;

class TaskLookup : public framework::ModellessSceneController {
    HF_TYPE_BODY(TaskLookup)
public:
    TaskStateStore* Target() const;
    // Null without a store or without such a task.
    const TaskData* GetTaskData(std::int64_t id) const;
    TaskBase* GetTask(std::int64_t taskId) const;
};
HF_TYPE(TaskLookup, "Survival.CoreLogic.Tasks.TaskLookup", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

} // namespace game
