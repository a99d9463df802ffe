#pragma once
// A pool of StackPools by key. A key's pool is made on first use (Get, Release
// or GetPool) with the default capacity, cloning the template the template
// getter gives for the key (asked again for every object made), and fills itself
// at once; releasing under a key without a pool therefore makes and fills it
// first. AddPool registers a ready pool only when the key has none.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/patterns/StackPool.h"

namespace framework {

template <class T>
class KeyedPool {
public:
    KeyedPool(std::function<T(const T&)> clone, int defaultCapacity, std::function<T(std::string_view)> templateGetter)
        : clone_(std::move(clone)), defaultCapacity_(defaultCapacity), templateGetter_(std::move(templateGetter)) {}

    void AddPool(const std::string& key, std::unique_ptr<StackPool<T>> pool) { pools_.try_emplace(key, std::move(pool)); }

    StackPool<T>& GetPool(const std::string& key) {
        auto it = pools_.find(key);
        if (it != pools_.end()) return *it->second;
        auto pool = std::make_unique<StackPool<T>>(defaultCapacity_, [this, key] { return clone_(templateGetter_(key)); });
        return *pools_.emplace(key, std::move(pool)).first->second;
    }

    T Get(const std::string& key) { return GetPool(key).Get(); }
    void Release(const std::string& key, T item) { GetPool(key).Release(std::move(item)); }

    bool HasPool(const std::string& key) const { return pools_.count(key) != 0; }

private:
    std::function<T(const T&)> clone_;
    int defaultCapacity_;
    std::function<T(std::string_view)> templateGetter_;
    std::unordered_map<std::string, std::unique_ptr<StackPool<T>>> pools_;
};

} // namespace framework
