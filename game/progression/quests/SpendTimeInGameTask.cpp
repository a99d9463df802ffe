/*
 * Counts play time against an end time fixed at construction instead of adding up seconds. Each
 * OnSecond call derives the elapsed units from the time left, moves the saved count towards them,
 * and completes the task once no time is left.
 */
#include "game/progression/quests/SpendTimeInGameTask.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::int32_t ReadMinutesPerUnit(const TaskData& data) {
    const auto text = TaskValueReader(data).FirstText();
    std::int32_t minutes = 0;
    if (text) {
        const char* begin = text->data();
        const char* end = begin + text->size();
        const auto [last, error] = std::from_chars(begin, end, minutes);
        if (error == std::errc() && last == end && begin != end && minutes > 0) return minutes;
    }
    const std::string key = data.Values().entries.empty() ? "minutes per unit" : data.Values().entries.front().first;
    throw NoKeyInTaskDataExeption(key, data.Id());
}

} // namespace

SpendTimeInGameTask::SpendTimeInGameTask(const TaskData& data, TaskState& state, Clock clock)
    : TaskBase(data, state), minutesPerUnit_(ReadMinutesPerUnit(data)), clock_(std::move(clock)) {
    totalMinutes_ = static_cast<double>(minutesPerUnit_) * data.Count();
    // With 10 minutes per unit, a target of 6 and a restored count of 2, the total is 60 minutes
    // and the end is 40 minutes from now. A count at or above the target makes the first OnSecond
    // complete the task.
    const std::int32_t unitsLeft = std::max(0, data.Count() - state.Count);
    end_ = clock_().AddMinutes(static_cast<double>(minutesPerUnit_) * unitsLeft);
}

void SpendTimeInGameTask::OnSecond() {
    const platform::DateTime now = clock_();
    const double remainingSeconds = static_cast<double>(end_.Ticks() - now.Ticks()) / 1.0e7;
    if (remainingSeconds > 0) {
        const double elapsedMinutes = totalMinutes_ - remainingSeconds / 60.0;
        const auto units = static_cast<std::int32_t>(std::floor(elapsedMinutes / minutesPerUnit_));
        if (State().Count < units) {
            MutableState().Count += 1;
            OnProgressChanged();
        }
        return;
    }
    MutableState().Count = Data().Count();
    Complete();
}

} // namespace game
