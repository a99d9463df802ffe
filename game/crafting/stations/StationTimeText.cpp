/*
 * Breaks a number of seconds into hours, minutes and seconds and starts the text at the largest
 * unit that is not zero.
 */
#include "game/crafting/stations/StationTimeText.h"

#include <cmath>
#include <cstdint>

#include "ui/general/DurationText.h"

namespace game {

std::string FormatStationTime(float seconds) {
    // A negative or not-a-number time (a round just ended) shows as 0 s.
    const std::int64_t t = seconds > 0.0f ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
    const std::string h = ::general::UnitLetter("Death_Popup/Hour_Char", "h");
    const std::string m = ::general::UnitLetter("Death_Popup/Minute_Char", "m");
    const std::string s = ::general::UnitLetter("Death_Popup/Second_Char", "s");
    // 3725 s gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5: one hour, "02" minutes, "05"
    // seconds.
    if (t > 3599)
        return std::to_string(t / 3600) + " " + h + " " + ::general::TwoDigits(t % 3600 / 60) + " " + m + " " +
               ::general::TwoDigits(t % 60) + " " + s;
    if (t % 3600 > 59) return std::to_string(t % 3600 / 60) + " " + m + " " + ::general::TwoDigits(t % 60) + " " + s;
    return std::to_string(t % 60) + " " + s;
}

} // namespace game
