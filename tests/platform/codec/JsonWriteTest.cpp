/*
 * Writes the records from CodecTestRecords.h and compares the whole text, so member order, number
 * forms and spacing are all pinned. Where the form could lose something, as with floats, wrapped
 * arrays and custom codecs, the text is also read back with ReadInto and compared with the start
 * value. Framework style is what Write uses when none is given; Engine style differs here in
 * writing enums as numbers and in wrapping top-level arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CodecTestRecords.h"
#include "platform/codec/Json.h"

using namespace codec_test;
using platform::JsonStyle;
using platform::Json::ReadInto;
using platform::Json::Write;

namespace {

TEST(JsonWriteTest, FloatPointOneIsWrittenAsItsFloatTextAndReadsBackEqual) {
    // 0.1f is not exactly 0.1. Widened to a double it would print as 0.10000000149011612, so the
    // writer must choose the digits while the value is still a float.
    const FloatBox box{0.1f};
    const std::string text = Write(box);
    EXPECT_EQ(text, R"({"value":0.1})");
    FloatBox back{};
    ReadInto(text, back);
    EXPECT_EQ(back.value, 0.1f);
}

TEST(JsonWriteTest, FloatsAreWrittenAsTheirShortestFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is the shortest that reads back as the same float, so the smallest subnormal, about
    // 1.4e-45, needs only 1e-45. Whole values keep a .0 and so stay floats when parsed. NaN and
    // the infinities have no JSON number form and are written as strings.
    const Case cases[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-2.5f, "-2.5"},
        {100.0f, "100.0"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {3.14159f, "3.14159"},
        {16777216.0f, "16777216.0"},
        {1e10f, "1e+10"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const Case& c : cases) {
        const std::string text = Write(FloatBox{c.value});
        EXPECT_EQ(text, std::string(R"({"value":)") + c.text + "}") << c.text;
        FloatBox back{};
        ReadInto(text, back);
        // NaN is not equal to itself, so it needs its own check.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back.value));
        } else {
            EXPECT_EQ(back.value, c.value) << c.text;
            // 0.0 and -0.0 compare equal, so only the sign bit shows whether the minus survived.
            EXPECT_EQ(std::signbit(back.value), std::signbit(c.value)) << c.text;
        }
    }
}

TEST(JsonWriteTest, DoublesAreWrittenAsTheirShortestDoubleText) {
    struct Case {
        double value;
        const char* text;
    };
    // The third value is the float 0.1f widened to a double. It needs 17 digits, while the double
    // 0.1 on the first line needs one.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0, "1.0"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {1e100, "1e+100"},
        {123456789.125, "123456789.125"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(DoubleBox{c.value}), std::string(R"({"value":)") + c.text + "}");
    }
}

TEST(JsonWriteTest, MembersFollowFieldOrderAndDefaultsAndNullsAreWritten) {
    EXPECT_EQ(Write(Everything{}),
              R"({"ratio":0.1,"precise":0.1,"big":0,"small":0,"rarity":0,"maybe":null,"maybeInner":null,)"
              R"("counts":{},"byLevel":{},"inners":[],"blob":"","flags":[],"inner":{"level":1,"tags":[]}})");
}

TEST(JsonWriteTest, ValuesOfEveryKindTakeTheirForms) {
    Everything e;
    // This is -(2^53 + 1), which no double can hold. A writer that passed integers through a
    // double would print a last digit of 2.
    e.big = -9007199254740993;
    e.small = 255;
    e.rarity = Rarity::Epic;
    e.maybe = 3;
    e.maybeInner = Inner{2, {"a"}};
    e.counts = {{"zombie", 3}, {"crow", 1}};
    e.byLevel = {{10, "ten"}, {-2, "minus two"}};
    // The three bytes of "foo" fill one Base-64 group and give Zm9v with no padding.
    e.blob = {std::byte{'f'}, std::byte{'o'}, std::byte{'o'}};
    e.flags = {true, false};
    EXPECT_EQ(Write(e), R"({"ratio":0.1,"precise":0.1,"big":-9007199254740993,"small":255,"rarity":5,"maybe":3,)"
                        R"("maybeInner":{"level":2,"tags":["a"]},"counts":{"crow":1,"zombie":3},)"
                        R"("byLevel":{"-2":"minus two","10":"ten"},"inners":[],"blob":"Zm9v","flags":[true,false],)"
                        R"("inner":{"level":1,"tags":[]}})");
}

TEST(JsonWriteTest, EnumFieldsListedByTheRecordAreWrittenByName) {
    // Both fields have the same enum type. Only shown is listed by the record, so rarity stays a
    // number.
    EXPECT_EQ(Write(Loot{}), R"({"rarity":0,"shown":"Rare"})");
    // A base record's listing carries over to derived records.
    EXPECT_EQ(Write(BossLoot{}), R"({"rarity":0,"shown":"Rare","bonus":"Epic"})");
    // A value without a name falls back to its number.
    EXPECT_EQ(Write(Loot{Rarity::Common, static_cast<Rarity>(9)}), R"({"rarity":0,"shown":9})");
    // Engine-serialised data keeps numbers.
    EXPECT_EQ(Write(Loot{}, JsonStyle::Engine), R"({"rarity":0,"shown":2})");
}

TEST(JsonWriteTest, IndentedOutputUsesTwoSpaces) {
    const Inner inner{3, {"x", "y"}};
    EXPECT_EQ(Write(inner, JsonStyle::Framework, true),
              "{\n  \"level\": 3,\n  \"tags\": [\n    \"x\",\n    \"y\"\n  ]\n}");
    // An empty array stays on one line as [] even in indented output.
    EXPECT_EQ(Write(Inner{}, JsonStyle::Framework, true), "{\n  \"level\": 1,\n  \"tags\": []\n}");
}

TEST(JsonWriteTest, StringsAreEscaped) {
    const BalanceRow row{"a\"b\\c\n\t\x01\xC3\xA9", 0, 0.f, false};
    EXPECT_EQ(Write(row), R"({"id":"a\"b\\c\n\t\u0001)"
                          "\xC3\xA9"
                          R"(","damage":0,"range":0.0,"stackable":false})");
}

TEST(JsonWriteTest, BrokenUtf8IsWrittenAsReplacementCharactersSoTheTextStillParses) {
    // The literal is split because a hex escape takes as many hex digits as follow: the "e" would
    // otherwise become part of \xFF.
    const BalanceRow row{
        "ax\xFF"
        "e",
        0, 0.f, false};
    const std::string text = Write(row);
    EXPECT_EQ(text,
              "{\"id\":\"ax\xEF\xBF\xBD"
              "e\",\"damage\":0,\"range\":0.0,\"stackable\":false}");
    BalanceRow back;
    ReadInto(text, back);
    // The original byte is gone for good. What comes back is the replacement character, so this
    // round trip keeps the text readable but not the bytes.
    EXPECT_EQ(back.id,
              "ax\xEF\xBF\xBD"
              "e");
}

TEST(JsonWriteTest, DerivedRecordsWriteBaseFieldsFirst) {
    Door door;
    door.enabled = false;
    door.opensWith = "key";
    // enabled and speed come from the base record and opensWith from Door itself. speed was not
    // touched, so its default is written.
    EXPECT_EQ(Write(door), R"({"enabled":false,"speed":1.0,"opensWith":"key"})");
}

TEST(JsonWriteTest, PrivateFieldsAreWrittenThroughTheFriendDeclaration) {
    EXPECT_EQ(Write(Lock{}), R"({"code_":1234,"owner_":"warden"})");
}

TEST(JsonWriteTest, EngineStyleWrapsTopLevelArrays) {
    const std::vector<BalanceRow> rows{{"a", 1, 0.5f, true}};
    // A bare array is put inside an object under Records in Engine style, while Framework style
    // leaves it as it is.
    EXPECT_EQ(Write(rows, JsonStyle::Engine), R"({"Records":[{"id":"a","damage":1,"range":0.5,"stackable":true}]})");
    EXPECT_EQ(Write(rows, JsonStyle::Framework), R"([{"id":"a","damage":1,"range":0.5,"stackable":true}])");
    std::vector<BalanceRow> back;
    // The same style goes to both calls, so the reader expects the wrapper that the writer added.
    ReadInto(Write(rows, JsonStyle::Engine), back, JsonStyle::Engine);
    EXPECT_EQ(back, rows);
}

TEST(JsonWriteTest, CustomCodecsWriteAndReadFieldsTheCodecDoesNotKnow) {
    Pickup pickup;
    pickup.item.value = 7;
    pickup.extras = {{1}, {2}};
    const std::string text = Write(pickup);
    // The codec for the item type is used for the single field and again for each element of the
    // vector, without the vector needing a codec of its own.
    EXPECT_EQ(text, R"({"item":"item:7","extras":["item:1","item:2"]})");
    Pickup back;
    ReadInto(text, back);
    EXPECT_EQ(back.item.value, 7);
    EXPECT_EQ(back.extras, pickup.extras);
}

}  // namespace
