/*
 * Copies the held count into the task's state on each refresh and derives the task's status from
 * it.
 */
#include "game/progression/quests/ItemInInventoryTask.h"

namespace game {

ItemInInventoryGameTask::ItemInInventoryGameTask(const TaskData& data, TaskState& state, CountReader count)
    : TaskBase(data, state),
      item_(static_cast<std::uint32_t>(TaskValueReader(data).RequiredNumber("Item"))),
      count_(std::move(count)) {}

void ItemInInventoryGameTask::Refresh() {
    const std::int32_t held = count_ ? count_(item_) : 0;
    if (held < Data().Count()) {
        const std::int32_t before = State().Count;
        MutableState().Status = TaskStatus::InProgress;
        MutableState().Count = held;
        if (held != before) OnProgressChanged();
        return;
    }
    // The stored count is capped at the target: 7 held for a target of 5 stores 5.
    MutableState().Count = Data().Count();
    Complete();
}

} // namespace game
