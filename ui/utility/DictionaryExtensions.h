#pragma once
// Filling maps and reusing lists.

#include <memory>
#include <vector>

namespace game::utility {

struct DictionaryExtensions {
    // The value under key; a missing one is made with its default constructor and stored first.
    template <class Map, class Key>
    static typename Map::mapped_type& GetOrCreate(Map& dictionary, const Key& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) it = dictionary.emplace(key, typename Map::mapped_type()).first;
        return it->second;
    }

    // The same list emptied, or a new empty one when there is none.
    template <class T>
    static std::unique_ptr<std::vector<T>> ClearOrCreate(std::unique_ptr<std::vector<T>> list) {
        if (!list) return std::make_unique<std::vector<T>>();
        list->clear();
        return list;
    }
};

}  // namespace game::utility
