/*
 * Checks the text helpers against literal expectations: UTF-16 lengths and substrings of UTF-8
 * strings, case-blind comparison, number and bool formatting, parsing and splitting. Nearly all
 * the tests loop over a local table of cases, so a new case is usually one more row. The
 * formatters and parsers are tied together in the round-trip table, where the text written for a
 * float is parsed again and must give the same float. The integer and float parser tables also pin
 * what happens on failure: the output variable keeps the value it had.
 */
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"

namespace {

using namespace platform;

// The text is UTF-8 but the result is in UTF-16 units: a sequence of up to three bytes gives one
// unit, a four-byte one gives two, and an invalid byte gives one unit of its own. So "a", emoji,
// "z" is 1 + 2 + 1 = 4.
TEST(TextTest, Utf16LengthCountsCodeUnits) {
    struct Case {
        const char* text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xD0\x96\xD0\xB8", 2},  // two Cyrillic letters, four bytes
        {"\xE2\x82\xAC", 1},      // euro sign, three bytes
        {"\xF0\x9F\x98\x80", 2},  // an emoji is a surrogate pair
        {"a\xF0\x9F\x98\x80z", 4},
        {"\xFF", 1},      // invalid byte
        {"\xE2\x82", 2},  // truncated sequence: each byte counts
        {"\xC0\xAF", 2},  // over-long encoding is invalid
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(TextTest, Utf16SubstringTable) {
    // By unit index: a is 0, the emoji is 1 and 2, Zhe is 3, z is 4. Starts and lengths below
    // count these units, not the eight bytes of the string.
    const std::string text = "a\xF0\x9F\x98\x80\xD0\x96z";  // a, emoji (2 units), Zhe, z: 5 units
    struct Case {
        std::size_t start;
        std::size_t length;
        std::string expected;
    };
    // A start equal to the length is legal when nothing is taken, as in 5+0. A cut through the
    // surrogate pair cannot be written as UTF-8, so the orphaned half comes out as U+FFFD, the
    // bytes EF BF BD.
    const Case cases[] = {
        {0, 5, text},
        {0, 1, "a"},
        {1, 2, "\xF0\x9F\x98\x80"},
        {3, 2, "\xD0\x96z"},
        {5, 0, ""},
        {0, 2, "a\xEF\xBF\xBD"},         // cuts the pair after its first half
        {2, 2, "\xEF\xBF\xBD\xD0\x96"},  // starts on its second half
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16Substring(text, c.start, c.length), c.expected) << c.start << "+" << c.length;
    // Without a length the substring runs to the end, here units 3 and 4.
    EXPECT_EQ(Utf16Substring(text, 3), "\xD0\x96z");
    // Start 6 is past the 5 units, so it is refused even though the length is 0. FAIL() leaves the
    // test if nothing was thrown.
    try {
        Utf16Substring(text, 6, 0);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "startIndex cannot be larger than length of string.");
    }
    // Start 4 is valid by itself, but 4 + 2 = 6 runs past the 5 units, which has its own message.
    // The exact wording is part of the contract.
    try {
        Utf16Substring(text, 4, 2);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Index and length must refer to a location within the string.");
    }
}

// Only letter case is ignored: length and punctuation still count. Folding by blindly flipping the
// 0x20 bit would break the bracket case.
TEST(TextTest, EqualsIgnoreCaseIsOrdinalOtherwise) {
    EXPECT_TRUE(EqualsIgnoreCase("PlayerName", "playername"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(EqualsIgnoreCase("a-b", "a_b"));
    EXPECT_FALSE(EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B differ by the case bit but are not letters
}

// The text is the shortest that still parses back to the same float, so 1.0f / 3.0f needs eight
// digits while the smallest denormal needs just one, "1E-45". Plain notation holds from 0.0001 up
// to 1e14; 1e-5 and 1e15 switch to an exponent with a sign and at least two digits.
TEST(TextTest, FloatToRoundTripTable) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {123456.7f, "123456.7"},
        {16777216.0f, "16777216"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {1.5e16f, "1.5E+16"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        {1.4e-45f, "1E-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f / 3.0f, "0.33333334"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToRoundTrip(c.value), c.text);
        float back = 0;
        // ASSERT rather than EXPECT, because the comparison below means nothing if the parse
        // failed.
        ASSERT_TRUE(TryParseFloat(c.text, back)) << c.text;
        // NaN is unequal to itself, so it needs isnan. The equality check treats 0 and -0 as the
        // same, so for -0.0f only the text comparison above sees the sign.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(back, c.value) << c.text;
    }
    EXPECT_EQ(DoubleToRoundTrip(0.1), "0.1");
    // Widening 0.1f to double keeps the float's rounding error, and the double formatter has to
    // show it: the shortest text for that double is much longer than "0.1".
    EXPECT_EQ(DoubleToRoundTrip(static_cast<double>(0.1f)), "0.10000000149011612");
}

// Display text is rounded to seven significant digits and need not parse back to the same float.
// 1234567 just fits, while 12345678 has eight digits before the point and becomes 1.234568E+07.
// Small values switch to an exponent at 0.00001, as in the round-trip form.
TEST(TextTest, FloatToDisplayTable) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {3.14159265f, "3.141593"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToDisplay(c.value), c.text) << c.text;
}

TEST(TextTest, ParseIntegersTable) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    // Surrounding blanks, leading zeros and one sign are accepted; inner blanks, a second sign, a
    // fraction or a hex prefix are not. The last three rows sit on the limits of 32 bits:
    // 2147483647 passes and 2147483648 fails instead of wrapping.
    const Case cases[] = {
        {"42", true, 42},
        {"-42", true, -42},
        {"+7", true, 7},
        {"  12 \t", true, 12},
        {"007", true, 7},
        {"-0", true, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"1.0", false, 0},
        {"12a", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"- 1", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
    };
    for (const auto& c : cases) {
        // A marker that none of the rows parses to: finding it again after a refused text shows
        // that the output was not written.
        std::int32_t value = -99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
    // The 64-bit parser takes the value the 32-bit one refuses, and its own limits are as exact:
    // the minimum parses, one above the maximum does not.
    std::int64_t big = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(TryParseInt64("2147483648", big));
    EXPECT_EQ(big, 2147483648LL);
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
}

TEST(TextTest, ParseFloatsTable) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // A value out of range is not an error: 1e39 becomes infinity and 1e-50 becomes 0, both with
    // success. A comma is refused both as decimal point and as group separator. "Infinity" is
    // accepted, also in lower case, but the short "inf" is not.
    const Case cases[] = {
        {"1.5", true, 1.5f},   {"-0.25", true, -0.25f}, {"+3", true, 3.0f},        {".5", true, 0.5f},
        {"5.", true, 5.0f},    {"1e3", true, 1000.0f},  {"1E+3", true, 1000.0f},   {"2.5e-3", true, 0.0025f},
        {" 7 ", true, 7.0f},   {"Infinity", true, inf}, {"-infinity", true, -inf}, {"1e39", true, inf},
        {"-1e39", true, -inf}, {"1e-50", true, 0.0f},   {"1,5", false, 0},         {"1,000", false, 0},
        {"inf", false, 0},     {"", false, 0},          {".", false, 0},           {"e5", false, 0},
        {"1e", false, 0},      {"0x1p3", false, 0},     {"+-2", false, 0},         {"1.5f", false, 0},
    };
    for (const auto& c : cases) {
        float value = -99;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        // Infinities compare equal to themselves and can sit in the table; NaN cannot, so it is
        // tested apart below.
        EXPECT_EQ(value, c.ok ? c.value : -99.0f) << '"' << c.text << '"';
    }
    float nan = 0;
    EXPECT_TRUE(TryParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    double d = 0;
    EXPECT_TRUE(TryParseDouble("0.1", d));
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(TryParseDouble("1e300", d));
    EXPECT_EQ(d, 1e300);
}

TEST(TextTest, BoolsTable) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"True", true, true},   {"False", true, false}, {"true", true, true},
        {"FALSE", true, false}, {" True ", true, true}, {"1", false, false},
        {"yes", false, false},  {"", false, false},     {"Truee", false, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a parser that reports success without
        // writing its output is caught.
        bool value = !c.value;
        EXPECT_EQ(TryParseBool(c.text, value), c.ok) << c.text;
        // After a refused text the output is left unchecked, unlike in the number tables.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    EXPECT_EQ(BoolToString(true), "True");
    EXPECT_EQ(BoolToString(false), "False");
}

}  // namespace

// Text with n separators gives n + 1 parts: ",a," has two and splits into three, the outer ones
// empty. Empty text therefore gives one empty part, not an empty list.
TEST(SplitOn, KeepsEmptyPartsBetweenAndAroundTheSeparators) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {{"", {""}}, {"a", {"a"}}, {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a,", {"", "a", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::SplitOn(c.text, ','), c.parts);
    }
}
