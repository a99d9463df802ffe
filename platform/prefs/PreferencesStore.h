#pragma once
// The engine's key-value store behind PlayerPrefs: integers, floats and strings
// by key. A key holds one value of one kind; setting another kind replaces it,
// and reading it as another kind gives the caller's default. Floats come back
// bit for bit (-0.0, denormals and NaN payloads included).
//
// Writes stay in memory until Save, which stores everything set or deleted
// since the last Save at once, or nothing. Main thread only.

#include <string>
#include <string_view>

#include "platform/prefs/PreferenceTable.h"

namespace platform {

class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // An absent key, or a key of another kind, reads as defaultValue ("" unless given).
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending changes. False when they could not be stored; the
    // store has logged why and keeps them pending for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return Table().HasChanges(); }

protected:
    virtual PreferenceTable& Table() = 0;
    virtual const PreferenceTable& Table() const = 0;
    // Stores Table()'s pending changes; true on success. Must not throw.
    virtual bool Commit() = 0;
};

}  // namespace platform
