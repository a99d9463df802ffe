/*
 * Forwards static calls to the one set of tables behind gTables, a plain pointer that owns
 * nothing. Reads check it and fall back to the caller's default, while writes go through Writable,
 * which throws when it is null. Bind therefore has to come before the first write, and the tables
 * must outlive their binding.
 */
#include "game/core/prefs/PrefsStore.h"

#include "framework/state/UnreadableText.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"

namespace game {

namespace {
PrefsTables* gTables = nullptr;
}

PrefsTables* PrefsStore::Tables() { return gTables; }

// Null releases the tables, and binding the same set again changes nothing. To change sets, bind
// null in between.
void PrefsStore::Bind(PrefsTables* tables) {
    if (tables && gTables && tables != gTables)
        throw platform::InvalidOperationError("[PrefsStore] Another set of preferences tables is already bound");
    gTables = tables;
}

PrefsTables& PrefsStore::Writable() {
    if (!gTables) throw platform::InvalidOperationError(kUnboundMessage);
    return *gTables;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return gTables ? gTables->GetInt(key, defaultValue) : defaultValue;
}
float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return gTables ? gTables->GetFloat(key, defaultValue) : defaultValue;
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return gTables ? gTables->GetString(key, defaultValue) : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Writable().SetInt(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Writable().SetFloat(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Writable().SetString(key, value); }

bool PrefsStore::HasKey(std::string_view key) { return gTables && gTables->HasKey(key); }
void PrefsStore::DeleteKey(std::string_view key) { Writable().DeleteKey(key); }
void PrefsStore::Clear() { Writable().Clear(); }

void PrefsStore::Save() {
    // The snapshot has to be written before the flush, or the disk would get the previous one.
    SaveToCloudPrefs::SerializeCurrent();
    platform::PlayerPrefs::Save();
}

std::string PrefsStore::KeepUnreadable(std::string_view key, std::string_view text) {
    // These callbacks point the shared helper at the bound tables, not the platform preferences,
    // so a kept text becomes a string entry like the others.
    const framework::UnreadableTextStore store{
        [](const std::string& side) { return HasKey(side); },
        [](const std::string& side) { return GetString(side); },
        [](const std::string& side, std::string_view value) { SetString(side, value); }};
    return framework::KeepUnreadableText(store, key, text);
}

} // namespace game
