#pragma once
// Small numeric helpers.

namespace game {

struct MathUtils {
    // max above it, min below it, else the value (NaN passes through).
    template <class T>
    static T Clamp(T value, T min, T max) {
        if (value > max) return max;
        if (value < min) return min;
        return value;
    }
};

} // namespace game
