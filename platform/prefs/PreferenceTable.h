#pragma once
// The in-memory side of a preferences store: the current value of every key and
// the keys changed since the last save. Both stores keep their values here, so
// the rules of kinds and of pending changes are written once.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace platform {

// One stored value. The alternative is the key's kind; a key has exactly one.
using PreferenceValue = std::variant<int, float, std::string>;

enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

inline PreferenceKind KindOf(const PreferenceValue& value) {
    return static_cast<PreferenceKind>(value.index());
}

// Lets the maps look keys up by string_view without building a std::string.
struct PreferenceKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

class PreferenceTable {
public:
    using ValueMap = std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;
    // A changed key and the kind it had at the last save (none: it was not stored),
    // so that a commit knows which stored row the change replaces.
    using ChangeMap =
        std::unordered_map<std::string, std::optional<PreferenceKind>, PreferenceKeyHash, std::equal_to<>>;

    // nullptr when the key is absent. The pointer lasts until the next change.
    const PreferenceValue* Find(std::string_view key) const;

    // Replaces the key's value whatever its kind was, and marks the key changed.
    void Set(std::string_view key, PreferenceValue value);
    void Erase(std::string_view key);
    // Forgets every value; the next commit must empty the stored copy first.
    void Clear();

    // Puts a value read from storage: not a change.
    void Load(std::string key, PreferenceValue value);

    const ValueMap& Values() const { return values_; }

    // Changes since the last MarkSaved: keys set or erased (an erased key is in
    // Changes() but not in Values()), and whether Clear came first.
    const ChangeMap& Changes() const { return changed_; }
    bool Cleared() const { return cleared_; }
    bool HasChanges() const { return cleared_ || !changed_.empty(); }

    // The stored copy now matches Values().
    void MarkSaved();

private:
    void NoteChange(std::string_view key, const PreferenceValue* before);

    ValueMap values_;
    ChangeMap changed_;
    bool cleared_ = false;
};

}  // namespace platform
