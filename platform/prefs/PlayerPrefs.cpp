/*
 * Forwards preference calls to whichever store is bound when the call is made. Open and
 * OpenInMemory only build a store and hand over its ownership; the accessors start working once
 * the caller passes it to Bind.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Errors.h"

namespace platform::PlayerPrefs {

namespace {

// Not owned: whoever binds a store must clear this before destroying it, or the next accessor
// follows a dangling pointer.
PreferencesStore* gCurrent = nullptr;

PreferencesStore& Store() {
    if (!gCurrent)
        throw InvalidOperationError(
            "PlayerPrefs has no preferences store: it is used before the engine has started or after it has stopped");
    return *gCurrent;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
// The store's true or false is dropped here; a caller that must know the outcome can call Save on
// Current().
void Save() {
    Store().Save();
}

std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& dataFolder) {
    return SqlitePreferences::OpenInFolder(dataFolder);
}

std::unique_ptr<PreferencesStore> OpenInMemory() {
    return std::make_unique<MemoryPreferences>();
}

void Bind(PreferencesStore* store) {
    // Binding the same store again and clearing when nothing is bound both pass. When this throws,
    // the earlier store stays bound.
    if (store && gCurrent && store != gCurrent)
        throw InvalidOperationError("PlayerPrefs already has a preferences store bound; unbind it first");
    gCurrent = store;
}

PreferencesStore* Current() {
    return gCurrent;
}

}  // namespace platform::PlayerPrefs
