/*
 * Gives typed access to the table that a derived store supplies through Table(), and leaves the
 * actual storing to its Commit. Reads and writes touch memory only; Save is the one call that
 * reaches Commit.
 */
#include "platform/prefs/PreferencesStore.h"

namespace platform {

namespace {

template <class T>
const T* FindAs(const PreferenceTable& table, std::string_view key) {
    const PreferenceValue* value = table.Find(key);
    // get_if gives nullptr for another kind, so a key holding the float 2.5 reads through GetInt
    // as the default, although HasKey is true for it.
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = FindAs<int>(Table(), key);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = FindAs<float>(Table(), key);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = FindAs<std::string>(Table(), key);
    return value ? *value : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Table().Set(key, value);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    Table().Set(key, value);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Table().Set(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return Table().Find(key) != nullptr;
}
void PreferencesStore::DeleteKey(std::string_view key) {
    Table().Erase(key);
}
void PreferencesStore::DeleteAll() {
    Table().Clear();
}

bool PreferencesStore::Save() {
    if (!Table().HasChanges()) return true;
    // MarkSaved must come after a successful Commit: it forgets the change list, which a failed
    // save needs for its retry.
    if (!Commit()) return false;
    Table().MarkSaved();
    return true;
}

}  // namespace platform
