#include "game/items/kinds/ItemKindServices.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/runtime/DeviceClock.h"

namespace game {

std::int32_t InventoryWindowBuffs::BuffIndexOf(const std::string& statName) const {
    for (std::size_t i = 0; i < buffStatNames.size(); ++i)
        if (buffStatNames[i] == statName) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t InventoryWindowBuffs::Now() const { return clock ? clock() : GameSeconds(); }

std::int32_t InventoryWindowBuffs::GameSeconds() {
    // The game's date, as every other timer reads it (a headless run moves it
    // with the frames); the device clock before the time service has answered.
    if (GameManagerTimeController::HasTrustedTime()) return GameManagerTimeController::CurrentDateSeconds();
    return GameManagerTimeController::SecondsSinceEpoch(platform::DeviceClock::UtcNow());
}

void InventoryWindowBuffs::StartBuff(std::int32_t index, float value) {
    if (index < 0 || index >= 5) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    TimedBuff& buff = manager->Stats().Buffs()[static_cast<std::size_t>(index)];
    const std::int32_t now = Now();
    buff.Apply(value);
    buff.Start(now);
    // Without a duration of the item's own the bag window's duration (already stored) holds.
    const float pending = pendingDuration[static_cast<std::size_t>(index)];
    if (pending > 0.0f || buff.EndDate() <= now) buff.SetEndDate(now + static_cast<std::int32_t>(pending));
    pendingDuration[static_cast<std::size_t>(index)] = 0.0f;
    if (started) started(index);
}

}  // namespace game
