#pragma once
// Number helpers with the rounding and conversion rules saves and balance
// tables were written against: half-to-even rounding, the relative
// approximate-equal test, and float-to-integer casts that map what does not fit
// to the minimum integer instead of being undefined.

#include <cstdint>

namespace platform {

// Nearest integer value; exact halves go to the even neighbour (2.5 -> 2).
double RoundHalfEven(double value);
// RoundHalfEven, then CastToInt32 (so NaN and out-of-range give INT_MIN).
int RoundToInt(float value);
// Rounds to `digits` decimals, halves to even, as x * 10^digits rounded and
// divided back. Throws ArgumentError unless 0 <= digits <= 15. Values too large
// to carry a fraction are returned unchanged.
double RoundDecimals(double value, int digits);

// |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest denormal float).
bool Approximately(float a, float b);

// Clamps into the int32 range; NaN gives 0.
std::int32_t SaturateToInt32(std::int64_t value);
std::int32_t SaturateToInt32(double value);

// Truncates toward zero; NaN, infinities and values outside the target range
// give the minimum value (INT32_MIN / INT64_MIN).
std::int32_t CastToInt32(double value);
std::int64_t CastToInt64(double value);

// 1 for zero and positive values (negative zero included), -1 otherwise.
float Sign(float value);

}  // namespace platform
