#pragma once
// Number texts of the JSON writer (XML uses the storage texts of runtime/Text.h). Invariant:
// std::to_chars only, never the locale.

#include <string>

namespace platform::detail {

// The double nearest the shortest text of a float (0.1f -> 0.1), so that a double printer
// writes the float's own digits instead of those of its exact widened value.
double FloatAsShortestDouble(float value);

// Shortest round-trip text of a finite double in JSON form: integral values get ".0" ("1.0"),
// large and small ones keep to_chars' exponent form ("1e+20").
std::string JsonNumberText(double value);

}  // namespace platform::detail
