#pragma once
// A rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees and
// apply Z first, then X, then Y (roll, pitch, yaw), in the left-handed, Y-up
// world of Vector3. Rotations compose right to left: (a * b) * v == a * (b * v).
//
// Equality holds when the dot product exceeds 1 - 1e-6, so q and -q (the same
// rotation) compare unequal, as in the engine the game was designed for.

#include <iosfwd>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity, not the all-zero quaternion.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index throws ArgumentError("Invalid Quaternion index!").
    float operator[](int index) const;
    float& operator[](int index);

    // Angles in degrees, each in [0, 360). Pitch is reported in [0, 90] or
    // [270, 360); at ±90 pitch the roll is reported as 0 and the yaw carries the
    // whole turn about Y.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // The angle in degrees and the unit axis of this rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::Up()) { *this = LookRotation(view, up); }
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // A rotation of angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Looks along forward with up as near to `up` as possible. A zero forward
    // gives the identity and logs "Look rotation viewing vector is zero"; an up
    // parallel to forward turns the shortest way from +Z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation taking the direction `from` to the direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // 2 * acos(min(|dot|, 1)) in degrees; 0 for rotations that compare equal.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; faster, less even than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative step turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }

    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Rotates the point (or direction) by this rotation.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)", invariant.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

} // namespace platform
