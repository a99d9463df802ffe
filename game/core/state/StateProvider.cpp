/*
 * Reads and writes state texts through PrefsStore. An empty stored text counts as none, and the
 * store is saved before the optional cloud step.
 */
#include "game/core/state/StateProvider.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/SaveToCloudPrefs.h"

namespace game {

bool StateProvider::TryGetStateText(std::string_view key, std::string& text) {
    text = PrefsStore::GetString(key);
    return !text.empty();
}

void StateProvider::SaveStateText(std::string_view key, std::string_view text, bool toCloud) {
    PrefsStore::SetString(key, text);
    PrefsStore::Save();
    if (toCloud) SaveToCloudPrefs::SerializeCurrent();
}

} // namespace game
