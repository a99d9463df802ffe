/*
 * Converts between HTML colour text and Color, with Color32 as the byte form in between. Parsing
 * branches on a leading '#': hex digits go to ParseHex, and other text is looked up in a fixed
 * name table. Formatting converts to Color32 first, then writes two hex digits per channel without
 * '#', so a caller has to put '#' in front before parsing that text again.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

namespace {

struct NamedColor {
    // Kept lowercase, since EqualsIgnoreCase folds only its first argument.
    std::string_view name;
    Color32 value;
};

// The HTML names the game's content may use.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},      {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},  {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},     {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},    {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Folds ASCII A-Z by hand, so the locale plays no part; "RED" matches "red", but an uppercase
// letter in b can never match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    std::array<int, 8> values{};
    // Checked before the loop, which would otherwise write past values.
    if (digits.size() > values.size()) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto value = HexDigit(digits[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    auto byte = [](int high, int low) { return static_cast<std::uint8_t>(high * 16 + low); };
    switch (digits.size()) {
    // Short forms double each digit: "F80" gives 15*16+15 = 255, 8*16+8 = 136 and 0, the same as
    // "FF8800".
    case 3: return Color32{byte(values[0], values[0]), byte(values[1], values[1]), byte(values[2], values[2]), 255};
    case 4:
        return Color32{byte(values[0], values[0]), byte(values[1], values[1]), byte(values[2], values[2]),
                       byte(values[3], values[3])};
    case 6: return Color32{byte(values[0], values[1]), byte(values[2], values[3]), byte(values[4], values[5]), 255};
    case 8:
        return Color32{byte(values[0], values[1]), byte(values[2], values[3]), byte(values[4], values[5]),
                       byte(values[6], values[7])};
    // Lengths such as 0, 5 or 7 end up here even when the digits are valid.
    default: return std::nullopt;
    }
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // High nibble first: 165 is 10*16+5 and becomes "A5".
    out += kDigits[value >> 4];
    out += kDigits[value & 0x0F];
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        // The scan does not stop at a match, so if a name were listed twice the later entry would
        // win.
        for (const auto& named : kNamedColors)
            if (EqualsIgnoreCase(text, named.name)) parsed = named.value;
    }
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    Color32 c = color;
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c = color;
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, c.a);
    return out;
}

} // namespace platform
