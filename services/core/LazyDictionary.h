#pragma once
#include <functional>
#include <map>
#include <utility>

namespace services {

// A map that makes a missing value with its factory on first read and keeps it.
// A factory that throws stores nothing. Iteration yields the stored pairs.
template <class TKey, class TValue>
class LazyDictionary {
public:
    explicit LazyDictionary(std::function<TValue(const TKey&)> factory) : factory_(std::move(factory)) {}

    const TValue& operator[](const TKey& key) {
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(key, factory_(key)).first;
        return it->second;
    }
    void Set(const TKey& key, TValue value) { values_[key] = std::move(value); }
    std::size_t Size() const { return values_.size(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::function<TValue(const TKey&)> factory_;
    std::map<TKey, TValue> values_;
};

} // namespace services
