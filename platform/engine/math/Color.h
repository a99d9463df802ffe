#pragma once
// Colours as RGBA floats (Color, nominally 0..1 per channel) and as RGBA bytes
// (Color32). Conversions round half to even and clamp, as the engine does.
// Colours are linear data here: no gamma conversion is applied anywhere.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }
    Color(Color32 c);  // NOLINT: implicit by design
    operator Color32() const;  // NOLINT: implicit by design

    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Index 0..3 is r, g, b, a; any other index throws ArgumentError("Invalid Color index(" + index + ")!").
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // t is clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value in [0, 1]; alpha is 1.
    static Color HSVToRGB(float hue, float saturation, float value);
    static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value);

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Approximate, like vectors: squared distance below 1e-10.
    friend constexpr bool operator==(Color x, Color y) {
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
    std::string ToString() const;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    // "RGBA(r, g, b, a)".
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, Color c);
std::ostream& operator<<(std::ostream& out, Color32 c);

} // namespace platform
