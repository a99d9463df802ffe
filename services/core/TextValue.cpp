/*
 * Stores a value as raw bytes and converts it afresh on each read, with 0 or false when the text
 * cannot be parsed.
 */
#include "services/core/TextValue.h"

#include "platform/runtime/Text.h"

namespace services {

TextValue::TextValue(std::string_view text) {
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    bytes_.assign(begin, begin + text.size());
}

std::string TextValue::AsText() const { return std::string(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()); }

std::int64_t TextValue::AsLong() const {
    std::int64_t value = 0;
    return platform::TryParseInt64(AsText(), value) ? value : 0;
}

double TextValue::AsDouble() const {
    double value = 0;
    return platform::TryParseDouble(AsText(), value) ? value : 0.0;
}

// The word form is tried first, then the integer: "2" gives true, while "0" and text that is
// neither give false.
bool TextValue::AsBool() const {
    std::string text = AsText();
    bool flag = false;
    if (platform::TryParseBool(text, flag)) return flag;
    std::int64_t number = 0;
    return platform::TryParseInt64(text, number) && number != 0;
}

} // namespace services
