#pragma once
// A 128-bit identifier shown in the "D" form, 32 lowercase hex digits in groups
// of 8-4-4-4-12: "0f8fad5b-d9cb-469f-a165-70867728950e". New ones are random
// (version 4). The bytes are kept in the order the text shows them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Guid {
public:
    constexpr Guid() = default;  // Empty: all zeros
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();
    static Guid Empty() { return {}; }

    // "D", "N" (no hyphens), "B" ({...}) or "P" ((...)); any hex case.
    static bool TryParse(std::string_view text, Guid& out);
    // Throws FormatError("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).").
    static Guid Parse(std::string_view text);

    // "D" unless "N", "B" or "P" is asked for; throws FormatError otherwise.
    std::string ToString(std::string_view format = "D") const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace platform
