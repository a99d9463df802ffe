/*
 * Completes and tears down tasks; Status changes before OnCompleted is raised, so a listener
 * calling Complete again does nothing.
 */
#include "game/progression/quests/TaskBase.h"

namespace game {

TaskBase::~TaskBase() { Detach(); }

void TaskBase::Complete() {
    if (state_.Status == TaskStatus::Completed) return;
    state_.Status = TaskStatus::Completed;
    OnCompleted.Invoke();
}

void TaskBase::Dispose() {
    OnCompleted.Clear();
    ProgressChanged.Clear();
}

} // namespace game
