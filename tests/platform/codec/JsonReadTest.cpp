/*
 * Feeds JSON texts to ReadInto and checks the record that comes out, or the exact message of the
 * error. The records come from CodecTestRecords.h and are compared field by field or as a whole.
 * Most tests fill the target with values first, so that a field the reader skipped can be told
 * from one it wrote. Error tests go through ReadError, which turns a thrown FormatError into its
 * message. Two further ways in are covered near the end: a JsonReadReport, which collects problems
 * instead of throwing, and an already parsed tree.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "CodecTestRecords.h"
#include "platform/codec/Json.h"

using namespace codec_test;
using platform::FormatError;
using platform::JsonFieldError;
using platform::JsonReadIssue;
using platform::JsonReadReport;
using platform::JsonStyle;
using platform::Json::ReadInto;
using platform::Json::Write;

namespace {

// The message of the FormatError that reading text into a T throws ("" when none is thrown).
template <class T>
std::string ReadError(std::string_view text, JsonStyle style = JsonStyle::Framework) {
    // Value-initialised, so a T that is a plain number or has no constructor starts from zero
    // rather than from garbage.
    T value{};
    try {
        // Only FormatError is turned into text. Another exception type leaves the helper and fails
        // the calling test, so a message check also proves the type.
        ReadInto(text, value, style);
    } catch (const FormatError& error) {
        return error.what();
    }
    // An empty result means the read succeeded, so a comparison with an expected message fails
    // instead of passing by accident.
    return "";
}

TEST(JsonReadTest, MemberNamesMatchIgnoringCaseAfterAnExactMiss) {
    BalanceRow row;
    // None of the four keys has the spelling of its field, so each value arrives through the
    // fallback that ignores case.
    ReadInto(R"({"ID":"axe","DAMAGE":12,"Range":1.5,"stackABLE":true})", row);
    EXPECT_EQ(row, (BalanceRow{"axe", 12, 1.5f, true}));
}

TEST(JsonReadTest, AnExactMatchWinsOverACaseInsensitiveOne) {
    // Whichever comes first in the file, each field takes its exact spelling.
    for (const char* text : {R"({"DAMAGE":1,"damage":2,"Damage":3})", R"({"Damage":3,"damage":2,"DAMAGE":1})"}) {
        // CaseTwins has two fields whose names differ only in case. With an exact key for each,
        // DAMAGE is left over and must not overwrite either one. The second text reverses the
        // order, which rules out both a first-match and a last-match rule.
        CaseTwins twins;
        ReadInto(text, twins);
        EXPECT_EQ(twins.damage, 2) << text;
        EXPECT_EQ(twins.Damage, 3) << text;
    }
    BalanceRow row;
    // BalanceRow has only the lower-case field, so DAMAGE would fit it through the fallback. The
    // exact key comes later in the text and still decides the value: 9, not 5.
    ReadInto(R"({"DAMAGE":5,"damage":9})", row);
    EXPECT_EQ(row.damage, 9);
}

TEST(JsonReadTest, EngineStyleMatchesNamesExactlyOnly) {
    BalanceRow row;
    // Engine style has no case fallback. DAMAGE counts as an unknown member here, so damage stays
    // at 0, while id matches exactly and is read.
    ReadInto(R"({"DAMAGE":5,"id":"x"})", row, JsonStyle::Engine);
    EXPECT_EQ(row.damage, 0);
    EXPECT_EQ(row.id, "x");
}

TEST(JsonReadTest, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    // The starting values differ from the defaults, so a reader that reset the record before
    // filling it would be caught.
    BalanceRow row{"keep", 4, 2.f, true};
    ReadInto(R"({"damage":10,"colour":"red"})", row);
    EXPECT_EQ(row, (BalanceRow{"keep", 10, 2.f, true}));

    Everything e;
    ReadInto("{}", e);
    EXPECT_EQ(e, Everything{});
}

TEST(JsonReadTest, NestedRecordsVectorsMapsAndOptionalsRoundTrip) {
    Everything e;
    e.ratio = 0.7f;
    // One third has no finite binary or decimal form, so it comes back equal only if enough digits
    // were written.
    e.precise = 1.0 / 3.0;
    e.big = std::numeric_limits<std::int64_t>::min();
    e.small = 200;
    e.rarity = Rarity::Rare;
    e.maybe = -1;
    e.maybeInner = Inner{4, {"p", "q"}};
    e.counts = {{"a", 1}, {"B", 2}};
    // JSON keys are strings, so these integer keys travel as "3" and "-1" and have to be turned
    // back into numbers, sign included.
    e.byLevel = {{3, "three"}, {-1, "minus"}};
    e.inners = {Inner{1, {}}, Inner{2, {"z"}}};
    // Four bytes do not divide into groups of three, so the Base-64 text ends in padding:
    // AP8QgA==. The values include 0 and bytes above 0x7F, which a blob treated as text would
    // lose.
    e.blob = {std::byte{0}, std::byte{0xFF}, std::byte{0x10}, std::byte{0x80}};
    e.flags = {false, true, true};
    e.inner = Inner{9, {"deep"}};
    for (const bool indented : {false, true}) {
        Everything back;
        // These differ from what e holds (0.7 and -1), so the comparison fails if the read leaves
        // either field alone.
        back.ratio = 5.f;
        back.maybe = 8;
        ReadInto(Write(e, JsonStyle::Framework, indented), back);
        EXPECT_EQ(back, e);
    }
    // And nulls empty what they reach.
    Everything back = e;
    // Starts from the filled record, so each field named here has something to lose. Null is
    // accepted for optionals, containers and blobs; for a plain integer it is an error, as the
    // field error test shows.
    ReadInto(R"({"maybe":null,"maybeInner":null,"counts":null,"inners":null,"blob":null})", back);
    EXPECT_FALSE(back.maybe.has_value());
    EXPECT_FALSE(back.maybeInner.has_value());
    EXPECT_TRUE(back.counts.empty());
    EXPECT_TRUE(back.inners.empty());
    EXPECT_TRUE(back.blob.empty());
}

TEST(JsonReadTest, FixedArraysOptionalItemsAndEnumKeysRoundTrip) {
    Slots slots;
    slots.ids = {4, 5, 6};
    slots.maybes = {1, std::nullopt, 3};
    slots.weights = {{Rarity::Rare, 0.5f}, {Rarity::Epic, 0.1f}};
    const std::string text = Write(slots);
    // An empty optional inside an array is written as null to keep its place; leaving it out would
    // shift the 3 to index 1. Enum keys are written as their numbers in quotes, so Rare becomes
    // "2" and Epic "5".
    EXPECT_EQ(text, R"({"ids":[4,5,6],"maybes":[1,null,3],"weights":{"2":0.5,"5":0.1}})");
    Slots back;
    ReadInto(text, back);
    EXPECT_EQ(back, slots);
    // A fixed array needs its exact item count. Two items for three places is an error, not a
    // partial fill.
    EXPECT_EQ(ReadError<Slots>(R"({"ids":[1,2]})"), "Invalid JSON field 'ids': expected an array of 3 items, found 2");
}

TEST(JsonReadTest, NamedEnumsReadFromNamesOrNumbers) {
    Loot loot;
    // Names match in spite of case ("epic" gives Epic), and a number is accepted for a field that
    // is written by name, so either form of a file can be read.
    ReadInto(R"({"rarity":"epic","shown":0})", loot);
    EXPECT_EQ(loot, (Loot{Rarity::Epic, Rarity::Common}));
    ReadInto(R"({"rarity":2,"shown":"Epic"})", loot);
    EXPECT_EQ(loot, (Loot{Rarity::Rare, Rarity::Epic}));
    EXPECT_EQ(ReadError<Loot>(R"({"shown":"Legendary"})"),
              "Invalid JSON field 'shown': 'Legendary' is not a name of the enum");
    // The limit is the range 0 to 255, not the list of named values, so the first number refused
    // for its size is 256.
    EXPECT_EQ(ReadError<Loot>(R"({"shown":256})"),
              "Invalid JSON field 'shown': the number 256 is outside the range 0 to 255");
}

TEST(JsonReadTest, DatesRoundTripWithTheirKind) {
    using platform::DateTime;
    using platform::DateTimeKind;
    struct Case {
        DateTime value;
        std::string text;
    };
    // A tick is 100 nanoseconds, so 1234567 ticks make the fraction .1234567, the full seven
    // digits. 5000000 ticks are half a second and print as .5 because trailing zeros are dropped,
    // and a whole second has no fraction at all. The Z stands for Utc only; Unspecified has no
    // suffix.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc).AddTicks(1234567), "2024-03-05T06:07:08.1234567Z"},
        {DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc).AddTicks(5000000), "2024-03-05T06:07:08.5Z"},
        {DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind::Unspecified), "1999-12-31T23:59:59"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const Case& c : cases) {
        const std::string text = Write(Stamp{c.value, std::nullopt});
        EXPECT_EQ(text, R"({"at":")" + c.text + R"(","until":null})");
        Stamp back;
        // Filled beforehand so that the null written for until has to clear it.
        back.until = DateTime(2000, 1, 1);
        ReadInto(text, back);
        // Ticks and kind are checked separately: a reader that dropped the Z would still get the
        // ticks right.
        EXPECT_EQ(back.at.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.at.Kind(), c.value.Kind()) << c.text;
        EXPECT_FALSE(back.until.has_value());
    }
    // A string that is not a date and a value that is not a string fail with different messages,
    // and each quotes what it found.
    EXPECT_EQ(ReadError<Stamp>(R"({"at":"yesterday"})"), "Invalid JSON field 'at': 'yesterday' is not a date");
    EXPECT_EQ(ReadError<Stamp>(R"({"at":0})"), "Invalid JSON field 'at': expected a date text, found the number 0");
}

TEST(JsonReadTest, ReadingAnArrayReplacesTheWholeContainer) {
    Inner inner{1, {"old", "older"}};
    // One new item against two old ones: appending would leave three and overwriting by index
    // would leave "older" behind.
    ReadInto(R"({"tags":["new"]})", inner);
    EXPECT_EQ(inner.tags, std::vector<std::string>{"new"});
}

TEST(JsonReadTest, ValuesThatDoNotFitTheirFieldThrowNamingTheField) {
    struct Case {
        const char* text;
        std::string error;
    };
    // 2147483648 is one more than the largest 32-bit int. 1e39 is a valid double, so it parses,
    // and fails only when narrowed to the float field, whose maximum is about 3.4e38. The number
    // in the message is printed again from the parsed value, hence 1e+39. The last case fails at
    // the top level, where there is no path, so the message says "value" instead of naming a
    // field.
    const Case cases[] = {
        {R"({"damage":1.5})", "Invalid JSON field 'damage': expected an integer, found the number 1.5"},
        {R"({"damage":"12"})", "Invalid JSON field 'damage': expected an integer, found a string"},
        {R"({"damage":true})", "Invalid JSON field 'damage': expected an integer, found a boolean"},
        {R"({"damage":null})", "Invalid JSON field 'damage': expected an integer, found null"},
        {R"({"damage":2147483648})",
         "Invalid JSON field 'damage': the number 2147483648 is outside the range -2147483648 to 2147483647"},
        {R"({"range":"far"})", "Invalid JSON field 'range': expected a number, found a string"},
        {R"({"range":1e39})", "Invalid JSON field 'range': the number 1e+39 is outside the range of a float"},
        {R"({"stackable":1})", "Invalid JSON field 'stackable': expected a boolean, found the number 1"},
        {R"({"id":5})", "Invalid JSON field 'id': expected a string, found the number 5"},
        {R"([1])", "Invalid JSON value: expected an object, found an array"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError<BalanceRow>(c.text), c.error) << c.text;

    // Paths count items from zero: three empty rows come first, so the bad one is rows[3]. The
    // empty rows are valid, as absent members are not errors.
    const Case nested[] = {
        {R"({"rows":[{},{},{},{"damage":0.25}]})",
         "Invalid JSON field 'rows[3].damage': expected an integer, found the number 0.25"},
        {R"({"rows":{}})", "Invalid JSON field 'rows': expected an array, found an object"},
    };
    for (const Case& c : nested) EXPECT_EQ(ReadError<Table>(c.text), c.error) << c.text;

    EXPECT_EQ(ReadError<Everything>(R"({"small":-1})"),
              "Invalid JSON field 'small': the number -1 is outside the range 0 to 255");
    // The bad key itself becomes the last part of the path, after the name of the map.
    EXPECT_EQ(ReadError<Everything>(R"({"byLevel":{"x":"a"}})"),
              "Invalid JSON field 'byLevel.x': the key is not an integer from -2147483648 to 2147483647");
    // The text after the path is the Base-64 decoder's own message.
    EXPECT_EQ(ReadError<Everything>(R"({"blob":"!!"})"),
              "Invalid JSON field 'blob': The input is not a valid Base-64 string");
    EXPECT_EQ(ReadError<Pickup>(R"({"item":"sword"})"), "Invalid JSON field 'item': expected an item id");
    // The first item is valid, so the path must point at index 1 and not just at the list.
    EXPECT_EQ(ReadError<Pickup>(R"({"extras":["item:1","bow"]})"),
              "Invalid JSON field 'extras[1]': expected an item id");
    // A codec that throws a FormatError of its own still gets the field's path.
    EXPECT_EQ(ReadError<Pickup>(R"({"item":"item:"})"), "Invalid JSON field 'item': not a number");
}

TEST(JsonReadTest, IntegralNumbersWrittenWithAFractionOrExponentFitIntegers) {
    // The parser makes floats of these, since they have a fraction or an exponent. An integer
    // field takes them because the value is whole: 0.3e1 is 3. The 1.5 in the test above is
    // refused for its fraction, not for its form.
    for (const char* text : {R"({"value":3.0})", R"({"value":3e0})", R"({"value":0.3e1})"}) {
        IntBox box;
        ReadInto(text, box);
        EXPECT_EQ(box.value, 3) << text;
    }
}

TEST(JsonReadTest, AFailedFieldKeepsItsValue) {
    Inner inner{1, {"kept"}};
    // The first item reads well and the second fails. The list must not be stored half read, so
    // the old contents survive the exception.
    EXPECT_THROW(ReadInto(R"({"tags":["a",2]})", inner), JsonFieldError);
    EXPECT_EQ(inner.tags, std::vector<std::string>{"kept"});
}

TEST(JsonReadTest, ParseErrorsThrowWithThePosition) {
    BalanceRow row;
    try {
        // The comma is character 13, so column 14 is the closing brace that stands where a key was
        // expected.
        ReadInto(R"({"damage": 1,})", row);
        FAIL() << "no error";
    } catch (const FormatError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix and leaves the parser's wording after it open.
        EXPECT_EQ(message.rfind("Invalid JSON at line 1, column 14: ", 0), 0u) << message;
    }
    // An empty text is an error, not an empty record.
    EXPECT_THROW(ReadInto("", row), FormatError);
}

// Texts no loader may let through as anything but a FormatError: each names the position and,
// where the failure is inside a value, the path of that value.
TEST(JsonReadTest, HostileTextsThrowParseErrorsNamingPositionAndField) {
    struct Case {
        std::string text;
        std::size_t line;
        std::size_t column;
        std::string path;
        std::string detail;  // part of the detail
    };
    // One bracket more than the limit. The error is expected at that bracket, column kJsonMaxDepth
    // + 1, before the closing half is reached.
    const std::string deep = std::string(platform::kJsonMaxDepth + 1, '[') + std::string(platform::kJsonMaxDepth + 1, ']');
    // Columns count from 1. An overflowing number is reported at its first character (column 11 in
    // the first case), a broken literal at the character that breaks it. That is why " trailing"
    // gives column 14: "tr" could still begin "true", and the "a" cannot. The path is empty where
    // the failure lies between values or after the last one.
    const Case cases[] = {
        {R"({"damage":1e400})", 1, 11, "damage", "number overflow parsing '1e400'"},
        {"{\"rows\":[{},\n  {\"id\":\"a\",\"damage\":-1e400}]}", 2, 22, "rows[1].damage", "number overflow"},
        {R"({"rows":[[1,2],[3,1e999]]})", 1, 19, "rows[1][1]", "number overflow"},
        {"{\"id\":\"\xff\"}", 1, 8, "id", "ill-formed UTF-8"},
        {R"({"id":"a",,"damage":1})", 1, 11, "", "syntax error"},
        {R"({"id":tru})", 1, 10, "id", "invalid literal"},
        {R"({"id":"a"} trailing)", 1, 14, "", "expected end of input"},
        {"", 1, 1, "", "unexpected end of input"},
        {deep, 1, platform::kJsonMaxDepth + 1, "", "nest deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        try {
            platform::Json::Parse(c.text);
            // Records the failure and goes on with the next case. The text is cut because the
            // nested one is over a thousand characters long.
            ADD_FAILURE() << "no error for " << c.text.substr(0, 40);
        } catch (const platform::JsonParseError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
            EXPECT_EQ(error.column(), c.column) << error.what();
            EXPECT_EQ(error.path(), c.path) << error.what();
            EXPECT_NE(error.detail().find(c.detail), std::string::npos) << error.what();
            // nlohmann starts its messages with a tag holding this word, which must not reach the
            // detail.
            EXPECT_EQ(error.detail().find("json.exception"), std::string::npos) << error.what();
        }
    }
    // The same error through ReadInto: path, position and detail are joined into one message.
    // Column 20 is the first digit of 1e400.
    EXPECT_EQ(ReadError<BalanceRow>(R"({"id":"a","damage":1e400})"),
              "Invalid JSON field 'damage' at line 1, column 20: number overflow parsing '1e400'");
}

TEST(JsonReadTest, NestingUpToTheLimitParsesAndPrints) {
    // Exactly the limit, the counterpart of the text one level deeper that must fail above.
    // Compact output adds no whitespace, so the dump can be compared with the input.
    const std::size_t depth = platform::kJsonMaxDepth;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    const nlohmann::ordered_json tree = platform::Json::Parse(text);
    EXPECT_EQ(platform::Json::Dump(tree), text);
    // Brackets inside strings do not count.
    EXPECT_NO_THROW(platform::Json::Parse("[\"" + std::string(2 * depth, '[') + "\"]"));
    // Duplicate keys keep the last value, member order the first place.
    EXPECT_EQ(platform::Json::Dump(platform::Json::Parse(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(JsonReadTest, TheReportListsUnknownMembersAndFieldErrorsAndReadingGoesOn) {
    Table table;
    JsonReadReport report;
    // With a report passed in, a field that does not fit is recorded instead of thrown. Row 1 has
    // both an unknown member and a bad damage, and row 2 fails in its last member, so the read
    // must get past the first error to find the second.
    ReadInto(R"({"rows":[{"id":"a","damage":1},{"id":"b","damage":"x","colour":"red"},)"
             R"({"id":"c","damage":3,"range":"far"}],"version":2})",
             table, report);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[1].id, "b");
    // The failed field keeps its default, while id in the same row and damage in the next are
    // read.
    EXPECT_EQ(table.rows[1].damage, 0);
    EXPECT_EQ(table.rows[2].damage, 3);
    EXPECT_EQ(report.unknownMembers, (std::vector<std::string>{"rows[1].colour", "version"}));
    // An issue holds path and reason separately, without the "Invalid JSON field" wording of the
    // exception.
    EXPECT_EQ(report.errors, (std::vector<JsonReadIssue>{
                                 {"rows[1].damage", "expected an integer, found a string"},
                                 {"rows[2].range", "expected a number, found a string"},
                             }));
    EXPECT_FALSE(report.Clean());
}

TEST(JsonReadTest, ACleanReadGivesACleanReport) {
    BalanceRow row;
    JsonReadReport report;
    // The key matches only when case is ignored, and such a match must not be listed as an unknown
    // member.
    ReadInto(R"({"Damage":3})", row, report);
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(row.damage, 3);
}

TEST(JsonReadTest, ParsedTreesReadLikeText) {
    const nlohmann::ordered_json tree = platform::Json::Parse(R"({"enabled":false,"speed":2.5,"opensWith":"card"})");
    Door door;
    ReadInto(tree, door);
    EXPECT_FALSE(door.enabled);
    EXPECT_EQ(door.speed, 2.5f);
    EXPECT_EQ(door.opensWith, "card");

    Lock lock;
    // The key is the field's name with its trailing underscore. owner_ is absent from the text, so
    // it keeps its default.
    ReadInto(R"({"code_":42})", lock);
    EXPECT_EQ(lock.Code(), 42);
    EXPECT_EQ(lock.Owner(), "warden");
}

TEST(JsonReadTest, TopLevelValuesOtherThanRecordsRead) {
    std::map<std::string, int> map;
    ReadInto(R"({"b":2,"a":1})", map);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    int number = 0;
    // A bare number is a complete JSON text, and whitespace around it is allowed.
    ReadInto("  42 ", number);
    EXPECT_EQ(number, 42);
    float f = 0;
    // JSON has no literal for infinity, so it travels as a quoted string, which a float field
    // accepts.
    ReadInto(R"("-Infinity")", f);
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    std::vector<BalanceRow> rows;
    // Engine style puts a top-level array inside an object under Records; reading in that style
    // takes the wrapper off again.
    ReadInto(R"({"Records":[{"id":"z"}]})", rows, JsonStyle::Engine);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "z");
}

}  // namespace
