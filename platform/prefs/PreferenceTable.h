#pragma once
// The in-memory side of a preferences store: the current value of every key and
// the keys changed since the last save. Both stores keep their values here, so
// the rules of kinds and of pending changes are written once.
//
// A changed key's entry records, at its first change since the last save, the
// kind it had in storage, and joins a list of changes in that order; an erased
// key stays behind as an absent entry until the save, so that the list can point
// at entries instead of looking keys up again when a store commits.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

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
    // nullptr when the key is absent. The pointer lasts until the next change.
    const PreferenceValue* Find(std::string_view key) const;

    // Replaces the key's value whatever its kind was, and marks the key changed.
    void Set(std::string_view key, PreferenceValue value);
    void Erase(std::string_view key);
    // Forgets every value; the next commit must empty the stored copy first.
    void Clear();

    // Puts a value read from storage: not a change.
    void Load(std::string key, PreferenceValue value);

    // Every present key and value, in no particular order.
    template <class F>
    void ForEachValue(F&& visit) const {
        for (const auto& [key, entry] : entries_)
            if (entry.present) visit(key, entry.value);
    }

    // Changes since the last MarkSaved, in the order of their first change: the
    // key, its value now (nullptr: erased) and the kind it had at the last save
    // (none: it was not stored), so that a commit knows which stored row the
    // change replaces. Cleared() says whether Clear came first.
    template <class F>
    void ForEachChange(F&& visit) const {
        for (const Node* node : changes_) {
            const Entry& entry = node->second;
            visit(node->first, entry.present ? &entry.value : nullptr, entry.stored);
        }
    }
    bool IsChanged(std::string_view key) const;
    bool Cleared() const { return cleared_; }
    bool HasChanges() const { return cleared_ || !changes_.empty(); }

    // The stored copy now matches the values.
    void MarkSaved();

private:
    struct Entry {
        PreferenceValue value;
        bool present = false;
        bool changed = false;
        std::optional<PreferenceKind> stored;
    };
    using EntryMap = std::unordered_map<std::string, Entry, PreferenceKeyHash, std::equal_to<>>;
    using Node = EntryMap::value_type;

    void NoteChange(Node& node);

    // Entries are nodes of their own, so the change list's pointers stay valid.
    EntryMap entries_;
    std::vector<Node*> changes_;
    bool cleared_ = false;
};

}  // namespace platform
