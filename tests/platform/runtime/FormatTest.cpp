/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments with an
 * optional width and format, and the rendering of single values. Format handles whole strings,
 * while Render on a FormatArg applies one format to one value. Two tables pin the standard numeric
 * formats and the custom digit patterns, mostly at the edges of rounding, sign and grouping.
 */
#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/runtime/Errors.h"

namespace {

using platform::Format;
using platform::FormatArg;

TEST(FormatTest, CompositeItems) {
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
    // A positive width pads on the left and a negative one on the right. Text longer than the
    // width is kept whole, as with nine characters in a width of 3.
    EXPECT_EQ(Format("[{0,5}] [{0,-5}] [{1,3}]", 42, "long text"), "[   42] [42   ] [long text]");
    // Each two-byte sequence counts as one unit, so the pair takes 2 of the 4 places and gets two
    // spaces.
    EXPECT_EQ(Format("[{0,4}]", "\xD0\x96\xD0\xB8"), "[  \xD0\x96\xD0\xB8]");  // width counts UTF-16 units
    EXPECT_EQ(Format("{0} {1} {2}", true, false, 'x'), "True False x");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedItemsAreRefused) {
    // Alignments reach at most a million characters either way.
    const char* bad[] = {"{1}",   "{0",   "0}",           "{a}", "{-1}", "{0,x}", "{0:Q}",
                         "{}",    "{0:D}", "{0,1000000}", "{0,-1000000}", "{0,2147483647}", "{0,-2147483648}"};
    // The only argument is the double 1.5, so {1} points past the list, and {0:D} is refused
    // although D works for ints. The last two alignments are the limits of a 32-bit int, where
    // negating the lowest would overflow.
    for (const char* format : bad) {
        try {
            (void)Format(format, 1.5);
            ADD_FAILURE() << format;
        } catch (const platform::FormatError& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << format;
        }
    }
}

TEST(FormatTest, DefaultForms) {
    // An empty format asks for the default form. The argument's own type matters: 0.1f widened to
    // a double would no longer print as 0.1.
    EXPECT_EQ(FormatArg(0.1f).Render(""), "0.1");
    EXPECT_EQ(FormatArg(3.14159265f).Render(""), "3.141593");  // a float shows 7 digits
    EXPECT_EQ(FormatArg(0.1).Render(""), "0.1");
    EXPECT_EQ(FormatArg(1.0 / 3.0).Render(""), "0.3333333333333333");
    // The lowest value has no positive counterpart in 64 bits, so it cannot be printed by negating
    // it first.
    EXPECT_EQ(FormatArg(std::numeric_limits<std::int64_t>::min()).Render(""), "-9223372036854775808");
    EXPECT_EQ(FormatArg(std::numeric_limits<std::uint64_t>::max()).Render(""), "18446744073709551615");
}

TEST(FormatTest, StandardNumericFormatsTable) {
    struct Case {
        FormatArg value;
        const char* format;
        const char* text;
    };
    // D pads the digits without counting the sign, so -7 with D3 gives -007. P multiplies by 100
    // before rounding: 0.12345 becomes 12.345 and then 12.35. G4 turns to an exponent for
    // 12345.6789, which has five digits before the point.
    const Case cases[] = {
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {12345, "D2", "12345"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},  // an int shows its own 32 bits
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {2.25, "F1", "2.3"},  // halves round away from zero
        {-2.25, "F1", "-2.3"},
        {2.5, "F0", "3"},
        {0.125f, "F2", "0.13"},
        {1.005, "F2", "1.00"},   // stored just below the half
        {-0.001, "F2", "0.00"},  // no sign on a zero result
        {3, "F", "3.00"},
        {1234567.891, "N", "1,234,567.89"},
        {-1234.5, "N0", "-1,235"},
        {999.999, "N2", "1,000.00"},
        {0.5f, "P0", "50 %"},
        {0.12345, "P", "12.35 %"},
        {12345.6789, "E", "1.234568E+004"},
        {0.00012, "e2", "1.20e-004"},
        {12345.6789, "G4", "1.235E+04"},
        {0.1f, "R", "0.1"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Render(c.format), c.text) << c.format;
}

TEST(FormatTest, CustomPatternsTable) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // A 0 always shows a digit and a # only where one is needed, so 0.5 as #.## loses its leading
    // zero. Semicolons separate the positive, negative and zero sections, and the negative section
    // gets no automatic minus: -3.5 prints as (3.5). An unquoted percent sign multiplies by 100,
    // which turns 0.256 into 26%.
    const Case cases[] = {
        {1.5, "0.00", "1.50"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {7, "000", "007"},
        {1234567, "#,##0", "1,234,567"},
        {12, "#,##0.0", "12.0"},
        {0.256, "0%", "26%"},
        {0.256, "0.0 '%'", "0.3 %"},  // a quoted percent sign is literal
        {5551234, "###-####", "555-1234"},
        {42, "'#'0", "#42"},
        {42, "\\#0", "#42"},
        {-3.5, "0.0", "-3.5"},
        {-3.5, "0.0;(0.0)", "(3.5)"},
        {0, "0.0;(0.0);zero", "zero"},
        {0.001, "0.0;(0.0);zero", "zero"},  // zero after rounding
        {123456, "0", "123456"},            // more digits than placeholders
        {2.5, "0", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatArg(c.value).Render(c.format), c.text) << c.format << " " << c.value;
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
}

TEST(FormatTest, TextAndBoolIgnoreTheFormat) {
    // Text and bools accept a numeric format without an error and print unchanged, unlike a double
    // given D.
    EXPECT_EQ(Format("{0:D5}|{1:F2}", "abc", true), "abc|True");
}

struct Coins {
    int amount;
    // Nothing else ties Coins to the formatter; this const method is enough to make it usable as
    // an argument.
    std::string ToString() const { return std::to_string(amount) + " coins"; }
};

TEST(FormatTest, ValuesWithToString) {
    EXPECT_EQ(Format("You have {0}.", Coins{12}), "You have 12 coins.");
}

}  // namespace
