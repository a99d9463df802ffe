/*
 * Checks Decimal, a base-ten number that remembers how many decimal places it was given. Values
 * come in as text, pass through one operation and are mostly compared as text again, because
 * equality is by value and would not notice a wrong number of places. Limits are checked on both
 * sides: up to 28 places, and magnitudes up to 79228162514264337593543950335.
 */
#include "platform/runtime/Decimal.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace {

using platform::Decimal;

// Throws FormatError on bad text, which is why the loop over bad input calls TryParse instead.
Decimal D(const char* text) {
    return Decimal::Parse(text);
}

TEST(DecimalTest, TextKeepsTheScale) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The largest value is 2^96 - 1. Digits past the 28th place round half to even: a final 15
    // becomes 2, and a final 895 becomes 90 because the 9 before the 5 is odd. Zero keeps its
    // places but loses its sign.
    const Case cases[] = {
        {"1.50", "1.50"},
        {"-0.001", "-0.001"},
        {"100", "100"},
        {"+7", "7"},
        {" 2.0 ", "2.0"},
        {"0", "0"},
        {"0.00", "0.00"},
        {"-0", "0"},
        {".5", "0.5"},
        {"5.", "5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},  // 29 places round to 28
        {"1.23456789012345678901234567895", "1.2345678901234567890123456790"},  // a half rounds to even
    };
    for (const auto& c : cases) EXPECT_EQ(D(c.in).ToString(), c.out) << c.in;
    // The long number is one above the largest value, so it is refused and not rounded.
    const char* bad[] = {"", "abc", "1.2.3", "1e5", "--1", "79228162514264337593543950336", "1,000"};
    for (const char* text : bad) {
        Decimal d;
        EXPECT_FALSE(Decimal::TryParse(text, d)) << text;
    }
    EXPECT_THROW(D("x"), platform::FormatError);
}

TEST(DecimalTest, FromFloatKeepsSevenDigits) {
    struct Case {
        float in;
        const char* out;
    };
    // Floats are cut to seven significant digits, which hides their binary error: 0.1f reads as
    // 0.1. 1e-30 lies below the 28th place and becomes 0.
    const Case cases[] = {
        {0.1f, "0.1"}, {1.23456789f, "1.234568"}, {100.0f, "100"}, {-2.5f, "-2.5"}, {1e10f, "10000000000"},
        {0.0f, "0"},   {3.3333333f, "3.333333"},  {1e-30f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Decimal::FromFloat(c.in).ToString(), c.out) << c.in;
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    // Doubles keep fifteen significant digits.
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToString(), "0.333333333333333");
    EXPECT_THROW(Decimal::FromFloat(1e30f), platform::OverflowError);
}

TEST(DecimalTest, ArithmeticTable) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // Sums take the larger number of places: 1.10 + 2.205 = 3.305. Products add them: -2 * 0.50 =
    // -1.00. A quotient that comes out exactly stays short, as in 10 / 0.5 = 20; otherwise it is
    // rounded at the 28th place, so 2 / 3 ends in 7.
    const Case cases[] = {
        {"1.10", '+', "2.205", "3.305"},
        {"0.1", '+', "0.2", "0.3"},
        {"1.00", '-', "3", "-2.00"},
        {"-1.5", '-', "-1.5", "0.0"},
        {"1.5", '*', "1.5", "2.25"},
        {"-2", '*', "0.50", "-1.00"},
        {"19.99", '*', "3", "59.97"},
        {"1", '/', "4", "0.25"},
        {"1.00", '/', "1", "1.00"},
        {"10", '/', "0.5", "20"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-7", '/', "2", "-3.5"},
        {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
        {"0.0000000000000000000000000001", '*', "0.5",
         "0.0000000000000000000000000000"},  // half of the last step, to even
    };
    for (const auto& c : cases) {
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        Decimal r;
        switch (c.op) {
            case '+':
                r = a + b;
                break;
            case '-':
                r = a - b;
                break;
            case '*':
                r = a * b;
                break;
            // Division is the only operator in the table without its own case.
            default:
                r = a / b;
                break;
        }
        EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), platform::OverflowError);
    EXPECT_THROW(Decimal::MaxValue() * Decimal(2), platform::OverflowError);
    // Division by zero is an ArgumentError, not the OverflowError thrown for results that are too
    // large.
    EXPECT_THROW(Decimal(1) / Decimal(0), platform::ArgumentError);
}

TEST(DecimalTest, ComparisonIsByValue) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_GT(D("0.001"), D("0"));
    EXPECT_EQ(D("0.00"), D("-0"));
    EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
}

TEST(DecimalTest, RoundingAndConversions) {
    struct Case {
        const char* in;
        int decimals;
        const char* out;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1.235 gives 1.24. 1.2345 to
    // two places is below the half, so it gives 1.23.
    const Case rounds[] = {
        {"2.5", 0, "2"},       {"3.5", 0, "4"},      {"-2.5", 0, "-2"},
        {"1.2345", 2, "1.23"}, {"1.235", 2, "1.24"}, {"1.2", 3, "1.2"},  // never adds places
    };
    for (const auto& c : rounds) EXPECT_EQ(Decimal::Round(D(c.in), c.decimals).ToString(), c.out) << c.in;
    // Truncate drops the fraction towards zero, while Floor goes down, so they differ for negative
    // values.
    EXPECT_EQ(Decimal::Truncate(D("-2.7")).ToString(), "-2");
    EXPECT_EQ(Decimal::Floor(D("-2.1")).ToString(), "-3");
    EXPECT_EQ(Decimal::Ceiling(D("2.1")).ToString(), "3");
    EXPECT_EQ(Decimal::Floor(D("2.0")).ToString(), "2");
    // Integer conversion drops the fraction and does not round: -12.9 gives -12.
    EXPECT_EQ(D("-12.9").ToInt32(), -12);
    EXPECT_EQ(D("9223372036854775807").ToInt64(), 9223372036854775807LL);
    // One above the largest 64-bit integer, whose exact value converts on the line before.
    EXPECT_THROW(D("9223372036854775808").ToInt64(), platform::OverflowError);
    EXPECT_THROW(D("2147483648").ToInt32(), platform::OverflowError);
    EXPECT_DOUBLE_EQ(D("0.1").ToDouble(), 0.1);
    // The second argument is the number of decimal places: 150 with 2 is 1.50. 28 is the most
    // allowed, so 29 throws.
    EXPECT_EQ(Decimal::FromParts(150, 2).ToString(), "1.50");
    EXPECT_THROW(Decimal::FromParts(1, 29), platform::ArgumentError);
}

}  // namespace
