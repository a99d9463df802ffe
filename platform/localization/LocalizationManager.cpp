#include "platform/localization/LocalizationManager.h"

#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Errors.h"

namespace platform::LocalizationManager {

Event<> OnLocalizeEvent;

const std::string& CurrentLanguage() {
    static const std::string none;
    const LocalizationDatabase* db = LocalizationDatabase::Current();
    return db ? db->CurrentLanguage() : none;
}

void SetCurrentLanguage(std::string_view language, bool remember) {
    LocalizationDatabase* db = LocalizationDatabase::Current();
    if (!db) throw InvalidOperationError("No localization database is bound");
    if (!db->SetCurrentLanguage(language, remember)) return;
    Localize::LocalizeAll();
    OnLocalizeEvent.Invoke();
}

std::vector<std::string> GetAllLanguages(bool onlyEnabled) {
    std::vector<std::string> names;
    if (const LocalizationDatabase* db = LocalizationDatabase::Current())
        for (const auto& language : db->Languages())
            if (language.enabled || !onlyEnabled) names.push_back(language.name);
    return names;
}

std::vector<std::string> GetTermsList(std::string_view category) {
    const LocalizationDatabase* db = LocalizationDatabase::Current();
    return db ? db->TermsList(category) : std::vector<std::string>{};
}

bool TryGetTranslation(std::string_view term, std::string& out, bool, int, bool, bool applyParameters,
                       std::string_view overrideLanguage) {
    const LocalizationDatabase* db = LocalizationDatabase::Current();
    if (!db || !db->TryGetTranslation(term, out, overrideLanguage)) return false;
    if (applyParameters) LocalizationParamsManager::ApplyParameters(out, nullptr);
    return true;
}

std::string GetTranslation(std::string_view term, bool fixForRTL, int maxLineLengthForRTL, bool ignoreRTLnumbers,
                           bool applyParameters, std::string_view overrideLanguage) {
    std::string text;
    TryGetTranslation(term, text, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters, overrideLanguage);
    return text;
}

}  // namespace platform::LocalizationManager
