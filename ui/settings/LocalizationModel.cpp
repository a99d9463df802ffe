#include "ui/settings/LocalizationModel.h"

#include "framework/state/UnreadableText.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/Application.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "ui/settings/LocalizationController.h"

HF_JSON_INSTANTIATE(game::settings::LocalizationData);

namespace game::settings {

std::string LocalizationModel::SystemDefaultLanguage() {
    using platform::SystemLanguage;
    const std::string culture = platform::Application::cultureName();
    switch (platform::Application::systemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return "中文";
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "Français";
        case SystemLanguage::German: return "Deutsche";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italiano";
        case SystemLanguage::Japanese: return "日本語";
        case SystemLanguage::Korean: return "한국어";
        case SystemLanguage::Portuguese: return "Português (Brasil)";
        case SystemLanguage::Russian: return "Русский";
        case SystemLanguage::Spanish: return "Español";
        case SystemLanguage::Thai: return "ไทย";
        case SystemLanguage::Turkish: return "Türk";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        default: return culture == "hi" || culture == "hi-IN" ? "Hindi" : "English";
    }
}

bool LocalizationModel::TablesHave(std::string_view language) {
    for (const std::string& name : platform::LocalizationManager::GetAllLanguages(false))
        if (name == language) return true;
    return false;
}

bool LocalizationModel::SetLanguage(const std::string& newLanguage) {
    if (!TablesHave(newLanguage)) {
        platform::Log::Warning("[Localization] The tables have no language \"" + newLanguage + "\"; they stay in \"" +
                               platform::LocalizationManager::CurrentLanguage() + "\"");
        return false;
    }
    LocalizationController::SetSavedLanguage(newLanguage);
    data_.Language = newLanguage;
    // Written at once, with the preference: a write left for destruction would
    // come after the quit's save point and be lost.
    Serialize();
    platform::LocalizationManager::SetCurrentLanguage(newLanguage);
    return true;
}

std::vector<std::string> LocalizationModel::GetLanguages() {
    ++listReads_;
    return platform::LocalizationManager::GetAllLanguages(true);
}

namespace {

// The remembered language names none the tables can start in: the tables
// started in their first language; the text is kept aside and named.
void KeepAsideAnUnknownRememberedLanguage() {
    const char* key = platform::LocalizationDatabase::kLanguagePref;
    const platform::LocalizationDatabase* tables = platform::LocalizationDatabase::Current();
    if (!tables || !platform::PlayerPrefs::HasKey(key)) return;
    const std::string text = platform::PlayerPrefs::GetString(key);
    for (const platform::LocalizationLanguage& language : tables->Languages())
        if (language.enabled && (language.name == text || language.code == text)) return;
    const std::string side = framework::KeepUnreadableText(key, text);
    platform::Log::Warning("[Localization] The language under \"" + std::string(key) + "\" is none of the tables' ('" +
                           text + "'); they start in \"" + platform::LocalizationManager::CurrentLanguage() +
                           "\" and the text is kept under \"" + side + "\"");
}

}  // namespace

void LocalizationModel::Initialize() {
    KeepAsideAnUnknownRememberedLanguage();
    if (data_.Language.empty()) {
        SetLanguage(SystemDefaultLanguage());
    } else if (!TablesHave(data_.Language)) {
        platform::Log::Warning("[Localization] The stored language \"" + data_.Language +
                               "\" is not in the tables; they stay in \"" +
                               platform::LocalizationManager::CurrentLanguage() + "\"");
    }
}

void LocalizationModel::OnDestroyed() {
    if (data_.Language != saved_.Language) Serialize();
    framework::SceneModel::OnDestroyed();
}

}  // namespace game::settings
