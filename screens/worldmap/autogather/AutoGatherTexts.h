#pragma once
// A term's translation followed by a space and a number, the form of the
// gathering views' labels; the term itself stands in for a missing translation.

#include <cstdint>
#include <string>

#include "platform/localization/LocalizationManager.h"

namespace game::worldmap {

inline std::string Translated(const char* term) {
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(term, text) || text.empty()) text = term;
    return text;
}

inline std::string TranslatedWith(const char* term, const std::string& separator, std::int32_t value) {
    return Translated(term) + separator + std::to_string(value);
}

}  // namespace game::worldmap
