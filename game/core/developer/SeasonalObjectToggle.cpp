/*
 * Checks the device date once, at Start, and shows the target if the date is in season. It never
 * hides the target, so a date change while the object lives has no effect.
 */
#include "game/core/developer/SeasonalObjectToggle.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"

namespace game {

bool SeasonalObjectToggle::IsInSeason(const platform::DateTime& date) {
    // The year plays no part, and both end days are included.
    return (date.Month() == 10 && date.Day() == 31) || (date.Month() == 11 && date.Day() <= 6);
}

void SeasonalObjectToggle::Start() {
    const platform::DateTime today = platform::DeviceClock::Now();
    if (platform::GameObject* decoration = target.Get(); decoration && IsInSeason(today)) decoration->SetActive(true);
    platform::Log::Info("++++++++++++++ month " + std::to_string(today.Month()), this);
    platform::Log::Info("++++++++++++++ day " + std::to_string(today.Day()), this);
}

} // namespace game
