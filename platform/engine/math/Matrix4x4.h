#pragma once
// A 4x4 float matrix for transforms and projections. Points are column vectors
// (M * v); elements are stored column by column and named mRowColumn, so m03 is
// the x translation. A TRS matrix scales, then rotates, then translates.

#include <iosfwd>
#include <string>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    // The zero matrix.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    // Column-major index 0..15; anything else throws ArgumentError("Invalid matrix index!").
    float operator[](int index) const;
    float& operator[](int index);
    // Row and column 0..3; anything else throws ArgumentError("Invalid matrix index!").
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    // The translation column.
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // The zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;
    // The rotation of a TRS matrix (scale divided out).
    Quaternion Rotation() const;
    // Column lengths of the upper 3x3: the scale of a TRS matrix without shear.
    Vector3 LossyScale() const;

    // Full projective transform, dividing by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the bottom row): faster, for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotates and scales a direction; translation does not apply.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    // OpenGL-style clip space: z maps [near, far] to [-1, 1]; fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
    // Exact, element by element.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Four rows of "m0\tm1\tm2\tm3" with five decimals.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

} // namespace platform
