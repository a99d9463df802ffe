#pragma once
// Random picks: one element uniformly from a list or a sequence, several from a
// list, and one by weight from a sequence of weighted items or a map of item to
// weight. The sequence picks read their input once, keep no copy and need no
// count in advance.
//
// Draws come from a platform::RandomSource: the uniform picks take one; the
// weighted picks use the process-wide source (platform::Random) when given
// none, so tests script or seed them through ScopedRandomSource.

#include <cstdint>
#include <iterator>
#include <map>
#include <ranges>
#include <type_traits>
#include <vector>

#include "game/core/Weighted.h"
#include "platform/runtime/Random.h"

namespace game::RandomSelectUtils {

// A double in [0, 1) from one raw draw.
inline double NextDouble(platform::RandomSource& random) {
    return static_cast<double>(random.NextUInt32()) / 4294967296.0;
}

inline platform::RandomSource& SourceOr(platform::RandomSource* random) {
    return random ? *random : platform::Random::Source();
}

template <class T>
T PickRandom(const std::vector<T>& list, platform::RandomSource& random) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <class T>
std::vector<T> PickRandomMany(const std::vector<T>& list, std::size_t count, platform::RandomSource& random) {
    std::vector<T> picked;
    picked.reserve(count);
    for (std::size_t i = 0; i < count; ++i) picked.push_back(PickRandom(list, random));
    return picked;
}

// Reservoir of one: the k-th element replaces the held one when a draw is at most 1/k.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> PickRandomSequence(R&& sequence, platform::RandomSource& random) {
    using T = std::ranges::range_value_t<R>;
    T held{};
    std::size_t k = 0;
    for (auto&& element : sequence) {
        ++k;
        if (k == 1 || NextDouble(random) <= 1.0 / static_cast<double>(k)) held = element;
    }
    return held;
}

namespace detail {
template <class E>
float WeightOf(const E& element) {
    if constexpr (std::is_pointer_v<E>)
        return element ? element->GetWeight() : 0.f;
    else
        return element.GetWeight();
}
template <class E>
concept Weighted = requires(const E& e) { WeightOf(e); } &&
                   (std::is_pointer_v<E> || std::is_base_of_v<IWeighted, E>);
} // namespace detail

// Chance of each element = its weight / the sum of the positive weights;
// weights of 0 or below are skipped; T{} when none is positive. A later element
// replaces the held one when a draw is at most weight / running sum.
template <std::ranges::input_range R>
    requires detail::Weighted<std::ranges::range_value_t<R>>
std::ranges::range_value_t<R> PickWeighted(R&& sequence, platform::RandomSource* random = nullptr) {
    using T = std::ranges::range_value_t<R>;
    T held{};
    bool holding = false;
    float sum = 0.f;
    for (auto&& element : sequence) {
        const float weight = detail::WeightOf(element);
        if (!(weight > 0.f)) continue;
        sum += weight;
        if (!holding) {
            held = element;
            holding = true;
            continue;
        }
        if (NextDouble(SourceOr(random)) <= static_cast<double>(weight / sum)) held = element;
    }
    return held;
}

template <class T>
std::vector<WeightedItem<T>> ToWeightedItems(const std::map<T, float>& weights) {
    std::vector<WeightedItem<T>> items;
    items.reserve(weights.size());
    for (const auto& [item, weight] : weights) items.emplace_back(item, weight);
    return items;
}

template <class T>
T PickWeighted(const std::map<T, float>& weights, platform::RandomSource* random = nullptr) {
    // A view over the map, so nothing is copied per element.
    auto items = weights | std::views::transform([](const auto& entry) { return WeightedItem<T>(entry.first, entry.second); });
    return PickWeighted(items, random).Item;
}

} // namespace game::RandomSelectUtils
