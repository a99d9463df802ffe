/*
 * Turns floating-point values into their shortest decimal text, independent of locale, and reads a
 * float's text back as a double.
 */
#include "platform/codec/detail/NumberText.h"

#include <array>
#include <charconv>

namespace platform::detail {

namespace {

template <class T>
std::string ToShortest(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

double FloatAsShortestDouble(float value) {
    const std::string text = ToShortest(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

std::string JsonNumberText(double value) {
    std::string text = ToShortest(value);
    // to_chars writes 1.0 as "1", which JSON readers take for an integer; "1e+20" has an e and
    // stays.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace platform::detail
