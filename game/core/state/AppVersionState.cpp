#include "game/core/state/AppVersionState.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {

std::optional<std::string> AppVersionState::Read(std::string_view key) {
    if (const PrefsTables* tables = PrefsStore::Tables())
        if (const std::string* value = tables->FindString(key)) return *value;
    if (platform::PlayerPrefs::Current() && platform::PlayerPrefs::HasKey(key)) return platform::PlayerPrefs::GetString(key);
    return std::nullopt;
}

void AppVersionState::SetFirstLaunchVersion(std::string_view version) { PrefsStore::SetString(kFirstLaunchKey, version); }
void AppVersionState::SetPreviousVersion(std::string_view version) { PrefsStore::SetString(kPreviousKey, version); }
void AppVersionState::SetCurrentVersion(std::string_view version) { PrefsStore::SetString(kCurrentKey, version); }

void AppVersionState::RecordLaunch(std::string_view appVersion, bool isFirstLaunch) {
    if (isFirstLaunch) SetFirstLaunchVersion(appVersion);
    const std::optional<std::string> current = CurrentVersion();
    if (current && *current == appVersion) return;
    SetPreviousVersion(current.value_or(""));
    SetCurrentVersion(appVersion);
}

bool CompensationCheck::IsDue(std::string_view compensationVersion, std::string_view appVersion) {
    if (compensationVersion != appVersion) return false;
    const std::string key = "compensation_issued_" + std::string(compensationVersion);
    if (PrefsStore::HasKey(key)) return false;
    PrefsStore::SetInt(key, 1);
    return !PrefsX::GetBool("ItsMyFirstTime", true);
}

} // namespace game
