/*
 * Checks colours in their float and byte forms and the conversions between them, HTML strings and
 * HSV. Parsing is driven by two tables, one of accepted strings and one of rejected ones, and the
 * other tests compare single results. Where bytes are expected, the rounding and clamping rules
 * decide the exact digits.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/math/ColorUtility.h"
#include "platform/runtime/Errors.h"

namespace platform {
namespace {

struct ParseCase {
    std::string text;
    Color32 expected;
};

class ColorParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParseTest, ParsesHexAndNames) {
    const ParseCase& c = GetParam();
    Color color = Color::Clear();
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    // Compared as bytes, since the table holds byte values and the parser fills a float colour.
    EXPECT_EQ(static_cast<Color32>(color), c.expected) << c.text << " gave " << color;
}

// Short forms double each digit, so F80 reads as FF8800 and 8 becomes 0x88 = 136. Without alpha
// digits the colour is opaque, and names match whatever their case.
INSTANTIATE_TEST_SUITE_P(Table, ColorParseTest,
                         ::testing::Values(ParseCase{"#FF8000", {255, 128, 0, 255}},
                                           ParseCase{"#ff800080", {255, 128, 0, 128}},
                                           ParseCase{"#00000000", {0, 0, 0, 0}},
                                           ParseCase{"#F80", {255, 136, 0, 255}},
                                           ParseCase{"#F808", {255, 136, 0, 136}},
                                           ParseCase{"red", {255, 0, 0, 255}},
                                           ParseCase{"Orange", {255, 165, 0, 255}},
                                           ParseCase{"grey", {128, 128, 128, 255}}));

class ColorParseRejectsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ColorParseRejectsTest, LeavesTheColourUnchanged) {
    Color color = Color::Magenta();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(GetParam(), color)) << GetParam();
    // The output argument must keep its old value on failure, so a caller can preset a default.
    EXPECT_EQ(color, Color::Magenta());
}

// Covers a missing #, digit counts of 0, 5, 7 and 10, a letter that is not hex, an unknown name
// and a space among the digits.
INSTANTIATE_TEST_SUITE_P(Table, ColorParseRejectsTest,
                         ::testing::Values("", "#", "FF8000", "#FF80F", "#FF80001", "#GG8000", "#FF8000FF00",
                                           "notacolour", "#FF 000"));

TEST(ColorTest, HtmlStringsAreUppercaseRrggbbaa) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0)), "FF8000");
    // Out-of-range channels are clamped before formatting: 2 gives FF and -1 gives 00. The alpha
    // of 0.2 is 51, or 33 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0, 0.2f)), "FF000033");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)),
                                                 parsed));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "336699CC");
}

TEST(ColorTest, ToBytesClampsAndRoundsHalfToEven) {
    // 0.5 * 255 = 127.5, which rounds to the even 128; 1.5/255 * 255 = 1.5 rounds to 2.
    Color32 c = Color(0.5f, 1.5f, -0.2f, 1.5f / 255.0f);
    EXPECT_EQ(c, Color32(128, 255, 0, 2));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
}

TEST(ColorTest, LerpClampsAndEqualityIsApproximate) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Lerp limits its factor to 1, so 3 yields the end colour; LerpUnclamped below goes past it,
    // from 0.1 to 0.2.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.1f, 0.1f, 0.1f, 0.1f), 2.0f), Color(0.2f, 0.2f, 0.2f, 0.2f));
    // Color equality allows tiny float differences: 1e-6 in one channel is equal, while 0.01 in
    // alpha on the next line is not.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.500001f, 0.5f, 0.5f, 1));
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, 0.99f));
    // Byte interpolation drops the fraction: 127.5 becomes 127 here, whereas converting 0.5 to a
    // byte gives 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
}

TEST(ColorTest, HsvRoundTrip) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(1, 0.5f, 0, 1), h, s, v);
    // Hue is a fraction of the full circle, not degrees, so 30 degrees is 30/360.
    EXPECT_NEAR(h, 30.0f / 360.0f, 1e-5f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(1, 0.5f, 0, 1));
    // With zero saturation the hue has no effect and the value alone gives a grey.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
}

TEST(ColorTest, ToStringAndIndexing) {
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
    EXPECT_EQ(Color::Red()[0], 1.0f);
    // Valid indices are 0 to 3, and 4 throws instead of reading past alpha.
    EXPECT_THROW((void)Color()[4], ArgumentError);
}

} // namespace
} // namespace platform
