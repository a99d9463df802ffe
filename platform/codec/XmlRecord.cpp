/*
 * Turns single values into XML element text and back for the WriteXml and ReadXml templates. The
 * number and boolean parsers trim the text, require that what is left is one whole value, and
 * store the result only once it has passed. Text that does not fit goes to FailXml, which throws
 * FormatError with the element path.
 */
#include "platform/codec/XmlRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/Text.h"

namespace platform::detail {

namespace {

// Schema number types allow white space around the value.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // Text of white space alone comes back empty, which the number parsers refuse.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    // The result is a view into the caller's text, not a copy. For " 42\n", first is 1 and last is
    // 2, so two characters stay.
    return text.substr(first, last - first + 1);
}

// The schema spells the infinities "INF" and "-INF"; finite values take the storage text.
template <class T>
std::string NonFiniteOr(T value, std::string (*roundTrip)(T)) {
    // NaN is not infinite, so it goes to roundTrip with the finite values.
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return roundTrip(value);
}

template <class T>
void ParseFloat(std::string_view raw, T& value, std::string_view path) {
    const std::string_view text = Trim(raw);
    if (text == "INF" || text == "Infinity") {
        value = std::numeric_limits<T>::infinity();
        return;
    }
    if (text == "-INF" || text == "-Infinity") {
        value = -std::numeric_limits<T>::infinity();
        return;
    }
    if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
        return;
    }
    T parsed{};
    // from_chars stops at the first character it cannot use and still reports success, so "1.5x"
    // is caught only by comparing end with the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        FailXml(path, "'" + std::string(raw) + "' is not a number");
    }
    value = parsed;
}

}  // namespace

void FailXml(std::string_view path, std::string_view detail) {
    throw FormatError("Invalid XML element '" + std::string(path) + "': " + std::string(detail));
}

std::string XmlFloatText(float value) {
    return NonFiniteOr(value, &FloatToRoundTrip);
}
std::string XmlFloatText(double value) {
    return NonFiniteOr(value, &DoubleToRoundTrip);
}

void ParseXmlFloat(std::string_view text, float& value, std::string_view path) {
    ParseFloat(text, value, path);
}
void ParseXmlFloat(std::string_view text, double& value, std::string_view path) {
    ParseFloat(text, value, path);
}

void ParseXmlBool(std::string_view raw, bool& value, std::string_view path) {
    const std::string_view text = Trim(raw);
    if (text == "true" || text == "1")
        value = true;
    else if (text == "false" || text == "0")
        value = false;
    else
        FailXml(path, "'" + std::string(raw) + "' is not a boolean");
}

void ParseXmlSigned(std::string_view raw, long long minimum, long long maximum, long long& value,
                    std::string_view path) {
    const std::string_view text = Trim(raw);
    long long parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // ReadXml passes the limits of the field's type, so its later narrowing loses nothing: for a
    // signed char, "200" parses as a long long but is above 127 and fails.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < minimum ||
        parsed > maximum) {
        FailXml(path, "'" + std::string(raw) + "' is not an integer from " + std::to_string(minimum) + " to " +
                          std::to_string(maximum));
    }
    value = parsed;
}

void ParseXmlUnsigned(std::string_view raw, unsigned long long maximum, unsigned long long& value,
                      std::string_view path) {
    const std::string_view text = Trim(raw);
    unsigned long long parsed = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails here instead of wrapping
    // to a huge number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed > maximum) {
        FailXml(path, "'" + std::string(raw) + "' is not an integer from 0 to " + std::to_string(maximum));
    }
    value = parsed;
}

std::string XmlDateText(const DateTime& value) {
    return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

void ParseXmlDate(std::string_view text, DateTime& value, std::string_view path) {
    if (!DateTime::TryParseRoundTrip(Trim(text), value, true)) {
        FailXml(path, "'" + std::string(text) + "' is not a date");
    }
}

bool IsXmlNil(const XmlElement& element) {
    const auto nil = element.Attribute("xsi:nil");
    // An absent attribute means the element holds a value.
    return nil && *nil == "true";
}

}  // namespace platform::detail
