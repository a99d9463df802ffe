/*
 * Splits a number of seconds into units and writes the two that matter most, with translated
 * letters.
 */
#include "screens/hud/effects/DurationText.h"

#include <algorithm>

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"

namespace game::hud {

std::string DurationText::FromSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours, minutes and seconds wrap at the next larger unit, days do not: 90000 s gives 1 day
    // and 25 % 24 = 1 hour.
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    auto letter = [](const char* term) { return platform::LocalizationManager::GetTranslation(term); };
    if (days >= 1) return platform::Format("\n{0:0}{1} {2:0}{3}", days, letter(kDayTerm), hours, letter(kHourTerm));
    if (seconds >= 3600)
        return platform::Format("\n{0:0}{1} {2:0}{3}", hours, letter(kHourTerm), minutes, letter(kMinuteTerm));
    // Minutes are written even when zero, so 45 s reads "0M 45S".
    return platform::Format("\n{0:0}{1} {2:0}{3}", minutes, letter(kMinuteTerm), rest, letter(kSecondTerm));
}

} // namespace game::hud
