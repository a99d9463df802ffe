#pragma once
// The maximum of a sequence of ints, or a default for an empty one. The
// default takes no part in the comparison: values all below it still give
// their maximum.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace game::utility {

struct EnumerableExtensions {
    template <class Range>
    static std::int32_t MaxOrDefault(const Range& values, std::int32_t defaultValue) {
        return MaxOrDefault(values, [](std::int32_t value) { return value; }, defaultValue);
    }

    template <class Range, class Selector>
    static std::int32_t MaxOrDefault(const Range& items, Selector&& selector, std::int32_t defaultValue) {
        std::int32_t best = INT32_MIN;
        bool any = false;
        for (const auto& item : items) {
            best = std::max<std::int32_t>(best, selector(item));
            any = true;
        }
        return any ? best : defaultValue;
    }
};

}  // namespace game::utility
