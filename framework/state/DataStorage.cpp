/*
 * Forwards texts to the preferences store; the folder settings are only remembered and play no
 * part in the keys.
 */
#include "framework/state/DataStorage.h"

#include "platform/prefs/PlayerPrefs.h"

namespace framework {

void PreferencesStorage::Set(std::string_view key, std::string_view value) { platform::PlayerPrefs::SetString(key, value); }

std::string PreferencesStorage::Get(std::string_view key, std::string_view defaultValue) const {
    // Asking HasKey first lets a stored empty text come back as it is, while an absent key gives
    // the default, which is not written to the store.
    return platform::PlayerPrefs::HasKey(key) ? platform::PlayerPrefs::GetString(key) : std::string(defaultValue);
}

FileDataStorage::FileDataStorage(std::string directoryPath, std::string folder, std::string extension)
    : directoryPath_(std::move(directoryPath)), folder_(std::move(folder)), extension_(std::move(extension)) {}

// A given extension is used unchanged, so it must bring its own dot, as in ".txt".
SettingsFileStorage::SettingsFileStorage(std::string extension)
    : FileDataStorage("Resources", "Settings", extension.empty() ? ".json" : std::move(extension)) {}

} // namespace framework
