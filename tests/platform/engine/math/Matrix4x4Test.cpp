/*
 * Checks 4x4 transforms by building them from position, rotation and scale and applying them to
 * points. A table of poses is inverted and multiplied back, and further tests fix the order of
 * operations, the storage layout and the projection ranges. Points are treated as column vectors,
 * so translation sits in the last column and the right-hand factor of a product acts first.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/runtime/Errors.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    // The flat index is printed on failure; it counts down the columns, so element 12 is row 0 of
    // column 3.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

void PrintTo(const TrsCase& c, std::ostream* os) { *os << "T" << c.position << " R" << c.euler << " S" << c.scale; }

class Matrix4x4TrsTest : public ::testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4TrsTest, InverseRoundTrips) {
    const TrsCase& c = GetParam();
    Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    Matrix4x4 inverse = m.Inverse();
    ExpectNear(m * inverse, Matrix4x4::Identity());
    ExpectNear(inverse * m, Matrix4x4::Identity());
    Vector3 point{1.5f, -2.0f, 7.25f};
    // The looser tolerance leaves room for float error that grows with large translations and with
    // inverting twice.
    ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(point)), point, 1e-3f);
    ExpectNear(inverse.Inverse(), m, 1e-3f);
}

// The row with scale -1 mirrors, so its determinant is negative. The last row has a determinant of
// about 1e-6, which must still count as invertible.
INSTANTIATE_TEST_SUITE_P(Table, Matrix4x4TrsTest,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
                                           TrsCase{{-10, 0, 5}, {0, 90, 0}, {2, 3, 4}},
                                           TrsCase{{100, -50, 25}, {10, 200, 300}, {0.5f, 0.5f, 0.5f}},
                                           TrsCase{{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
                                           TrsCase{{3, 3, 3}, {45, 0, 0}, {0.01f, 0.01f, 0.01f}}));

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0,0,1) scaled to (0,0,2), turned to (2,0,0), moved to (12,0,0).
    ExpectNear(m.MultiplyPoint(Vector3::Forward()), {12, 0, 0});
    ExpectNear(m.MultiplyPoint3x4(Vector3::Forward()), {12, 0, 0});
    // Vectors ignore the translation, so the result stops at (2, 0, 0).
    ExpectNear(m.MultiplyVector(Vector3::Forward()), {2, 0, 0});
    ExpectNear(m.GetPosition(), {10, 0, 0});
    ExpectNear(m.LossyScale(), {2, 2, 2});
    // Compared by angle because a quaternion and its negation are the same rotation, which a
    // comparison by component would miss.
    EXPECT_LT(Quaternion::Angle(m.Rotation(), Quaternion::Euler(0, 90, 0)), 1e-2f);
    EXPECT_EQ(m.m03, 10.0f);
    EXPECT_EQ(m(0, 3), 10.0f);
    EXPECT_EQ(m[12], 10.0f);
}

TEST(Matrix4x4Test, SingularInverseIsZero) {
    // A y scale of 0 flattens space, so there is no inverse; the result is the zero matrix, not an
    // exception or NaN values.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, DeterminantTransposeRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 3, 4});
    // The determinant is the product of the scales, 2 * 3 * 4 = 24; rotation and translation do
    // not change it.
    EXPECT_NEAR(m.Determinant(), 24.0f, 1e-3f);
    Matrix4x4 t = m.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
    EXPECT_EQ(m.GetRow(0).w, 1.0f);
    EXPECT_EQ(m.GetColumn(3).x, 1.0f);
    m.SetRow(3, {0, 0, 0, 2});
    EXPECT_EQ(m.m33, 2.0f);
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    EXPECT_THROW((void)m[16], ArgumentError);
    EXPECT_THROW((void)m.GetColumn(4), ArgumentError);
}

TEST(Matrix4x4Test, ProductMatchesApplyingInTurn) {
    Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 30, 0), {1, 2, 1});
    Matrix4x4 b = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(45, 0, 0), {3, 1, 1});
    Vector3 p{1, 2, 3};
    ExpectNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)));
    Vector4 h = (a * b) * Vector4(p.x, p.y, p.z, 1.0f);
    // Both matrices are affine, so w stays 1 and can be dropped without dividing.
    ExpectNear(Vector3(h), a.MultiplyPoint(b.MultiplyPoint(p)));
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipRange) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
    // The camera looks down -Z in view space, as in OpenGL clip conventions.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1000.0f}).z, 1.0f, 1e-3f);
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10.0f);
    // The top right corner of the near plane must land on the matching corner of clip space.
    ExpectNear(o.MultiplyPoint({2, 1, -0.1f}), {1, 1, -1});
}

} // namespace
} // namespace platform
