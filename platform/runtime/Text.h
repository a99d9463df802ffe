#pragma once
// Text helpers. Strings are UTF-8; lengths and positions that the game's data
// counts in UTF-16 code units (name limits, substrings) go through the Utf16
// functions. Formatting and parsing are invariant: they never read the C or
// C++ locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-16 code units of a UTF-8 string: 1 for each code point below U+10000, 2
// above. A byte that is not valid UTF-8 counts as one unit (U+FFFD).
std::size_t Utf16Length(std::string_view utf8);

// The `length` UTF-16 units starting at unit `start`. Throws ArgumentError when
// the range does not lie within the string. Half of a surrogate pair cut by
// either end comes out as U+FFFD.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length);
std::string Utf16Substring(std::string_view utf8, std::size_t start);

// Ordinal comparison ignoring ASCII case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Shortest text that reads back as the same value: "1", "0.1", "-2.5",
// "1E+15", "1.5E-05" (exponent form below 1e-4 and from 1e15 up), "NaN",
// "Infinity", "-Infinity", "-0".
std::string FloatToRoundTrip(float value);
std::string DoubleToRoundTrip(double value);
// At most 7 significant digits, for floats shown to the player in the default
// text form: "0.1", "3.141593", "1.234568E+07" (exponent form below 1e-4 and
// from 1e7 up). Not for storage: it does not always read back the same.
std::string FloatToDisplay(float value);
// The general form with `significantDigits` (1 or more) digits, correctly
// rounded, trailing zeros dropped; exponent form below 1e-4 and from
// 10^significantDigits up.
std::string DoubleToGeneral(double value, int significantDigits);

// Invariant parsing: surrounding white space and a leading '+' or '-' are
// allowed; the whole text must be the number. Floats take decimals, exponents,
// "Infinity" and "NaN" (any case); out-of-range floats become infinities or
// zero. Thousands separators are not accepted. On failure `out` is unchanged.
bool TryParseInt(std::string_view text, std::int32_t& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
// "True" or "False" in any case, white space around allowed.
bool TryParseBool(std::string_view text, bool& out);

// The parts of a text between its separators, empty parts kept: "a,,b" gives
// "a", "", "b"; an empty text gives one empty part.
std::vector<std::string> SplitOn(std::string_view text, char separator);

// "True" / "False".
std::string_view BoolToString(bool value);

}  // namespace platform
