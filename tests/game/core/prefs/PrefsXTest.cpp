/*
 * Covers the typed layer that keeps longs, bools, arrays, vectors, rotations and colours in the
 * integer and string tables of the plain store. Values go in through one layer and are often read
 * back through the other, so the tests fix the stored layout as well as the round trip. Arrays are
 * held as base64 text that begins with a type byte, which the readers compare with the type asked
 * for. Absent keys give the caller's default, while stored data that does not fit gives an empty
 * array and one logged error.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/codec/Base64.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::PrefsStore;
using game::PrefsX;

// Takes plain ints so that expected layouts can be written as number lists; the values used lie
// between 0 and 255, which a byte holds without loss.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (int v : values) out.push_back(static_cast<std::byte>(v));
    return out;
}
std::string B64(std::initializer_list<int> values) { return platform::Base64::Encode(Bytes(values)); }
// Goes around the typed getters and decodes the raw string entry, so a layout mistake shared by
// writer and reader still shows up.
std::vector<std::byte> StoredBytes(std::string_view key) { return platform::Base64::Decode(PrefsStore::GetString(key)); }

class PrefsXTest : public PrefsWorld {};

TEST_F(PrefsXTest, LongIsKeptAsTwoBitPatterns) {
    struct Case {
        std::int64_t value;
        std::int32_t low;
        std::int32_t high;
    };
    // The halves are signed 32-bit ints holding raw bits. For 0xFFFFFFFF the low half is stored as
    // -1 and the high half as 0; joining them must treat the low half as unsigned, or its sign
    // would spread into the high half and give -1.
    const Case cases[] = {
        {-2, -2, -1},
        {0, 0, 0},
        {0x1'0000'0000LL, 0, 1},
        {0x7FFF'FFFF'FFFF'FFFFLL, -1, 0x7FFF'FFFF},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<std::int32_t>::min()},
        {0xFFFF'FFFFLL, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PrefsX::SetLong("t", c.value);
        EXPECT_EQ(PrefsStore::GetInt("t_lowBits"), c.low);
        EXPECT_EQ(PrefsStore::GetInt("t_highBits"), c.high);
        EXPECT_EQ(PrefsX::GetLong("t"), c.value);
    }
    // Each missing half takes the default's half.
    PrefsStore::Clear();
    PrefsStore::SetInt("u_lowBits", 5);
    // The stored low half supplies 5 and replaces the 9 of the default, while the missing high
    // half comes from the default's 7, which gives 0x700000005.
    EXPECT_EQ(PrefsX::GetLong("u", 0x7'0000'0009LL), 0x7'0000'0005LL);
}

TEST_F(PrefsXTest, BoolsAreOneAndZero) {
    struct Case {
        int stored;
        bool expected;
    };
    // Exactly 1 reads as true. Other nonzero values such as 2 and -1 read as false, unlike the
    // usual C++ conversion.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        PrefsStore::SetInt("b", c.stored);
        EXPECT_EQ(PrefsX::GetBool("b"), c.expected) << c.stored;
    }
    EXPECT_TRUE(PrefsX::SetBool("flag", true));
    EXPECT_EQ(PrefsStore::GetInt("flag"), 1);
    EXPECT_TRUE(PrefsX::GetBool("absent", true));
    EXPECT_FALSE(PrefsX::GetBool("absent"));
}

TEST_F(PrefsXTest, StoredArrayLayouts) {
    // A 10-element bool array: type, count, two bytes of bits = 7 bytes.
    ASSERT_TRUE(PrefsX::SetBoolArray("bools", {true, false, true, true, false, false, false, false, false, true}));
    // The count 10 takes four little-endian bytes, then the bits are packed lowest first: elements
    // 0, 2 and 3 set 0b1101 in the first byte, and element 9 sets bit 1 of the second.
    EXPECT_EQ(StoredBytes("bools"), Bytes({2, 10, 0, 0, 0, 0b0000'1101, 0b0000'0010}));

    ASSERT_TRUE(PrefsX::SetStringArray("names", {"ab", ""}));
    // The base64 header holds the type byte and one length byte per string; the joined text
    // follows the bar unencoded. An empty string leaves just its 0 in the header.
    EXPECT_EQ(PrefsStore::GetString("names"), B64({3, 2, 0}) + "|ab");

    ASSERT_TRUE(PrefsX::SetIntArray("ints", {1, -1}));
    // No count is stored here: after the type byte come four little-endian bytes per value, so the
    // reader gets the count from the length.
    EXPECT_EQ(StoredBytes("ints"), Bytes({1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    ASSERT_TRUE(PrefsX::SetVector2("v", {1.0f, -2.0f}));
    // A single vector is stored as a float array, type 0, with its components in little-endian
    // IEEE form: 1.0 is 0x3F800000 and -2.0 is 0xC0000000.
    EXPECT_EQ(StoredBytes("v"), Bytes({0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
}

TEST_F(PrefsXTest, ArraysRoundTrip) {
    // Nine elements spill one bit into a second byte, so the partly filled last byte is covered
    // too.
    const std::vector<bool> bools = {true, false, false, true, true, true, false, true, true};
    ASSERT_TRUE(PrefsX::SetBoolArray("b", bools));
    EXPECT_EQ(PrefsX::GetBoolArray("b"), bools);

    // The last element contains bars itself, so the reader must split at the first one; base64 has
    // no bar in its alphabet. The 255-character string is the longest one accepted.
    const std::vector<std::string> texts = {"", "snow \xE2\x98\x83", std::string(255, 'x'), "|pipe|"};
    ASSERT_TRUE(PrefsX::SetStringArray("s", texts));
    EXPECT_EQ(PrefsX::GetStringArray("s"), texts);

    const std::vector<float> floats = {0.5f, -0.0f, 1e-30f};
    ASSERT_TRUE(PrefsX::SetFloatArray("f", floats));
    EXPECT_EQ(PrefsX::GetFloatArray("f"), floats);

    const std::vector<platform::Quaternion> rotations = {{0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f}};
    ASSERT_TRUE(PrefsX::SetQuaternionArray("q", rotations));
    const auto readRotations = PrefsX::GetQuaternionArray("q");
    ASSERT_EQ(readRotations.size(), 2u);
    EXPECT_EQ(readRotations[1].x, 0.5f);
    EXPECT_EQ(readRotations[1].w, 0.5f);

    ASSERT_TRUE(PrefsX::SetColor("c", {0.1f, 0.2f, 0.3f, 0.4f}));
    const platform::Color colour = PrefsX::GetColor("c");
    EXPECT_EQ(colour.b, 0.3f);
    EXPECT_EQ(colour.a, 0.4f);

    ASSERT_TRUE(PrefsX::SetIntArray("empty", {}));
    EXPECT_TRUE(PrefsX::GetIntArray("empty").empty());
}

TEST_F(PrefsXTest, VectorsFromFloatArraysOfOtherLengths) {
    PrefsX::SetFloatArray("three", {1, 2, 3});
    // Surplus floats are ignored: {1, 2, 3} gives (1, 2).
    const platform::Vector2 two = PrefsX::GetVector2("three");
    EXPECT_EQ(two.x, 1.0f);
    EXPECT_EQ(two.y, 2.0f);
    // One float is too few for the types read below. They come back as zero, except the
    // quaternion, which becomes the identity with w = 1.
    PrefsX::SetFloatArray("one", {7});
    const platform::Vector3 zero = PrefsX::GetVector3("one");
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    EXPECT_EQ(PrefsX::GetQuaternion("one").w, 1.0f);
    EXPECT_EQ(PrefsX::GetColor("one").a, 0.0f);
    EXPECT_EQ(PrefsX::GetVector2("absent", {4, 5}).y, 5.0f);
}

TEST_F(PrefsXTest, DefaultsOnlyForAbsentKeys) {
    // The default is a value and a count: 7 repeated 3 times. A stored array is returned at its
    // own length and is not padded to that count.
    EXPECT_EQ(PrefsX::GetIntArray("absent", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
    EXPECT_EQ(PrefsX::GetStringArray("absent", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_TRUE(PrefsX::GetBoolArray("absent").empty());
    PrefsX::SetIntArray("present", {1});
    EXPECT_EQ(PrefsX::GetIntArray("present", 7, 3), (std::vector<std::int32_t>{1}));
}

// Stored data that does not fit what is asked for is logged and read as empty.
struct BadArrayCase {
    const char* name;
    std::string stored;
    // Chooses the getter the loop below calls, since the same stored text can be valid for one
    // type and wrong for another.
    enum Reader { Floats, Ints, Bools, Strings } reader;
    const char* logged;
};

TEST_F(PrefsXTest, BadStoredArraysReadAsEmpty) {
    // Some rows turn on a length. {1, 1, 0, 0} leaves three bytes after the type, not a whole int.
    // The large bool count is 0x7FFFFFFF with a single byte of bits behind it. A bar at index 2
    // comes before one full base64 group of four characters. The header {3, 5} promises five
    // characters where three follow.
    const BadArrayCase cases[] = {
        {"ints read as floats", B64({1, 1, 0, 0, 0}), BadArrayCase::Floats, "k is not a Float array"},
        {"floats read as ints", B64({0, 0, 0, 0, 0}), BadArrayCase::Ints, "k is not a Int32 array"},
        {"length not whole values", B64({1, 1, 0, 0}), BadArrayCase::Ints, "Corrupt preference file for k"},
        {"nothing decoded", "", BadArrayCase::Floats, "Corrupt preference file for k"},
        {"not base64", "@@@", BadArrayCase::Ints, "Corrupt preference file for k"},
        {"bool header cut short", B64({2, 1, 0}), BadArrayCase::Bools, "Corrupt preference file for k"},
        {"bool count beyond its bits", B64({2, 0xFF, 0xFF, 0xFF, 0x7F, 1}), BadArrayCase::Bools,
         "Corrupt preference file for k"},
        {"ints read as bools", B64({1, 1, 0, 0, 0}), BadArrayCase::Bools, "k is not a boolean array"},
        {"no bar", B64({3, 1}), BadArrayCase::Strings, "Corrupt preference file for k"},
        {"bar too early", "AQ|x", BadArrayCase::Strings, "Corrupt preference file for k"},
        {"text shorter than lengths", B64({3, 5}) + "|abc", BadArrayCase::Strings, "Corrupt preference file for k"},
        {"ints read as strings", B64({1, 1, 0, 0, 0}) + "|", BadArrayCase::Strings, "k is not a string array"},
    };
    for (const BadArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        PrefsStore::SetString("k", c.stored);
        // A starting value that no case expects, so the zero below has to come from a getter.
        std::size_t size = 99;
        switch (c.reader) {
            case BadArrayCase::Floats: size = PrefsX::GetFloatArray("k").size(); break;
            case BadArrayCase::Ints: size = PrefsX::GetIntArray("k").size(); break;
            case BadArrayCase::Bools: size = PrefsX::GetBoolArray("k").size(); break;
            case BadArrayCase::Strings: size = PrefsX::GetStringArray("k").size(); break;
        }
        EXPECT_EQ(size, 0u);
        // Exactly one error per bad read; the log was cleared at the start of the case, so earlier
        // rows do not count.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].message, c.logged);
    }
    log.Clear();
}

TEST_F(PrefsXTest, StringArrayRefusesOverlongElements) {
    ExpectError("Strings cannot be longer than 255 characters when setting s");
    // A length must fit one header byte, so 256 is one too many. The whole array is refused,
    // including the valid "ok", and no key is written.
    EXPECT_FALSE(PrefsX::SetStringArray("s", {"ok", std::string(256, 'x')}));
    EXPECT_FALSE(PrefsStore::HasKey("s"));
    // Length counts UTF-16 units: 128 two-byte letters are 128 units.
    std::string wide;
    // Each letter is two bytes in UTF-8, 256 bytes in total. Counting bytes would refuse this
    // string, although its length of 128 fits.
    for (int i = 0; i < 128; ++i) wide += "\xC3\xA9";
    EXPECT_TRUE(PrefsX::SetStringArray("s", {wide}));
    EXPECT_EQ(PrefsX::GetStringArray("s"), std::vector<std::string>{wide});
}

TEST_F(PrefsXTest, Renames) {
    PrefsStore::SetString("old", "v");
    // The same name in a second table, to show that renaming the string also removes this integer.
    PrefsStore::SetInt("old", 3);
    EXPECT_TRUE(PrefsX::RenameString("old", "new"));
    EXPECT_EQ(PrefsStore::GetString("new"), "v");
    // The old name leaves every table.
    EXPECT_FALSE(PrefsStore::HasKey("old"));

    PrefsStore::SetInt("i", 4);
    EXPECT_TRUE(PrefsX::RenameInt("i", "j"));
    EXPECT_EQ(PrefsStore::GetInt("j"), 4);
    PrefsStore::SetInt("max", std::numeric_limits<std::int32_t>::max());
    // An entry holding the largest 32-bit value is refused, so a false result does not prove that
    // the key is missing.
    EXPECT_FALSE(PrefsX::RenameInt("max", "other"));

    PrefsStore::SetFloat("f", 1.5f);
    EXPECT_TRUE(PrefsX::RenameFloat("f", "g"));
    EXPECT_EQ(PrefsStore::GetFloat("g"), 1.5f);
    EXPECT_FALSE(PrefsX::RenameFloat("missing", "g"));
    EXPECT_FALSE(PrefsX::RenameString("", "g"));
    EXPECT_FALSE(PrefsX::RenameString("g", ""));

    // Renaming a key to itself keeps it.
    EXPECT_TRUE(PrefsX::RenameFloat("g", "g"));
    // Writing the new name and then deleting the old one would lose the value here, because both
    // are the same key.
    EXPECT_EQ(PrefsStore::GetFloat("g"), 1.5f);
}

TEST_F(PrefsXTest, ShowArrayTypeNamesTheStoredType) {
    PrefsX::SetVector3Array("v", {{1, 2, 3}});
    PrefsX::ShowArrayType("v");
    PrefsX::SetStringArray("s", {"a"});
    PrefsX::ShowArrayType("s");
    PrefsX::ShowArrayType("absent");
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) lines.push_back(entry.message);
    // Three calls give two lines: the absent key logs nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"v is a Vector3 array", "s is a String array"}));
}

} // namespace
} // namespace gametest
