/*
 * Runs the countdown of the bag's timed buffs and keeps the stored records in step. A buff starts
 * from a stat change or from an end date already stored; Tick counts it down, and End clears it
 * from whichever path finds it finished. The time array holds the duration before a start and the
 * seconds left afterwards, so it must be filled before OnStatChanged.
 */
#include "screens/inventory/windows/InventoryBuffTimers.h"

#include "game/core/manager/TimedBuff.h"
#include "game/items/kinds/ItemKindServices.h"

namespace game::inventory {

std::int32_t InventoryBuffTimers::Now() const {
    // Unset, the game's date, as the bag's buff side stamps the end dates.
    return clock ? clock() : InventoryWindowBuffs::GameSeconds();
}

bool InventoryBuffTimers::OnStatChanged(std::size_t i, float value) {
    TimedBuff* record = i < kCount && records ? records(i) : nullptr;
    // A record value above 0 means the buff already runs, and its end date stays as it is.
    if (!record || record->Value() > 0.0f || value <= 0.0f) return false;
    const std::int32_t now = Now();
    record->Apply(value);
    record->Start(now);
    // The end date counts whole seconds: a duration of 90.7 is stored as now + 90, while the timer
    // counts the full 90.7.
    record->SetEndDate(now + static_cast<std::int32_t>(time[i]));
    running[i] = true;
    if (onStarted) onStarted(i);
    return true;
}

void InventoryBuffTimers::FollowStoredEnd(std::size_t i) {
    TimedBuff* record = i < kCount && records ? records(i) : nullptr;
    if (!record || record->Value() <= 0.0f) return;
    time[i] = static_cast<float>(record->EndDate() - Now());
    running[i] = true;
    // An end date already past gives 0 or a negative time, so the buff ends at once.
    if (time[i] <= 0.0f) End(i);
}

void InventoryBuffTimers::Tick(float deltaSeconds) {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (!running[i]) continue;
        time[i] -= deltaSeconds;
        if (time[i] <= 0.0f) End(i);
    }
}

void InventoryBuffTimers::End(std::size_t i) {
    if (i >= kCount) return;
    time[i] = 0.0f;
    if (TimedBuff* record = records ? records(i) : nullptr) {
        record->Apply(0.0f);
        record->ClearDates();
        record->ApplyIcon(-1);
    }
    // Cleared before onEnded, so the callback finds both the record and the timer idle.
    running[i] = false;
    if (onEnded) onEnded(i);
}

void InventoryBuffTimers::Refresh() {
    const std::int32_t now = Now();
    for (const std::size_t i : kRefreshOrder) {
        TimedBuff* record = records ? records(i) : nullptr;
        if (!record) continue;
        const std::int32_t remaining = record->EndDate() - now;
        time[i] = static_cast<float>(remaining);
        // An end date 1 s ahead keeps the buff running; one equal to now ends it. End also runs
        // for a buff that was idle, so onEnded can be called without a start.
        if (remaining < 1)
            End(i);
        else
            running[i] = true;
    }
}

}  // namespace game::inventory
