/*
 * Checks rounding, comparison and conversion of floating-point numbers, mostly through tables of
 * inputs and expected results. The cases gather at the edges: exact halves, NaN, infinities and
 * the limits of the integer types. Out-of-range input gives the lowest integer from the casts and
 * from RoundToInt, but the nearer limit from the saturating conversions.
 */
#include "platform/runtime/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"

namespace {

using namespace platform;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// This is also what RoundToInt and CastToInt32 return for NaN and out-of-range input, so the
// result alone cannot tell a failed conversion from a true lowest value.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(NumericTest, RoundHalfEvenTable) {
    struct Case {
        double in;
        double out;
    };
    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4, while 2.5000001 is past the half and
    // goes to 3. 4503599627370497 is 2^52 + 1, where doubles have no fraction left, so it must
    // come back unchanged. The sign of a zero result is not checked, since 0 and -0 compare equal.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, -0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5000001, 3},
        {-2.5000001, -3},
        {7, 7},
        {1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0},
        {0.49999999999999994, 0},  // std::round's classic trap is not ours
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    // NaN equals nothing, not even itself, so it needs its own check outside the table.
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
    EXPECT_EQ(RoundHalfEven(-kInf), -kInf);
}

TEST(NumericTest, RoundToIntTable) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even integer here too. 1e10, NaN and infinity do not fit an int and yield
    // kIntMin, even where the input is positive.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-2.5f, -2},
        {-3.5f, -4},
        {2.51f, 3},
        {-0.49f, 0},
        {1e10f, kIntMin},
        {std::numeric_limits<float>::quiet_NaN(), kIntMin},
        {std::numeric_limits<float>::infinity(), kIntMin},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}

TEST(NumericTest, RoundDecimalsTable) {
    struct Case {
        double in;
        int digits;
        double out;
    };
    // The value is scaled by a power of ten, rounded half to even and scaled back: 1.25 becomes
    // 12.5, then 12, then 1.2, while 1.35 becomes 13.5, then 14, then 1.4. What counts is the
    // scaled value, not the decimal text.
    const Case cases[] = {
        {1.25, 1, 1.2},
        {1.35, 1, 1.4},
        {-1.25, 1, -1.2},
        {2.675, 2, 2.68},  // stored below the half, but
                           // x*100 is exactly 267.5
        {0.125, 2, 0.12},
        {1.0, 3, 1.0},
        {123.456, 0, 123},
        {0.5, 0, 0},
        {1e17, 2, 1e17},
        {3.14159, 4, 3.1416},
        {0.285, 2, 0.28},  // 28.499999999999996 after scaling
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundDecimals(c.in, c.digits), c.out) << c.in << " @" << c.digits;
    // The digit counts -1 and 16 lie just outside the accepted range at either end.
    EXPECT_THROW(RoundDecimals(1, -1), ArgumentError);
    try {
        RoundDecimals(1, 16);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Rounding digits must be between 0 and 15, inclusive.");
    }
}

TEST(NumericTest, ApproximatelyTable) {
    const float denorm = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // At 1e-30 the relative tolerance is only about 1e-36, so 1e-30 and 2e-30 differ. The
    // comparison with the floor is strict: a gap of 7 denormals passes and a gap of 8 does not.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0f + 5e-7f, true},  // within one part in a million
        {1.0f, 1.0f + 2e-6f, false},
        {1000000.0f, 1000000.5f, true},  // relative: 0.5 < 1
        {1000000.0f, 1000002.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, 7 * denorm, true},  // the absolute floor is 8 denormals
        {0.0f, 8 * denorm, false},
        {0.0f, 1e-6f, false},  // not FLT_EPSILON: tiny values differ
        {1e-30f, 2e-30f, false},
        {-1.0f, 1.0f, false},
        {0.1f + 0.2f, 0.3f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " ~ " << c.b;
        EXPECT_EQ(Approximately(c.b, c.a), c.equal) << "swapped " << c.a << " ~ " << c.b;
    }
    EXPECT_FALSE(Approximately(std::numeric_limits<float>::quiet_NaN(), 1.0f));
}

TEST(NumericTest, CastsTable) {
    struct Case {
        double in;
        std::int32_t to32;
        std::int64_t to64;
    };
    // The fraction is cut off toward zero before the limit applies, so 2147483647.9 still fits an
    // int. For 2147483648 the result kIntMin means overflow, while for -2147483648 it is the true
    // value. 9.3e18 is just above the 64-bit maximum of about 9.22e18.
    const Case cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, kIntMin, 2147483648LL},
        {-2147483648.0, kIntMin, -2147483648LL},
        {-2147483648.9, kIntMin, -2147483648LL},
        {-2147483649.0, kIntMin, -2147483649LL},
        {9.3e18, kIntMin, kInt64Min},
        {-9223372036854775808.0, kIntMin, kInt64Min},
        {kNaN, kIntMin, kInt64Min},
        {kInf, kIntMin, kInt64Min},
        {-kInf, kIntMin, kInt64Min},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CastToInt32(c.in), c.to32) << c.in;
        EXPECT_EQ(CastToInt64(c.in), c.to64) << c.in;
    }
}

TEST(NumericTest, SaturateTable) {
    // Clamped to the limit; keeping just the low 32 bits would give 705032704.
    EXPECT_EQ(SaturateToInt32(std::int64_t{5000000000}), 2147483647);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-5000000000}), kIntMin);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-12}), -12);
    EXPECT_EQ(SaturateToInt32(1e12), 2147483647);
    EXPECT_EQ(SaturateToInt32(-1e12), kIntMin);
    EXPECT_EQ(SaturateToInt32(kInf), 2147483647);
    // NaN lies beyond neither limit and becomes 0, where the casts give kIntMin.
    EXPECT_EQ(SaturateToInt32(kNaN), 0);
    EXPECT_EQ(SaturateToInt32(-7.9), -7);
}

TEST(NumericTest, SignOfZeroIsOne) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Negative zero is not less than zero, so it counts as positive despite its sign bit.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-0.001f), -1.0f);
}

}  // namespace
