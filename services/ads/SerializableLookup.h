#pragma once
// A stored table of entries, each with several keys and one value: the value
// of a key is that of the first entry whose keys hold it.

#include <algorithm>
#include <optional>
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

    template <class K>
    const TValue* TryGetValue(const K& key) const {
        for (const auto& entry : entries_)
            if (std::find(entry.Keys.begin(), entry.Keys.end(), key) != entry.Keys.end()) return &entry.Value;
        return nullptr;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace services
