/*
 * Converts colours between floats, bytes and hue-saturation-value, and formats them as text. Float
 * channels may lie outside 0..1 and are clamped only on the way to bytes. HSVToRGB and RGBToHSV
 * both split the hue circle into six sectors, scaled so that a full turn is 1.
 */
#include "platform/engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Clamping first keeps the result in 0..255, so the cast cannot wrap: 1.5 gives 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Being noreturn lets the default cases of both index operators end without a return value.
[[noreturn]] void ThrowBadIndex(int index) {
    throw ArgumentError("Invalid Color index(" + std::to_string(index) + ")!");
}

} // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color::operator Color32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

float Color::operator[](int index) const {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowBadIndex(index);
    }
}

float& Color::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowBadIndex(index);
    }
}

Color Color::HSVToRGB(float hue, float saturation, float value) {
    if (saturation <= 0.0f) return {value, value, value, 1.0f};
    // Hue wraps, so 1.25 equals 0.25. The whole part picks the sector and the fraction f the
    // position in it. Hue 0.5 at full saturation and value gives sector 3, f 0 and the colour (0,
    // 1, 1).
    float h = Mathf::Repeat(hue, 1.0f) * 6.0f;
    int sector = static_cast<int>(std::floor(h));
    float f = h - static_cast<float>(sector);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    // The remainder sends a sector of 6, should rounding produce one, back to 0.
    switch (sector % 6) {
    case 0: return {value, t, p, 1.0f};
    case 1: return {q, value, p, 1.0f};
    case 2: return {p, value, t, 1.0f};
    case 3: return {p, q, value, 1.0f};
    case 4: return {t, p, value, 1.0f};
    default: return {value, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) {
    float max = rgb.MaxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    value = max;
    // Black would otherwise divide by zero.
    saturation = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported, and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float h;
    // The exact comparison works because max is a copy of one of the channels.
    if (max == rgb.r) h = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g) h = 2.0f + (rgb.b - rgb.r) / delta;
    else h = 4.0f + (rgb.r - rgb.g) / delta;
    h /= 6.0f;
    // Hues just below red come out negative and wrap: (1, 0, 0.5) gives -0.083, then 0.917.
    hue = h < 0.0f ? h + 1.0f : h;
}

std::string Color::ToString() const {
    std::string out = "RGBA(";
    const float values[] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) out += ", ";
        detail::AppendFixed(out, values[i], 3);
    }
    return out + ")";
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        // The cast drops the fraction instead of rounding: halfway from 0 to 255 is 127. The clamp
        // handles t outside 0..1.
        return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

std::string Color32::ToString() const {
    // to_string promotes the bytes to int, so they print as numbers and not as characters.
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

std::ostream& operator<<(std::ostream& out, Color c) { return out << c.ToString(); }
std::ostream& operator<<(std::ostream& out, Color32 c) { return out << c.ToString(); }

} // namespace platform
