#pragma once
// A pool of StackPools by key. A key's pool is made on first use (Get, Release
// or GetPool) with the default capacity, cloning the template the template
// getter gives for the key (asked again for every object made), and fills itself
// at once; releasing under a key without a pool therefore makes and fills it
// first. AddPool registers a ready pool only when the key has none.
//
// The key pools make their objects through state shared with this pool, never
// through the pool's address, so a KeyedPool can be moved.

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
        : maker_(std::make_shared<const Maker>(Maker{std::move(clone), std::move(templateGetter)})),
          defaultCapacity_(defaultCapacity) {}

    void AddPool(const std::string& key, std::unique_ptr<StackPool<T>> pool) { pools_.try_emplace(key, std::move(pool)); }

    StackPool<T>& GetPool(const std::string& key) {
        auto it = pools_.find(key);
        if (it != pools_.end()) return *it->second;
        auto pool = std::make_unique<StackPool<T>>(
            defaultCapacity_, [maker = maker_, key] { return maker->clone(maker->templateGetter(key)); });
        return *pools_.emplace(key, std::move(pool)).first->second;
    }

    T Get(const std::string& key) { return GetPool(key).Get(); }
    void Release(const std::string& key, T item) { GetPool(key).Release(std::move(item)); }

    bool HasPool(const std::string& key) const { return pools_.count(key) != 0; }

private:
    struct Maker {
        std::function<T(const T&)> clone;
        std::function<T(std::string_view)> templateGetter;
    };

    std::shared_ptr<const Maker> maker_;
    int defaultCapacity_;
    std::unordered_map<std::string, std::unique_ptr<StackPool<T>>> pools_;
};

} // namespace framework
