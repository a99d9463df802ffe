#pragma once
// The game's string-keyed store: static access to the run's PrefsTables, which
// game code reads and writes instead of the platform store. The setters never
// reach the platform store; the tables are persisted as one snapshot
// (DataPlayerPrefs, held by the scene model SaveToCloudPrefs), written by Save()
// and at every save point.
//
// The tables are owned by the composition root, which binds them for its
// lifetime. With none bound the getters return their defaults and HasKey is
// false; a setter, DeleteKey or Clear throws InvalidOperationError(kUnboundMessage).
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class PrefsTables;

class PrefsStore {
public:
    static constexpr const char* kUnboundMessage = "[PrefsStore] No preferences tables are bound";

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Copies a stored text that cannot be read to the first free side key of
    // `key` (key + "_Unreadable", then "_Unreadable2", ...; one already holding
    // the same text is reused) and returns that side key. `key` is left as it is.
    static std::string KeepUnreadable(std::string_view key, std::string_view text);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();

    // Writes the whole snapshot through SaveToCloudPrefs (nothing when no holder
    // is registered yet), then flushes the platform store to disk. Failures of
    // either step reach the caller.
    static void Save();

    // The bound tables, or null.
    static PrefsTables* Tables();
    // Binding a second set while one is bound throws InvalidOperationError.
    static void Bind(PrefsTables* tables);

    // Binds tables for its own lifetime (the composition root, test fixtures).
    class ScopedBinding {
    public:
        explicit ScopedBinding(PrefsTables& tables) { Bind(&tables); }
        ~ScopedBinding() { Bind(nullptr); }
        ScopedBinding(const ScopedBinding&) = delete;
        ScopedBinding& operator=(const ScopedBinding&) = delete;
    };

private:
    static PrefsTables& Writable();
};

} // namespace game
