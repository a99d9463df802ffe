#pragma once
// A stored table of entries, each with several keys and one value: the value
// of a key is that of the first entry, in list order, whose keys hold it, so
// when a key is listed twice the earlier entry wins.
//
// Keys and Values are the flat views the reader builds once the table is
// loaded (RebuildViews); Add appends an entry that the lookups find at once
// but leaves both views as they were at the last load. Keys are either texts
// or named items (with a Name member); the name lookup compares names exactly.

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace services {

template <class TKey, class TValue>
class SerializableLookup {
public:
    struct Entry {
        std::vector<TKey> Keys;
        TValue Value{};
    };

    void Add(std::vector<TKey> keys, TValue value) { entries_.push_back(Entry{std::move(keys), std::move(value)}); }

    // The value of the first entry holding the key (by equality), else null.
    template <class K>
    const TValue* TryGetValue(const K& key) const {
        for (const auto& entry : entries_)
            if (std::find(entry.Keys.begin(), entry.Keys.end(), key) != entry.Keys.end()) return &entry.Value;
        return nullptr;
    }

    // The value of the first entry one of whose keys is named `name`.
    const TValue* TryGetValueByName(std::string_view name) const {
        for (const auto& entry : entries_)
            for (const auto& key : entry.Keys)
                if (NameOf(key) == name) return &entry.Value;
        return nullptr;
    }

    // The value of the first entry holding the key, or a default value.
    template <class K>
    TValue Get(const K& key) const {
        const TValue* value = TryGetValue(key);
        return value ? *value : TValue{};
    }

    // Called by the reader once the entries are loaded.
    void RebuildViews() {
        keys_.clear();
        values_.clear();
        for (const auto& entry : entries_) {
            keys_.insert(keys_.end(), entry.Keys.begin(), entry.Keys.end());
            values_.push_back(entry.Value);
        }
    }
    const std::vector<TKey>& Keys() const { return keys_; }
    const std::vector<TValue>& Values() const { return values_; }
    void SetKeys(std::vector<TKey> keys) { keys_ = std::move(keys); }
    void SetValues(std::vector<TValue> values) { values_ = std::move(values); }

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static std::string_view NameOf(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string_view>) return key;
        else if constexpr (std::is_pointer_v<TKey>) return key ? std::string_view(key->Name) : std::string_view();
        else return key.Name;
    }

    std::vector<Entry> entries_;
    std::vector<TKey> keys_;
    std::vector<TValue> values_;
};

} // namespace services

