#pragma once
// Kind 36: spend the target number of units in the game, a unit being the
// number of minutes given by the row's first value. The count is the number of
// whole units elapsed; it advances by at most one per second (the application
// event hub's once-a-second action) and the task completes at the end time.
// A restored count sets the end time: now + minutes per unit x (target - count).

#include <cstdint>
#include <functional>

#include "game/progression/quests/TaskBase.h"
#include "platform/runtime/DateTime.h"

namespace game {

class SpendTimeInGameTask final : public TaskBase {
public:
    using Clock = std::function<platform::DateTime()>;

    SpendTimeInGameTask(const TaskData& data, TaskState& state, Clock clock);
    void OnSecond();

    std::int32_t MinutesPerUnit() const { return minutesPerUnit_; }
    platform::DateTime EndTime() const { return end_; }

private:
    std::int32_t minutesPerUnit_;
    double totalMinutes_;
    platform::DateTime end_;
    Clock clock_;
};

} // namespace game
