/*
 * Reads small JSON texts into one record of math values and checks the outcome field by field.
 * Each parameterised case supplies a text: the good ones pair it with a predicate over the filled
 * record, the bad ones with the path and words expected in the single error. Every case starts
 * from a fresh record with known defaults, so values the text leaves out can be told from values
 * it sets. A last test goes the other way, writing a record, reading the text back and comparing
 * the two writings.
 */
#include <gtest/gtest.h>

#include "platform/codec/JsonRecord.h"
#include "platform/engine/MathCodec.h"
#include "tests/platform/engine/TestWorld.h"

namespace mathcodec_test {
// The starting values differ from those the good cases set, so a member that was skipped is
// visible. With v3 at (9, 9, 9), the text {"x": 1, "z": 3} has to end as (1, 9, 3); the 0.5 alpha
// does the same for colours given without one.
struct Fields {
    platform::Vector2 v2{9, 9};
    platform::Vector3 v3{9, 9, 9};
    platform::Vector4 v4{9, 9, 9, 9};
    platform::Quaternion q = platform::Quaternion::Identity();
    platform::Color color{0.5f, 0.5f, 0.5f, 0.5f};
    platform::Bounds bounds;
    platform::Rect rect{9, 9, 9, 9};
};
HF_RECORD(Fields, v2, v3, v4, q, color, bounds, rect)
}  // namespace mathcodec_test

