#pragma once
// Checks and searches over lists, sequences and arrays: empty tests, clamped
// access, index searches, and the smallest or largest element by a computed
// value. Stateless; the caller's thread.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

#include "platform/engine/math/Color.h"

namespace framework::CollectionUtils {

// True when the range holds no element (for a lazy sequence: no first element).
template <class R>
    requires requires(const R& r) { std::begin(r) == std::end(r); }
bool IsNullOrEmpty(const R& range) {
    return std::begin(range) == std::end(range);
}
// The same for a range that may be missing.
template <class R>
bool IsNullOrEmpty(const R* range) {
    return range == nullptr || IsNullOrEmpty(*range);
}

// The element at i clamped into [0, count - 1]; T{} for an empty list.
template <class T>
T GetClamped(const std::vector<T>& list, int i) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

// The index of the first element the comparer calls equal to item (element
// first, item second); -1 when none.
template <std::ranges::input_range R, class T, class Comparer>
    requires std::predicate<const Comparer&, const std::ranges::range_value_t<R>&, const T&>
int IndexOf(const R& source, const T& item, const Comparer& comparer) {
    int index = 0;
    for (const auto& element : source) {
        if (comparer(element, item)) return index;
        ++index;
    }
    return -1;
}

// The index of the first element that satisfies predicate; -1 when none.
template <std::ranges::input_range R, class Predicate>
    requires std::predicate<const Predicate&, const std::ranges::range_value_t<R>&>
int IndexOf(const R& source, const Predicate& predicate) {
    int index = 0;
    for (const auto& element : source) {
        if (predicate(element)) return index;
        ++index;
    }
    return -1;
}

// The index of the element that is the very object obj (identity, not
// equality); -1 when none.
template <class T>
int IndexOf(const std::vector<T*>& collection, const T* obj) {
    for (std::size_t i = 0; i < collection.size(); ++i)
        if (collection[i] == obj) return static_cast<int>(i);
    return -1;
}

// The element with the smallest value, the first of equal ones. Values at or
// above the largest finite float, or not a number, never win; T{} when nothing does.
template <class T, class F>
    requires std::invocable<const F&, const T&>
T MinBy(const std::vector<T>& array, const F& compareFunc) {
    float best = std::numeric_limits<float>::max();
    T chosen{};
    for (const T& element : array) {
        const float value = static_cast<float>(compareFunc(element));
        if (value < best) {
            best = value;
            chosen = element;
        }
    }
    return chosen;
}

// The element with the largest value, mirrored.
template <class T, class F>
    requires std::invocable<const F&, const T&>
T MaxBy(const std::vector<T>& array, const F& compareFunc) {
    float best = -std::numeric_limits<float>::max();
    T chosen{};
    for (const T& element : array) {
        const float value = static_cast<float>(compareFunc(element));
        if (value > best) {
            best = value;
            chosen = element;
        }
    }
    return chosen;
}

// Each of r, g, b and a clamped into [0, 1].
platform::Color ClampColor(platform::Color color);

}  // namespace framework::CollectionUtils
