#include "ui/general/DurationText.h"

#include <cstdio>

#include "platform/localization/LocalizationManager.h"

namespace general {

std::string UnitLetter(const char* term, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(term, text) && !text.empty()) return text;
    return fallback;
}

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace general
