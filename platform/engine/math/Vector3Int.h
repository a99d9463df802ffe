/*
 * Provides integer vector arithmetic, rounding from Vector3 and a hash for use in unordered
 * containers. Float vectors enter through the named rounding functions, while the way back to
 * Vector3 is implicit. Arithmetic stays in int throughout, and only lengths and distances are
 * computed as float. Equality and the hash both use all three components, and must go on agreeing
 * for map lookups to work.
 */
#pragma once
// A 3D vector of ints: grid cells in 3D, tile coordinates. Equality is exact.
// Hashable, so it can key an unordered map of cells.

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    // Floats hold whole numbers exactly only up to 16777216, so larger coordinates may be rounded.
    constexpr operator Vector3() const {  // NOLINT: implicit by design
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Explicit because z is lost.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Index 0..2 is x, y, z; any other index throws ArgumentError("Invalid Vector3Int index addressed: {index}!").
    int operator[](int index) const;
    int& operator[](int index);

    // The sum is int arithmetic: it is sure to fit while each component is within 26754 of zero.
    // Magnitude and Distance depend on the same range.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY, int newZ) { x = newX; y = newY; z = newZ; }
    // Changes this vector in place, axis by axis, unlike Min and Max, which return a new one.
    void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Rounds towards negative infinity, so -0.5 becomes -1 where a plain cast would give 0. That
    // keeps cells the same size on both sides of the origin.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)}; }
    // Half to even, like Mathf::RoundToInt.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(Vector3Int o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3Int& operator-=(Vector3Int o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3Int& operator*=(int d) { x *= d; y *= d; z *= d; return *this; }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    // Multiplies component by component, the same as Scale; it is neither a dot nor a cross
    // product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Int division truncates towards zero, so -7 / 2 is -3, not the -4 that flooring would give.
    // The divisor must not be zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

    // "(x, y, z)".
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, Vector3Int v);

} // namespace platform

// Specialises std::hash so that unordered containers accept Vector3Int without naming a hasher.
template<>
struct std::hash<platform::Vector3Int> {
    std::size_t operator()(platform::Vector3Int v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        // Multiplying before mixing in the next component makes order matter. Where std::hash<int>
        // returns its input, x 1 and y 2 give 1000001 here, while x 2 and y 1 give 2000007.
        // Overflow simply wraps, as size_t is unsigned.
        h = h * 1000003u ^ std::hash<int>{}(v.y);
        return h * 1000003u ^ std::hash<int>{}(v.z);
    }
};
