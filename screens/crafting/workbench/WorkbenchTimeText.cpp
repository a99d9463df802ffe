#include "screens/crafting/workbench/WorkbenchTimeText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

std::string Letter(const char* term, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(term, text) && !text.empty()) return text;
    return fallback;
}

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

std::string FormatWorkbenchTime(float seconds) {
    const std::int64_t t = seconds > 0.0f ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
    const std::string h = Letter("Death_Popup/Hour_Char", "h");
    const std::string m = Letter("Death_Popup/Minute_Char", "m");
    const std::string s = Letter("Death_Popup/Second_Char", "s");
    if (t > 3599)
        return std::to_string(t / 3600) + " " + h + " " + TwoDigits(t % 3600 / 60) + " " + m + " " + TwoDigits(t % 60) +
               " " + s;
    if (t % 3600 > 59) return std::to_string(t % 3600 / 60) + " " + m + " " + TwoDigits(t % 60) + " " + s;
    return std::to_string(t) + " " + s;
}

std::string WorkbenchTerm(const char* term, const std::string& value) {
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(term, text) || text.empty()) text = term;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace game
