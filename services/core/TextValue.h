#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// A value that arrived as text or bytes (remote settings, SDK answers), read
// as text or as a number in the invariant form.
class TextValue {
public:
    TextValue() = default;
    explicit TextValue(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) {}
    // Its UTF-8 bytes; a null text gives none.
    explicit TextValue(const char* text) : TextValue(std::string_view(text ? text : "")) {}
    explicit TextValue(std::string_view text);

    const std::vector<std::byte>& Bytes() const { return bytes_; }
    std::string AsText() const;
    // 0 when the text is not a number.
    std::int64_t AsLong() const;
    double AsDouble() const;
    // "true"/"false" in any case, else whether the text is a non-zero integer.
    bool AsBool() const;

private:
    std::vector<std::byte> bytes_;
};

} // namespace services
