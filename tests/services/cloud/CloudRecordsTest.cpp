// The cloud save records: payload equality and conversions, and the identity
// of a save.

#include <gtest/gtest.h>

#include "platform/codec/Utf8.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/CloudSave.h"
#include "services/cloud/CloudSaveData.h"

namespace services {
namespace {

// Text goes through UTF-8, so the lengths the tests expect are UTF-8 byte counts: "xy" gives 2
// bytes, and a Cyrillic letter gives 2 by itself.
std::vector<std::byte> Bytes(const std::string& text) { return platform::Utf8::Encode(text); }

// GetBytes is called for its side effect: it stores the converted bytes in the record. What comes
// back is still a text record, but one that holds both forms, which changes how it compares with a
// bytes record.
CloudSaveData TextThenBytes(const std::string& text) {
    CloudSaveData data = CloudSaveData::FromString(text);
    data.GetBytes();
    return data;
}

// Both sides are factories rather than ready records, so the loop can build a fresh left record a
// second time for the hash check.
struct EqualityCase {
    const char* name;
    std::function<CloudSaveData()> left;
    std::function<CloudSaveData()> right;
    bool equal;
};

// Two text records are compared by text, even when one also holds bytes. A text record and a bytes
// record are equal only if the text one already holds matching bytes, because comparing converts
// nothing. An absent value differs from an empty one: a default record equals neither
// FromBytes({}) nor FromString("").
TEST(CloudSaveDataTest, EqualityFollowsWhatEachRecordHolds) {
    const std::vector<EqualityCase> cases = {
        {"same texts", [] { return CloudSaveData::FromString("abc"); }, [] { return CloudSaveData::FromString("abc"); }, true},
        {"different texts", [] { return CloudSaveData::FromString("abc"); }, [] { return CloudSaveData::FromString("abd"); }, false},
        {"texts decide even with bytes held", [] { return TextThenBytes("abc"); }, [] { return CloudSaveData::FromString("abc"); }, true},
        {"same bytes", [] { return CloudSaveData::FromBytes(Bytes("xy")); }, [] { return CloudSaveData::FromBytes(Bytes("xy")); }, true},
        {"bytes of another length", [] { return CloudSaveData::FromBytes(Bytes("xy")); }, [] { return CloudSaveData::FromBytes(Bytes("xyz")); }, false},
        {"bytes of other content", [] { return CloudSaveData::FromBytes(Bytes("xy")); }, [] { return CloudSaveData::FromBytes(Bytes("xz")); }, false},
        {"text record without bytes against bytes", [] { return CloudSaveData::FromString("xy"); }, [] { return CloudSaveData::FromBytes(Bytes("xy")); }, false},
        {"bytes against a text record without bytes", [] { return CloudSaveData::FromBytes(Bytes("xy")); }, [] { return CloudSaveData::FromString("xy"); }, false},
        {"text record after GetBytes against bytes", [] { return TextThenBytes("xy"); }, [] { return CloudSaveData::FromBytes(Bytes("xy")); }, true},
        {"bytes against a text record after GetBytes", [] { return CloudSaveData::FromBytes(Bytes("xy")); }, [] { return TextThenBytes("xy"); }, true},
        {"two empty records", [] { return CloudSaveData(); }, [] { return CloudSaveData(); }, true},
        {"empty against an empty array", [] { return CloudSaveData(); }, [] { return CloudSaveData::FromBytes({}); }, false},
        {"an empty array against empty", [] { return CloudSaveData::FromBytes({}); }, [] { return CloudSaveData(); }, false},
        {"empty against a text", [] { return CloudSaveData(); }, [] { return CloudSaveData::FromString(""); }, false},
    };
    for (const auto& c : cases) {
        const CloudSaveData left = c.left();
        const CloudSaveData right = c.right();
        EXPECT_EQ(left == right, c.equal) << c.name;
        // Inequality is checked separately so that the two operators cannot drift apart.
        EXPECT_EQ(left != right, !c.equal) << c.name;
        if (c.equal) {
            // Two separate builds of the same record must hash alike, so the hash has to come from
            // the content and not from the address of the data.
            EXPECT_EQ(left.Hash(), c.left().Hash()) << c.name;
        }
    }
}

// A record starts with one form, and the getter for the other converts on first use and keeps the
// result. The addresses are compared because equal contents alone would not tell a kept array from
// one converted again.
TEST(CloudSaveDataTest, TheOtherFormIsConvertedOnceAndKept) {
    CloudSaveData text = CloudSaveData::FromString("Привет");
    EXPECT_EQ(text.Type, CloudSaveDataType::String);
    ASSERT_TRUE(text.GetBytes().has_value());
    const std::byte* first = text.GetBytes()->data();
    EXPECT_EQ(text.GetBytes()->size(), 12u);  // six two-byte letters
    EXPECT_EQ(text.GetBytes()->data(), first);  // the same array the second time
    // The kept conversion lives in DataBytes itself, so calling the getter changes what later
    // comparisons see.
    EXPECT_EQ(text.DataBytes, text.GetBytes());

    // The second argument ends up in IsBroken, and the conversion to text works even with that
    // flag set.
    CloudSaveData bytes = CloudSaveData::FromBytes(Bytes("hello"), true);
    EXPECT_EQ(bytes.Type, CloudSaveDataType::Bytes);
    EXPECT_EQ(bytes.IsBroken, std::optional<bool>(true));
    EXPECT_EQ(bytes.GetString(), std::optional<std::string>("hello"));
    const char* kept = bytes.GetString()->c_str();
    EXPECT_EQ(bytes.GetString()->c_str(), kept);

    // With neither form held, both getters give no value. DataBytes must stay unset as well, since
    // an empty array there would make the record unequal to a default one.
    CloudSaveData empty;
    EXPECT_FALSE(empty.GetBytes().has_value());
    EXPECT_FALSE(empty.GetString().has_value());
    EXPECT_FALSE(empty.DataBytes.has_value());
}

TEST(CloudSaveDataTest, TextFormsNameWhatIsHeld) {
    // The letter counts 1 and the emoji 2, as a surrogate pair, so 3 in all. The same text takes 5
    // bytes in UTF-8.
    EXPECT_EQ(CloudSaveData::FromString("a😀").ToString(), "String: 3");  // UTF-16 units
    EXPECT_EQ(CloudSaveData::FromBytes(Bytes("abcd")).ToString(), "Bytes: 4");
    EXPECT_EQ(CloudSaveData::FromBytes({}).ToString(), "Bytes: 0");
    EXPECT_EQ(CloudSaveData().ToString(), "Save is Null");
}

// The two saves differ in the flag, the date and the last two texts, yet must be equal and share a
// hash. Changing only Id or only Name is then enough to make them differ.
TEST(CloudSaveTest, SavesAreEqualByNameAndIdOnly) {
    CloudSave a{false, "CloudKey_main", "GP1", platform::DateTime(2026, 1, 1), "first", ""};
    CloudSave b{true, "CloudKey_main", "GP1", platform::DateTime(2027, 5, 5), "other", "info"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    CloudSave otherId = a;
    otherId.Id = "GP2";
    EXPECT_NE(a, otherId);
    CloudSave otherName = a;
    otherName.Name = "CloudKey_side";
    EXPECT_NE(a, otherName);
    EXPECT_EQ(CloudSave{}, CloudSave{});
}

} // namespace
} // namespace services
