/*
 * Rounds, compares and converts numbers, with a defined result for NaN, infinity and overflow.
 * RoundDecimals and RoundToInt both build on RoundHalfEven, and RoundToInt then goes through
 * CastToInt32, so the fraction is settled before the truncating cast. Range checks come before the
 * double-to-integer casts because C++ leaves an out-of-range conversion undefined.
 */
#include "platform/runtime/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"

namespace platform {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;  // exact for every double
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // Only exact halves get here. 2.5 has floor 2, which is even, so 2 is returned; 3.5 has floor
    // 3 and goes up to 4; -2.5 has floor -3 and goes up to -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int RoundToInt(float value) {
    return CastToInt32(RoundHalfEven(value));
}

double RoundDecimals(double value, int digits) {
    if (digits < 0 || digits > 15) throw ArgumentError("Rounding digits must be between 0 and 15, inclusive.");
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double power = kPowers[digits];
    const double scaled = value * power;
    if (!std::isfinite(scaled)) return value;
    // With 0.125 and 2 digits, scaled is 12.5, the tie goes to 12 and the result is 0.12.
    return RoundHalfEven(scaled) / power;
}

bool Approximately(float a, float b) {
    // The denormal term keeps the tolerance above zero. Without it, comparing 0 with 0 would test
    // 0 < 0 and fail.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

std::int32_t SaturateToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t CastToInt32(double value) {
    // Truncation keeps anything strictly between -2^31 - 1 and 2^31.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t CastToInt64(double value) {
    // The upper bound is exclusive because 2^63 does not fit, while -2^63 does. The negated form
    // also catches NaN, for which both comparisons are false.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace platform
