/*
 * Finds the player's timed buff whose key matches the scene setting and reads the icon's dates and
 * item from it.
 */
#include "screens/hud/effects/BuffEffectIcon.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/TimedBuff.h"

namespace game::hud {

// Looks the buff up afresh on each call and returns a pointer to the game manager's own record,
// not a copy.
TimedBuff* BuffEffectIcon::Buff() const {
    GameManager* manager = GameManager::Instance();
    if (!manager) return nullptr;
    for (TimedBuff& each : manager->Stats().Buffs())
        if (each.ValueKey() == buff) return &each;
    return nullptr;
}

std::int64_t BuffEffectIcon::StartDate() const {
    const TimedBuff* record = Buff();
    return record ? record->StartDate() : 0;
}

// An end of 0 makes the icon's refresh treat the effect as over.
std::int64_t BuffEffectIcon::EndDate() const {
    const TimedBuff* record = Buff();
    return record ? record->EndDate() : 0;
}

std::int32_t BuffEffectIcon::IconItemId() const {
    const TimedBuff* record = Buff();
    return record ? record->Icon() : -1;
}

} // namespace game::hud
