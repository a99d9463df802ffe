#pragma once
// The facade the game reads its texts through: the bound LocalizationDatabase.
// With no database bound every term is missing (TryGetTranslation false,
// GetTranslation empty), so code that shows names runs in tests without one;
// choosing a language then throws InvalidOperationError.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"

namespace platform::LocalizationManager {

const std::string& CurrentLanguage();
// When the language changed, relabels every active Localize, then raises
// OnLocalizeEvent.
void SetCurrentLanguage(std::string_view language, bool remember = true);
std::vector<std::string> GetAllLanguages(bool onlyEnabled = true);
// Terms whose category (the part before the last "/") is `category`; all when empty.
std::vector<std::string> GetTermsList(std::string_view category = {});

// False when the term is missing or its text is empty; `out` is then untouched.
// No right-to-left language ships, so the RTL switches change nothing. With
// applyParameters, the global LocalizationParamsManagers fill the "{[NAME]}"
// parameters.
bool TryGetTranslation(std::string_view term, std::string& out, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                       bool ignoreRTLnumbers = true, bool applyParameters = false,
                       std::string_view overrideLanguage = {});
// The text, or "" when TryGetTranslation is false.
std::string GetTranslation(std::string_view term, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                           bool ignoreRTLnumbers = true, bool applyParameters = false,
                           std::string_view overrideLanguage = {});

// Raised after every change of the current language.
extern Event<> OnLocalizeEvent;

}  // namespace platform::LocalizationManager
