/*
 * Defines four-component float arithmetic together with implicit conversions to and from the
 * smaller vectors. Widening fills the absent components with zero and narrowing drops them, so a
 * round trip through Vector3 loses w. Lerp clamps its parameter and passes it to LerpUnclamped,
 * and Normalize stores the result of Normalized.
 */
#pragma once
// A 4D vector of floats: homogeneous points, shader parameters, packed values.
// Equality is approximate (squared distance below 1e-10).

#include <cmath>
#include <iosfwd>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // Here w keeps its default of 0. A homogeneous point needs w set to 1 through the
    // four-argument constructor.
    constexpr Vector4(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit by design
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT: implicit by design
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Do any
    // perspective divide first.
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT: implicit by design
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT: implicit by design

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index throws ArgumentError("Invalid Vector4 index!").
    float operator[](int index) const;
    float& operator[](int index);

    // Counts w like the other components, so a point with w 1 is longer than its Vector3 part.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero when the length is 1e-5 or less.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Chooses per component, so the result can mix both inputs: x 1, y 5 against x 3, y 2 gives x
    // 1, y 2.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t outside 0 to 1 extrapolate: from 2 to 6 at t 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);

    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }

    // These operators are friends so that a Vector3 or Vector2 on one side can convert when the
    // other side is a Vector4.
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // The tolerance amounts to a distance of 1e-5. Such equality is not transitive, as small
    // differences add up along a chain, so it does not suit hashing or lookup keys. A NaN
    // component makes the vectors unequal.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, Vector4 v);

} // namespace platform
