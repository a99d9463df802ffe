/*
 * Builds, combines, inverts and applies 4x4 matrices. The sixteen named fields are also walked as
 * one flat column-major array through Elements, so row r, column c is element r + 4 * c.
 * Translate, Rotate and Scale go through TRS, while Perspective and Ortho fill in elements
 * directly. A flat, row or column index out of range throws, but the arithmetic reports nothing: a
 * singular matrix inverts to zero, and a zero w in MultiplyPoint yields infinities or NaN.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Relies on m00 being the first member and on the fields following column by column; reordering
// them would change what each index means.
const float* Elements(const Matrix4x4& m) { return &m.m00; }
float* Elements(Matrix4x4& m) { return &m.m00; }

void CheckIndex(int index) {
    if (index < 0 || index > 15) throw ArgumentError("Invalid matrix index!");
}

void CheckVectorIndex(int index) {
    if (index < 0 || index > 3) throw ArgumentError("Invalid matrix index!");
}

} // namespace

// Rules out padding and extra members, which would break the pointer walk in Elements; field order
// is not covered.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "elements must be contiguous");

float Matrix4x4::operator[](int index) const {
    CheckIndex(index);
    return Elements(*this)[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index);
    return Elements(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckVectorIndex(index);
    const float* e = Elements(*this) + index * 4;
    return {e[0], e[1], e[2], e[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckVectorIndex(index);
    const float* e = Elements(*this);
    // A row is spread out with a stride of 4: row 1 reads elements 1, 5, 9 and 13.
    return {e[index], e[index + 4], e[index + 8], e[index + 12]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckVectorIndex(index);
    float* e = Elements(*this) + index * 4;
    e[0] = column.x;
    e[1] = column.y;
    e[2] = column.z;
    e[3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckVectorIndex(index);
    float* e = Elements(*this);
    e[index] = row.x;
    e[index + 4] = row.y;
    e[index + 8] = row.z;
    e[index + 12] = row.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion in double precision; a TRS matrix with small scales
    // loses too much in float.
    const float* m = Elements(*this);
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    double inv[16];
    // Each inv entry is the signed determinant of the 3x3 block left after striking out one row
    // and one column, stored already transposed, so that dividing by the determinant is the only
    // step left.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 result;
    // Only an exact zero or a non-finite value counts as singular, so a tiny determinant still
    // inverts: a uniform scale of 1e-16 has a determinant near 1e-48, which double holds but the
    // float from Determinant rounds to 0.
    if (det == 0.0 || !std::isfinite(det)) return result;
    float* r = Elements(result);
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    // The constructor takes columns, so handing it the rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::Determinant() const {
    double a = m00, b = m01, c = m02, d = m03;
    double e = m10, f = m11, g = m12, h = m13;
    double i = m20, j = m21, k = m22, l = m23;
    double m = m30, n = m31, o = m32, p = m33;
    // The 2x2 minors of the bottom two rows, each named after its main diagonal and shared by the
    // 3x3 minors of the expansion along the top row.
    double kp = k * p - l * o, jp = j * p - l * n, jo = j * o - k * n;
    double ip = i * p - l * m, io = i * o - k * m, in = i * n - j * m;
    return static_cast<float>(a * (f * kp - g * jp + h * jo) - b * (e * kp - g * ip + h * io) +
                              c * (e * jp - f * ip + h * in) - d * (e * jo - f * io + g * in));
}

// No tolerance: a matrix times its inverse can miss by one rounding step and return false.
bool Matrix4x4::IsIdentity() const { return *this == Identity(); }

Quaternion Matrix4x4::Rotation() const {
    // Reads only the forward and up columns, so a negative x scale leaves no trace in the result.
    Vector3 forward{m02, m12, m22};
    Vector3 up{m01, m11, m21};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    // Lengths lose the sign: a scale of -2 comes back as 2.
    return {Vector3{m00, m10, m20}.Magnitude(), Vector3{m01, m11, m21}.Magnitude(), Vector3{m02, m12, m22}.Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Matches MultiplyPoint when the bottom row is 0, 0, 0, 1; a Perspective matrix needs the full
    // version.
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Rotating the unit axes and then scaling them gives the columns directly, without multiplying
    // matrices. With position (5, 0, 0), no rotation and scale 2, the point (1, 0, 0) goes to 2 +
    // 5 = 7 on x.
    Vector3 right = rotation * Vector3::Right() * scale.x;
    Vector3 up = rotation * Vector3::Up() * scale.y;
    Vector3 forward = rotation * Vector3::Forward() * scale.z;
    return {{right.x, right.y, right.z, 0.0f},
            {up.x, up.y, up.z, 0.0f},
            {forward.x, forward.y, forward.z, 0.0f},
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity(), Vector3::One()); }
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // Dividing by 360 rather than 180 converts to radians and halves the angle at once: 90 degrees
    // gives tan(45 degrees) = 1 and f = 1.
    double f = 1.0 / std::tan(fieldOfView * std::numbers::pi / 360.0);
    double depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = static_cast<float>(f / aspect);
    m.m11 = static_cast<float>(f);
    // Near and far must differ, or depth is zero. With near 1 and far 3, m22 is -2 and m23 is -3:
    // z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.m22 = static_cast<float>((zFar + zNear) / depth);
    m.m23 = static_cast<float>(2.0 * zFar * zNear / depth);
    // Makes w equal to -z, so points in view have negative z; m33 has to stay 0 for this.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    // Shifts the centre to 0: left 0 and right 10 give scale 0.2 and offset -1, so 0 maps to -1
    // and 10 to 1.
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// In lhs * rhs the right-hand matrix is applied to a point first.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += lhs(row, k) * rhs(k, column);
            result(row, column) = sum;
        }
    return result;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// NaN differs from itself, so a matrix holding one is unequal even to its own copy, while 0 and -0
// compare equal.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    const float* ea = Elements(a);
    const float* eb = Elements(b);
    for (int i = 0; i < 16; ++i)
        if (ea[i] != eb[i]) return false;
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (column > 0) out += '\t';
            detail::AppendFixed(out, (*this)(row, column), 5);
        }
        // The last row ends with a newline too.
        out += '\n';
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) { return out << m.ToString(); }

} // namespace platform
