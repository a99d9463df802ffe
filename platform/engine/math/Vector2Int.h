/*
 * Supplies integer vector arithmetic for grid work, together with the ways in and out of floating
 * point: an implicit widening to Vector2, and explicit floor, ceiling and rounding back. The hash
 * at the end agrees with the exact equality, as unordered containers require.
 */
#pragma once
// A 2D vector of ints: grid cells, pixel sizes. Equality is exact. Hashable, so
// it can key an unordered map of cells.

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    // Implicit, so a cell can be passed where a Vector2 is expected. Floats hold integers exactly
    // only up to 16777216 in magnitude; larger components may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Index 0 is x, 1 is y; any other index throws ArgumentError("Invalid Vector2Int index addressed: {index}!").
    int operator[](int index) const;
    int& operator[](int index);

    // The sum is computed in int and must fit there: with y = 0, the largest usable x is 46340.
    // Magnitude and Distance go through this and share the limit.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY) { x = newX; y = newY; }
    // Clamps each component into [min, max] of the matching components.
    void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Flooring, unlike a cast, keeps cells evenly sized across zero: -0.5 goes to cell -1, not 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Half to even, like Mathf::RoundToInt.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2Int& operator*=(int d) { x *= d; y *= d; return *this; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division truncating towards zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

    // "(x, y)".
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, Vector2Int v);

} // namespace platform

// Specialising std::hash lets the standard unordered containers take this type as a key without a
// hasher argument.
template<>
struct std::hash<platform::Vector2Int> {
    std::size_t operator()(platform::Vector2Int v) const noexcept {
        // Puts x in the upper 32 bits and y in the lower 32, so distinct cells give distinct
        // packed values. The cast to unsigned stops a negative y from being sign-extended over x's
        // bits: (1, -1) packs to 4294967296 + 4294967295 = 8589934591.
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
