#pragma once
// Pieces of the durations the screens show ("1 h 05 m 09 s"): a unit letter
// from the localisation, with a fallback while the table lacks it, and a
// number written with at least two digits.

#include <cstdint>
#include <string>

namespace general {

// The translation of term, or fallback when there is none or it is blank.
std::string UnitLetter(const char* term, const char* fallback);
// The value with a leading zero below ten: 5 -> "05", 42 -> "42".
std::string TwoDigits(std::int64_t value);

} // namespace general
