/*
 * Builds, converts, inverts and blends rotations held as quaternions. LookRotation turns its
 * vectors into an orthonormal basis for FromBasis, or hands over to FromToRotation when up and
 * forward are parallel; FromToRotation in turn relies on AngleAxis for opposite directions.
 * RotateTowards measures the gap with Angle and converts its step into a fraction for
 * SlerpUnclamped. Input too short to give a direction or a unit quaternion falls back to the
 * identity, so these paths avoid dividing by a near-zero length.
 */
#include "platform/engine/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

// Wraps degrees into [0, 360), treating a value that rounds to 360 as 0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 becomes just under 360 as a double but rounds to 360 as
    // a float, which would break the half-open range.
    return result >= 360.0f ? 0.0f : result;
}

// From an orthonormal basis (the rotated X, Y and Z axes) to a quaternion.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The axes are the columns of the matrix: the first digit of each name is the row, the second
    // the column.
    double m00 = right.x, m01 = up.x, m02 = forward.x;
    double m10 = right.y, m11 = up.y, m12 = forward.y;
    double m20 = right.z, m21 = up.z, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch solves first for a component that is large enough to divide by; s is four times
    // that component. A half turn about Y has diagonal (-1, 1, -1) and trace -1, so w is 0 and the
    // first branch would divide by zero. The m11 branch gets s = 4 and qy = 1 instead.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .Normalized();
}

} // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentError("Invalid Quaternion index!");
    }
}

// Hands out a reference, so a write changes the component in place and nothing renormalises the
// quaternion afterwards.
float& Quaternion::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentError("Invalid Quaternion index!");
    }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Dividing pi by 360 converts degrees to radians and halves the angle in one step. Euler(0,
    // 90, 0) gives hy = pi/4 and the result (0, 0.7071, 0, 0.7071).
    double hx = xDegrees * (std::numbers::pi / 360.0), hy = yDegrees * (std::numbers::pi / 360.0), hz = zDegrees * (std::numbers::pi / 360.0);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: Z applies first, then X, then Y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    // Must come before the division below. Scaling by 2 / norm lets a quaternion that is not unit
    // length still yield a proper rotation matrix.
    if (norm < 1e-20) return Vector3::Zero();
    double s = 2.0 / norm;
    // The rotation matrix R = Ry * Rx * Rz; only the entries needed are formed.
    double m00 = 1.0 - s * (qy * qy + qz * qz);
    double m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz);
    double m11 = 1.0 - s * (qx * qx + qz * qz);
    double m12 = s * (qy * qz - qw * qx);
    double m20 = s * (qx * qz - qw * qy);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / std::numbers::pi;
    double sinPitch = -m12;
    double pitch, yaw, roll;
    if (std::fabs(sinPitch) >= 0.999999) {
        // Looking straight up or down: roll and yaw turn about the same axis.
        pitch = std::copysign(std::numbers::pi / 2.0, sinPitch);
        // With roll fixed at 0 the matrix reduces to Ry * Rx, where m00 is cos(yaw) and m20 is
        // -sin(yaw). The usual m02 and m22 are both near zero here and carry no usable yaw.
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    }
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

Quaternion Quaternion::Normalized() const {
    float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude < Mathf::Epsilon) return Identity();
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    // Negating all four components keeps the rotation but makes w non-negative, so the angle lies
    // in [0, 180]. For w = -0.5 this reports 120 degrees about the opposite axis rather than 240.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    float sinHalf = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // Near zero rotation the vector part is too short to give an axis, so X stands in to keep the
    // axis unit length.
    axis = sinHalf > 1e-6f ? Vector3{q.x / sinHalf, q.y / sinHalf, q.z / sinHalf} : Vector3::Right();
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    double half = angle * (std::numbers::pi / 360.0);
    auto s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        Log::Info("Look rotation viewing vector is zero");
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f);
    // A zero cross product means up is parallel to forward, or is itself zero, and no right axis
    // can be derived.
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    Vector3 newUp = Vector3::Cross(f, right);
    return FromBasis(right, newUp, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - 1e-6f) return Identity();
    // Here the cross product and 1 + dot both approach zero, so the general formula at the end
    // would have nothing to normalise.
    if (dot <= -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles will do; prefer one in the XZ plane.
        Vector3 axis = Vector3::Cross(Vector3::Up(), a);
        // When a lies along Y the first cross product vanishes, and crossing with X gives a usable
        // axis.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Right(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and 1 + dot is 1 + cos(angle), whose ratio is the
    // tangent of half the angle, so normalising gives the half-angle form without trigonometry.
    // From +Z to +X this is (0, 1, 0, 1), normalised to 90 degrees about Y.
    return Quaternion(c.x, c.y, c.z, 1.0f + dot).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    float sqr = Dot(rotation, rotation);
    if (sqr < Mathf::Epsilon) return Identity();
    // The conjugate over the squared length is the true inverse even when the input is not unit
    // length.
    return {-rotation.x / sqr, -rotation.y / sqr, -rotation.z / sqr, rotation.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The same tolerance as ==, so a rotation compared with itself reads 0.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    // q and -q are the same rotation, so flipping b's weight takes the shorter arc. At t = 1 the
    // result is then -b, which turns like b but is not equal to it under ==.
    if (dot < 0.0) {
        dot = -dot;
        sign = -1.0;
    }
    double wa, wb;
    // For nearly equal rotations sinTheta approaches zero, so linear weights replace the division;
    // the final normalising restores unit length.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(dot);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    Quaternion result(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w));
    return result.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float ta = 1.0f - t, tb = t * sign;
    return Quaternion(ta * a.x + tb * b.x, ta * a.y + tb * b.y, ta * a.z + tb * b.z, ta * a.w + tb * b.w).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle returns exactly 0 within its tolerance, and this test keeps that from becoming a
    // divisor. For a 90 degree gap and a step of 30, t below is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    std::string out = "(";
    const float values[] = {x, y, z, w};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) out += ", ";
        detail::AppendFixed(out, values[i], 5);
    }
    return out + ")";
}

std::ostream& operator<<(std::ostream& out, Quaternion q) { return out << q.ToString(); }

} // namespace platform
