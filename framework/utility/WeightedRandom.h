#pragma once
// Weighted picks: an element is chosen with a probability proportional to its
// weight. Main thread only.
//
// Elements are IWeighted objects, pointers to them, or any value with a
// Weight() member. The reservoir picks never choose an element whose weight is
// 0 or negative (none positive: T{}); the cumulative pick sums the weights as
// they are. Sources as in RandomUtils.h.

#include <ranges>
#include <vector>

#include "framework/utility/LazySequence.h"
#include "framework/utility/RandomUtils.h"
#include "platform/runtime/Random.h"

namespace framework {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float Weight() const = 0;
};

namespace WeightedRandom {

namespace detail {
template <class T>
float WeightOf(const T& item) {
    if constexpr (requires { item->Weight(); })
        return item ? static_cast<float>(item->Weight()) : 0.0f;
    else
        return static_cast<float>(item.Weight());
}
}  // namespace detail

// One reservoir pass with the process-wide source: each positive element draws
// r in [0, 1] and becomes the choice when r <= w / (sum of positive weights so far).
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetWeightedRandom(const R& collection) {
    std::ranges::range_value_t<R> chosen{};
    float sum = 0;
    for (const auto& item : collection) {
        const float w = detail::WeightOf(item);
        if (w <= 0) continue;
        const float r = platform::Random::Value();
        sum += w;
        if (r <= w / sum) chosen = item;
    }
    return chosen;
}

// The same pass with the caller's generator; the first positive element is taken
// without a draw, each later one draws r in [0, 1).
template <std::ranges::input_range R, RandomGenerator G>
std::ranges::range_value_t<R> GetWeightedRandom(const R& collection, G& random) {
    std::ranges::range_value_t<R> chosen{};
    float sum = 0;
    bool first = true;
    for (const auto& item : collection) {
        const float w = detail::WeightOf(item);
        if (w <= 0) continue;
        sum += w;
        if (first) {
            chosen = item;
            first = false;
            continue;
        }
        if (random.NextDouble() <= static_cast<double>(w / sum)) chosen = item;
    }
    return chosen;
}

// One cumulative pass: r in [0, 1) times the total weight is compared with what
// remains after each element; the first element it exceeds is chosen, T{} when none.
template <std::ranges::input_range R, RandomGenerator G>
std::ranges::range_value_t<R> GetWeightedRandomCumulative(const R& collection, G& random) {
    float total = 0;
    for (const auto& item : collection) total += detail::WeightOf(item);
    const double r = random.NextDouble();
    float remaining = total;
    for (const auto& item : collection) {
        remaining -= detail::WeightOf(item);
        if (r * total > remaining) return item;
    }
    return {};
}

// Lazily yields exactly count independent picks of GetWeightedRandom with the
// process-wide source (repeats possible); collection must outlive the walks.
template <class T>
LazySequence<T> GetWeightedRandomMany(const std::vector<T>& collection, int count) {
    const std::vector<T>* source = &collection;
    return LazySequence<T>([source, count] {
        return [source, count, produced = 0]() mutable -> std::optional<T> {
            if (produced >= count) return std::nullopt;
            ++produced;
            return GetWeightedRandom(*source);
        };
    });
}

}  // namespace WeightedRandom
}  // namespace framework