namespace platform::testing {
namespace {

using mathcodec_test::Fields;

// The name becomes the suffix of the generated test, so it has to be unique in its suite and made
// of letters and digits. As check is a plain function pointer, its lambdas can't capture anything.
struct FormCase {
    const char* name;
    const char* json;
    bool (*check)(const Fields&);
};

class MathCodecTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(MathCodecTest, ReadsTheTransformsForms) {
    Fields fields;
    JsonReadReport report;
    Json::ReadInto(std::string_view(GetParam().json), fields, report);
    // The message is built when the expectation fails. It takes the first unknown member if there
    // are no errors, which relies on an unclean report holding one or the other.
    EXPECT_TRUE(report.Clean()) << (report.errors.empty() ? report.unknownMembers.front() : report.errors.front().message);
    EXPECT_TRUE(GetParam().check(fields)) << Json::Write(fields);
}

// Compares rotations by the angle between them, since components such as 0.7071068 are rounded and
// would not match exactly.
bool Near(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 0.01f;
}

// An object with w is read as quaternion components, while x, y, z alone or an array of three are
// Euler angles in degrees. A quarter turn about y has sin 45° = cos 45° = 0.7071068 as its y and
// w, so both object forms give Euler(0, 90, 0). In the HTML colour the last pair is alpha: 0x80 is
// 128, and 128 / 255 is about 0.502. Bounds take a full size, so (2, 4, 6) becomes extents of (1,
// 2, 3).
INSTANTIATE_TEST_SUITE_P(
    Engine, MathCodecTest,
    ::testing::Values(
        FormCase{"Vector2Object", R"({"v2": {"x": 1, "y": 2}})", [](const Fields& f) { return f.v2 == Vector2(1, 2); }},
        FormCase{"Vector2Array", R"({"v2": [1, 2]})", [](const Fields& f) { return f.v2 == Vector2(1, 2); }},
        FormCase{"Vector3MissingMemberKeepsItsValue", R"({"v3": {"x": 1, "z": 3}})",
                 [](const Fields& f) { return f.v3 == Vector3(1, 9, 3); }},
        FormCase{"Vector3Array", R"({"v3": [1, 2, 3]})", [](const Fields& f) { return f.v3 == Vector3(1, 2, 3); }},
        FormCase{"Vector4Array", R"({"v4": [1, 2, 3, 4]})",
                 [](const Fields& f) { return f.v4 == Vector4(1, 2, 3, 4); }},
        FormCase{"QuaternionComponents", R"({"q": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}})",
                 [](const Fields& f) { return Near(f.q, Quaternion::Euler(0, 90, 0)); }},
        FormCase{"QuaternionEulerObject", R"({"q": {"x": 0, "y": 90, "z": 0}})",
                 [](const Fields& f) { return Near(f.q, Quaternion::Euler(0, 90, 0)); }},
        FormCase{"QuaternionEulerArray", R"({"q": [30, 0, 0]})",
                 [](const Fields& f) { return Near(f.q, Quaternion::Euler(30, 0, 0)); }},
        FormCase{"ColorObjectKeepsAlpha", R"({"color": {"r": 1, "g": 0, "b": 0}})",
                 [](const Fields& f) { return f.color == Color(1, 0, 0, 0.5f); }},
        FormCase{"ColorArrayOfThree", R"({"color": [0, 1, 0]})",
                 [](const Fields& f) { return f.color == Color(0, 1, 0, 0.5f); }},
        FormCase{"ColorHtml", R"({"color": "#FF000080"})",
                 [](const Fields& f) { return f.color.r == 1 && std::fabs(f.color.a - 0.502f) < 0.01f; }},
        FormCase{"Bounds", R"({"bounds": {"center": [1, 2, 3], "size": {"x": 2, "y": 4, "z": 6}}})",
                 [](const Fields& f) { return f.bounds.Center() == Vector3(1, 2, 3) && f.bounds.Extents() == Vector3(1, 2, 3); }},
        FormCase{"RectObject", R"({"rect": {"x": 1, "y": 2, "width": 3, "height": 4}})",
                 [](const Fields& f) { return f.rect == Rect(1, 2, 3, 4); }},
        FormCase{"RectArray", R"({"rect": [1, 2, 3, 4]})", [](const Fields& f) { return f.rect == Rect(1, 2, 3, 4); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The path is the dotted route to the bad value, compared exactly; words need only occur somewhere
// in the message.
struct BadCase {
    const char* name;
    const char* json;
    const char* path;
    const char* words;
};

class MathCodecErrorTest : public ::testing::TestWithParam<BadCase> {};

// A bad value names its field and the form expected, and leaves the field as it was.
TEST_P(MathCodecErrorTest, NamesTheFieldAndTheExpectedForm) {
    Fields fields;
    JsonReadReport report;
    Json::ReadInto(std::string_view(GetParam().json), fields, report);
    // A fatal check, because the lines below index errors[0]. It also holds the reader to one
    // error per bad value.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].path, GetParam().path);
    EXPECT_NE(report.errors[0].message.find(GetParam().words), std::string::npos) << report.errors[0].message;
    // Comparing the written texts covers all fields listed in HF_RECORD at once, so a change to a
    // neighbouring field would show too.
    EXPECT_EQ(Json::Write(fields), Json::Write(Fields{}));
}

// A wrong shape is reported at the field itself, such as v3 for two numbers where three are
// needed, and a wrong member one level deeper, as in v2.x. Bounds have no array form, so even
// three valid numbers are refused.
INSTANTIATE_TEST_SUITE_P(
    Engine, MathCodecErrorTest,
    ::testing::Values(BadCase{"ShortArray", R"({"v3": [1, 2]})", "v3", "a Vector3"},
                      BadCase{"TextForANumber", R"({"v2": {"x": "one"}})", "v2.x", "number"},
                      BadCase{"NotAColourName", R"({"color": "blurple"})", "color", "not an HTML colour"},
                      BadCase{"BoundsAsArray", R"({"bounds": [1, 2, 3]})", "bounds", "Bounds"},
                      BadCase{"RectOfThree", R"({"rect": [1, 2, 3]})", "rect", "a Rect"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Floats are written with the fewest digits that suffice, so 0.1f gives 0.1 and not a longer
// expansion, and whole numbers keep a decimal part, as in 1.0.
TEST(MathCodecWriteTest, WritesObjectFormsWithShortestFloats) {
    Fields fields;
    fields.v3 = Vector3(0.1f, 1, -2.5f);
    fields.q = Quaternion::Identity();
    std::string text = Json::Write(fields);
    EXPECT_NE(text.find(R"("v3":{"x":0.1,"y":1.0,"z":-2.5})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("q":{"x":0.0,"y":0.0,"z":0.0,"w":1.0})"), std::string::npos) << text;
    Fields back;
    Json::ReadInto(std::string_view(text), back);
    EXPECT_EQ(Json::Write(back), text);
}

}  // namespace
}  // namespace platform::testing
