/*
 * Checks case mapping, character classes and UTF-8 conversion, for single code points and for
 * whole strings. The expectations are fixed tables that mostly pick the edges of Unicode blocks,
 * where a rule based on ranges is most likely to go wrong. Invalid input has two different
 * outcomes: case mapping keeps a bad byte as it is, while decoding and encoding put U+FFFD in its
 * place.
 */
#include "platform/runtime/Unicode.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(UnicodeTest, CaseMappingTable) {
    struct Case {
        char32_t lower;
        char32_t upper;
        const char* name;
    };
    // The distance between the cases varies by block, and so does the parity. U+0100 is a capital
    // with its small letter at U+0101, but U+0141 is a capital with its small letter at U+0142.
    // Cyrillic zhe moves by 0x20, from U+0436 to U+0416, while yo moves by 0x50, from U+0451 to
    // U+0401.
    const Case cases[] = {
        {U'a', U'A', "ASCII"},
        {U'é', U'É', "Latin-1"},
        {U'ÿ', U'Ÿ', "y with diaeresis leaves its block"},
        {U'ā', U'Ā', "Extended-A, even upper"},
        {U'ł', U'Ł', "Extended-A, odd upper"},
        {U'ž', U'Ž', "Extended-A, odd upper at the end"},
        {U'ǎ', U'Ǎ', "Extended-B"},
        {U'α', U'Α', "Greek"},
        {U'ω', U'Ω', "Greek, last letter"},
        {U'ά', U'Ά', "Greek with tonos"},
        {U'ώ', U'Ώ', "Greek omega with tonos"},
        {U'ж', U'Ж', "Cyrillic"},
        {U'я', U'Я', "Cyrillic, last basic letter"},
        {U'ё', U'Ё', "Cyrillic, 0450 block"},
        {U'ґ', U'Ґ', "Ukrainian ghe"},
        {U'ӂ', U'Ӂ', "Cyrillic odd-upper pairs"},
    };
    for (const auto& c : cases) {
        // Four checks per row: each direction maps, and a character already in the wanted case
        // stays as it is.
        EXPECT_EQ(ToUpperInvariant(c.lower), c.upper) << c.name;
        EXPECT_EQ(ToLowerInvariant(c.upper), c.lower) << c.name;
        EXPECT_EQ(ToUpperInvariant(c.upper), c.upper) << c.name << " (upper stays)";
        EXPECT_EQ(ToLowerInvariant(c.lower), c.lower) << c.name << " (lower stays)";
    }
    // One-way mappings.
    EXPECT_EQ(ToUpperInvariant(U'ς'), U'Σ');
    EXPECT_EQ(ToUpperInvariant(U'ı'), U'I');
    EXPECT_EQ(ToUpperInvariant(U'µ'), U'Μ');
    EXPECT_EQ(ToUpperInvariant(U'ß'), U'ß');  // no single-letter capital
    // The division sign U+00F7 and the multiplication sign U+00D7 lie 0x20 apart in the middle of
    // the Latin-1 letters, so a plain range rule would turn one into the other.
    EXPECT_EQ(ToUpperInvariant(U'÷'), U'÷');
    EXPECT_EQ(ToLowerInvariant(U'×'), U'×');
}

TEST(UnicodeTest, StringsMapAndKeepInvalidBytes) {
    EXPECT_EQ(ToUpperInvariant("Привет, world! ÄΩ"), "ПРИВЕТ, WORLD! ÄΩ");
    EXPECT_EQ(ToLowerInvariant("ΣΟΦΙΑ Straße"), "σοφια straße");
    // The byte FF is no valid UTF-8; it passes through unchanged and the letters on both sides are
    // still mapped.
    EXPECT_EQ(ToUpperInvariant("a\xFFz"), "A\xFFZ");
    EXPECT_EQ(ToUpperInvariant("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

TEST(UnicodeTest, LettersAndDigitsTable) {
    struct Case {
        char32_t c;
        bool letterOrDigit;
    };
    // Neighbours of letters are listed on purpose: the tonos by itself is no letter, though alpha
    // with tonos is, and the feminine ordinal sign counts as one.
    const Case cases[] = {
        {U'a', true},  {U'Z', true},  {U'7', true},  {U'_', false}, {U' ', false}, {U'-', false},
        {U'é', true},  {U'ß', true},  {U'×', false}, {U'÷', false}, {U'©', false}, {U'ª', true},
        {U'Ω', true},  {U'ά', true},  {U';', false}, {U'΄', false}, {U'·', false}, {U'ж', true},
        {U'Ё', true},  {U'҂', false}, {U'€', false}, {U'٣', false},  // digits of other scripts are out of scope
        {U'😀', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLetterOrDigit(c.c), c.letterOrDigit) << "U+" << std::hex << static_cast<unsigned>(c.c);
    EXPECT_TRUE(IsDigit(U'0'));
    EXPECT_FALSE(IsLetter(U'0'));
}

TEST(UnicodeTest, WordCharactersAndWhiteSpaceTable) {
    struct Case {
        char32_t c;
        bool word;
        bool space;
    };
    // Word characters are wider than letters and digits: underscore, the connector U+203F,
    // combining marks such as U+0301 and vowel signs belong too. The zero-width space U+200B is
    // neither word nor white space, despite its name.
    const Case cases[] = {
        {U'a', true, false},     {U'5', true, false},     {U'_', true, false},      {U'ж', true, false},
        {U'ω', true, false},     {U'ա', true, false},     {U'ש', true, false},      {U'ب', true, false},
        {U'क', true, false},     {U'ि', true, false},     {U'ก', true, false},      {U'ა', true, false},
        {U'한', true, false},    {U'ひ', true, false},    {U'カ', true, false},     {U'名', true, false},
        {0x0301, true, false},   {U'‿', true, false},     {U'-', false, false},     {U',', false, false},
        {U'!', false, false},    {U'·', false, false},    {U'؟', false, false},     {U'。', false, false},
        {U'😀', false, false},   {U' ', false, true},     {U'\t', false, true},     {0x00A0, false, true},
        {0x2003, false, true},   {0x3000, false, true},   {0x200B, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWordCharacter(c.c), c.word) << "U+" << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsWhiteSpace(c.c), c.space) << "U+" << std::hex << static_cast<unsigned>(c.c);
    }
}

TEST(UnicodeTest, Utf8RoundTrip) {
    // One character for each UTF-8 length, from one to four bytes: ten bytes decode to four code
    // points.
    const std::string text = "aЖ€😀";
    const std::u32string points = DecodeUtf8(text);
    EXPECT_EQ(points, (std::u32string{U'a', U'Ж', U'€', U'😀'}));
    EXPECT_EQ(EncodeUtf8(points), text);
    // Decoding replaces each invalid byte separately, so the two bytes of the over-long form give
    // two U+FFFD. A lone surrogate has no UTF-8 form and is encoded as U+FFFD as well.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800}), "\xEF\xBF\xBD");
}

}  // namespace
