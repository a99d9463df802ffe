#pragma once
// Uniform random picks: seeding, shuffles, one or several elements with or
// without removal, and random orders. Main thread only.
//
// Two sources: the process-wide seedable one (platform::Random), used unless a
// generator is passed, and a caller's own generator: platform::SystemRandom or
// any object with the same Next(min, max) and NextDouble(). An empty list picks
// the element type's default value (T{}), except where an operation says it
// throws.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "framework/utility/LazySequence.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"

namespace framework {

// A caller's generator: a uniform integer in [min, max) and a double in [0, 1).
template <class G>
concept RandomGenerator = requires(G& g, int a, int b) {
    { g.Next(a, b) };
    { g.NextDouble() };
};

namespace RandomUtils {

inline constexpr const char* kEmptyCollectionMessage = "Collection cannot be null or empty";

// Seeds the process-wide source; the same seed repeats the same later draws.
void SetSeed(int seed);

// A new list of the same elements in random order (Fisher-Yates from the end);
// list itself is left alone. Lists of fewer than two elements draw nothing.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& list) {
    std::vector<T> result = list;
    std::size_t n = result.size();
    while (n > 1) {
        const auto k = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(n)));
        --n;
        std::swap(result[k], result[n]);
    }
    return result;
}

// The element at a uniform index; T{} for an empty sequence (which draws nothing).
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> GetRandom(const R& collection) {
    const auto count = std::ranges::distance(collection);
    if (count == 0) return {};
    const int index = platform::Random::Range(0, static_cast<int>(count));
    return *std::ranges::next(std::ranges::begin(collection), index);
}

// Appends count independent picks to results (repeats possible; T{} each for an
// empty sequence).
template <std::ranges::forward_range R>
void GetRandom(const R& collection, int count, std::vector<std::ranges::range_value_t<R>>& results) {
    for (int i = 0; i < count; ++i) results.push_back(GetRandom(collection));
}

// The element at a uniform index of the caller's generator. An empty list has
// no element to pick and throws ArgumentError.
template <class T, RandomGenerator G>
T GetRandom(const std::vector<T>& collection, G& random) {
    if (collection.empty()) throw platform::ArgumentError("GetRandom: the list is empty, there is no element to pick");
    return collection[static_cast<std::size_t>(random.Next(0, static_cast<int>(collection.size())))];
}

// Picks as GetRandom and removes that element (the first one equal to it) from
// list. An empty list gives T{} and stays empty.
template <class T>
T TakeRandom(std::vector<T>& list) {
    if (list.empty()) return {};
    const auto index = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    T item = list[index];
    auto at = list.begin() + static_cast<std::ptrdiff_t>(index);
    if constexpr (std::equality_comparable<T>) at = std::find(list.begin(), list.end(), item);
    list.erase(at);
    return item;
}

// Lazily takes up to count elements out of list, one TakeRandom per step, while
// list is not empty. Nothing is taken until the sequence is walked; list must
// outlive the walks.
template <class T>
LazySequence<T> TakeRandomMany(std::vector<T>& list, int count) {
    std::vector<T>* source = &list;
    return LazySequence<T>([source, count] {
        return [source, count, produced = 0]() mutable -> std::optional<T> {
            if (produced >= count || source->empty()) return std::nullopt;
            ++produced;
            return TakeRandom(*source);
        };
    });
}

namespace detail {
// The elements ordered by one random key each (stable for equal keys).
template <class T>
std::vector<T> InRandomOrder(const std::vector<T>& collection) {
    std::vector<std::pair<float, std::size_t>> keys;
    keys.reserve(collection.size());
    for (std::size_t i = 0; i < collection.size(); ++i) keys.emplace_back(platform::Random::Value(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> ordered;
    ordered.reserve(collection.size());
    for (const auto& key : keys) ordered.push_back(collection[key.second]);
    return ordered;
}
}  // namespace detail

// The first element after ordering by a random key each. Throws ArgumentError
// "Collection cannot be null or empty" for an empty collection.
template <class T>
T RandomOrderFirst(const std::vector<T>& collection) {
    if (collection.empty()) throw platform::ArgumentError(kEmptyCollectionMessage);
    return detail::InRandomOrder(collection).front();
}

// The elements in a random order, at most count of them. The emptiness check
// is made here, at the call; the order is drawn anew on every walk, from the
// collection as it is then (so it must outlive the walks).
template <class T>
LazySequence<T> RandomOrderTake(const std::vector<T>& collection, int count) {
    if (collection.empty()) throw platform::ArgumentError(kEmptyCollectionMessage);
    const std::vector<T>* source = &collection;
    return LazySequence<T>([source, count] {
        return [ordered = std::optional<std::vector<T>>(), source, count, next = std::size_t{0}]() mutable
               -> std::optional<T> {
            if (!ordered) ordered = detail::InRandomOrder(*source);
            if (count <= 0 || next >= static_cast<std::size_t>(count) || next >= ordered->size()) return std::nullopt;
            return (*ordered)[next++];
        };
    });
}

}  // namespace RandomUtils
}  // namespace framework
