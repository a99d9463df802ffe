#pragma once
// The three in-memory tables behind PrefsStore: integers, floats and strings by
// key. The tables are independent: one key may hold an integer, a float and a
// string at once. Keys compare ordinally and case-sensitively; entries are kept
// sorted by key, so a snapshot of the same tables is always the same text.
//
// Nothing here touches the platform store: the tables reach the disk only as
// one snapshot (DataPlayerPrefs). One set of tables lives for the whole run; the
// composition root owns it and binds it to PrefsStore. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

class PrefsTables {
public:
    using IntTable = std::map<std::string, std::int32_t, std::less<>>;
    using FloatTable = std::map<std::string, float, std::less<>>;
    using StringTable = std::map<std::string, std::string, std::less<>>;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // The stored text, or null when the string table has no such key.
    const std::string* FindString(std::string_view key) const;
    bool HasFloat(std::string_view key) const { return floats_.find(key) != floats_.end(); }

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Present in the integer, the float or the string table.
    bool HasKey(std::string_view key) const;
    // Removes the key from all three tables.
    void DeleteKey(std::string_view key);
    void Clear();

    const IntTable& Ints() const { return ints_; }
    const FloatTable& Floats() const { return floats_; }
    const StringTable& Strings() const { return strings_; }
    std::size_t EntryCount() const { return ints_.size() + floats_.size() + strings_.size(); }

    // Replaces all three tables at once (a snapshot that was rebuilt aside).
    void Swap(PrefsTables& other) noexcept;

    // Whether the stored snapshot has been loaded into these tables this run. It
    // is loaded once: a later load would throw away every change since the last
    // save.
    bool SnapshotLoaded() const { return snapshotLoaded_; }
    void MarkSnapshotLoaded() { snapshotLoaded_ = true; }

private:
    IntTable ints_;
    FloatTable floats_;
    StringTable strings_;
    bool snapshotLoaded_ = false;
};

} // namespace game
