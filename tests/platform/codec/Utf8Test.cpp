#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/codec/Utf8.h"

namespace Utf8 = platform::Utf8;

namespace {

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

// "Zé" with a Cyrillic "Ж" and a zombie emoji (U+1F9DF), in UTF-8.
const std::string kText = "Z\xC3\xA9\xD0\x96\xF0\x9F\xA7\x9F";

TEST(Utf8Test, DecodeReadsEachByteOrderMark) {
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
    };
    const Case cases[] = {
        {"plain UTF-8", Bytes({'Z', 0xC3, 0xA9, 0xD0, 0x96, 0xF0, 0x9F, 0xA7, 0x9F})},
        {"UTF-8 with BOM", Bytes({0xEF, 0xBB, 0xBF, 'Z', 0xC3, 0xA9, 0xD0, 0x96, 0xF0, 0x9F, 0xA7, 0x9F})},
        {"UTF-16 LE", Bytes({0xFF, 0xFE, 'Z', 0, 0xE9, 0, 0x16, 0x04, 0x3E, 0xD8, 0xDF, 0xDD})},
        {"UTF-16 BE", Bytes({0xFE, 0xFF, 0, 'Z', 0, 0xE9, 0x04, 0x16, 0xD8, 0x3E, 0xDD, 0xDF})},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), kText) << c.name;
    EXPECT_EQ(Utf8::Decode(Bytes({0xEF, 0xBB, 0xBF})), "");
    EXPECT_EQ(Utf8::Decode({}), "");
}

TEST(Utf8Test, InvalidSequencesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        std::string text;
    };
    const Case cases[] = {
        {"stray continuation", Bytes({'a', 0x80, 'b'}), "a" + replacement + "b"},
        {"cut sequence", Bytes({'a', 0xE2, 0x82, 'b'}), "a" + replacement + "b"},
        {"cut at end", Bytes({'a', 0xF0, 0x9F}), "a" + replacement},
        {"overlong", Bytes({0xC0, 0xAF}), replacement},
        {"encoded surrogate", Bytes({0xED, 0xA0, 0x80}), replacement},
        {"lone UTF-16 high surrogate", Bytes({0xFF, 0xFE, 0x3E, 0xD8, 'a', 0}), replacement + "a"},
        {"lone UTF-16 low surrogate", Bytes({0xFF, 0xFE, 0xDF, 0xDD}), replacement},
        {"odd UTF-16 byte", Bytes({0xFE, 0xFF, 0, 'a', 0}), "a" + replacement},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.text) << c.name;
}

TEST(Utf8Test, IsValidAndSanitizeAgreeWithDecode) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {kText, true},
        {"a\x80", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE2\x82", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(Utf8::IsValid(text), valid) << text;
        const std::string sanitized = Utf8::Sanitize(text);
        EXPECT_TRUE(Utf8::IsValid(sanitized)) << text;
        if (valid) {
            EXPECT_EQ(sanitized, text);
        }
    }
}

TEST(Utf8Test, EncodeWritesTheBytesWithoutAByteOrderMark) {
    const auto bytes = Utf8::Encode(kText);
    EXPECT_EQ(bytes, Bytes({'Z', 0xC3, 0xA9, 0xD0, 0x96, 0xF0, 0x9F, 0xA7, 0x9F}));
    EXPECT_EQ(Utf8::Decode(bytes), kText);
}

}  // namespace
