/*
 * Builds the short time texts and fills single values into localised terms for the workbench's
 * labels.
 */
#include "screens/crafting/workbench/WorkbenchTimeText.h"

#include <cmath>
#include <cstdint>

#include "platform/localization/LocalizationManager.h"
#include "ui/general/DurationText.h"

namespace game {

std::string FormatWorkbenchTime(float seconds) {
    const std::int64_t t = seconds > 0.0f ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
    const std::string h = ::general::UnitLetter("Death_Popup/Hour_Char", "h");
    const std::string m = ::general::UnitLetter("Death_Popup/Minute_Char", "m");
    const std::string s = ::general::UnitLetter("Death_Popup/Second_Char", "s");
    // For 3725: 3725 / 3600 is 1 hour, the remaining 125 / 60 gives 2 minutes, and 3725 % 60
    // leaves 5 seconds.
    if (t > 3599)
        return std::to_string(t / 3600) + " " + h + " " + ::general::TwoDigits(t % 3600 / 60) + " " + m + " " +
               ::general::TwoDigits(t % 60) + " " + s;
    if (t % 3600 > 59) return std::to_string(t % 3600 / 60) + " " + m + " " + ::general::TwoDigits(t % 60) + " " + s;
    return std::to_string(t) + " " + s;
}

std::string WorkbenchTerm(const char* term, const std::string& value) {
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(term, text) || text.empty()) text = term;
    // Only the first "{0}" is replaced; a text without one is returned unchanged and the value
    // does not appear.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace game
