#pragma once
// The static facade over the current preferences store. The engine owns the
// store: its constructor opens one (Open or OpenInMemory) and binds it, and its
// destructor unbinds it before the store dies. The facade keeps nothing but that
// pointer. Calling any accessor with no store bound throws InvalidOperationError.
// Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PreferencesStore.h"

namespace platform::PlayerPrefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Commits the pending writes; a failure is logged and the writes stay pending.
void Save();

// Makes the store of a data folder (<dataFolder>/prefs.sqlite), for the caller to
// own and bind. Throws PreferencesError when the file cannot be opened.
std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& dataFolder);
// Makes a store that never touches the disk (tests, tools).
std::unique_ptr<PreferencesStore> OpenInMemory();

// Makes `store` the current store, or clears it with nullptr. Binding a second
// store while one is bound throws InvalidOperationError: only one engine lives
// at a time.
void Bind(PreferencesStore* store);
// The bound store, or nullptr.
PreferencesStore* Current();

// Binds a store for its own lifetime: for composition roots and test fixtures
// that stand in for the engine.
class ScopedBinding {
public:
    explicit ScopedBinding(PreferencesStore& store) { Bind(&store); }
    ~ScopedBinding() { Bind(nullptr); }
    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;
};

}  // namespace platform::PlayerPrefs
