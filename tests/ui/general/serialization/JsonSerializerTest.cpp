/*
 * Checks how records are written to JSON and read back when they refer to engine objects. Such a
 * reference is stored as an index into an object list that the caller passes beside the text, so
 * the text can only be read with the list it was written with. The tests cover shared and empty
 * references, indices that fit no entry, broken text, and calls without a list. A failed read logs
 * errors and leaves the caller's record unchanged.
 */
#include "ui/general/serialization/JsonSerializer.h"

#include <string>

#include "platform/assets/Asset.h"
#include "platform/codec/JsonRecord.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/serialization/JsonAssetCodec.h"

namespace game::general {
namespace {

// The values have a gap, so the JSON shows that the number is written and not the position: Rare
// is the second entry but is stored as 3.
enum class Rarity { Common = 0, Rare = 3 };

// Three asset members let one record refer to the same asset twice and to none at all. The JSON
// keys come in the order in which the record macro below lists the members.
struct Loadout {
    std::string name = "empty";
    Rarity rarity = Rarity::Common;
    Asset<platform::Asset> icon;
    Asset<platform::Asset> badge;
    Asset<platform::Asset> none;
};
HF_RECORD(Loadout, name, rarity, icon, badge, none)

class JsonSerializerTest : public platform::testing::TestWorld {
protected:
    platform::Asset sword{"Sword"};
    platform::Asset shield{"Shield"};
};

TEST_F(JsonSerializerTest, OneAssetReferredTwiceTakesOneIndexAndNoneIsAnEntry) {
    Loadout loadout{"knight", Rarity::Rare, &sword, &sword, nullptr};
    ObjectReferenceList list;
    // The sword is entered first as 0, the badge finds it there and reuses 0, and the empty
    // reference takes the next entry, 1. Three members thus give a list of two.
    const auto json = JsonSerializer::Serialize(loadout, &list);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"name":"knight","rarity":3,"icon":0,"badge":0,"none":1})");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), &sword);
    EXPECT_EQ(list[1].Get(), nullptr);

    Loadout read;
    ASSERT_TRUE(JsonSerializer::DeserializeTo(read, *json, &list));
    EXPECT_EQ(read.icon.Get(), &sword);
    EXPECT_EQ(read.badge.Get(), &sword);
    EXPECT_EQ(read.rarity, Rarity::Rare);
}

TEST_F(JsonSerializerTest, EmptyTextLoadsNothing) {
    Loadout loadout{"knight", Rarity::Rare, &shield, nullptr, nullptr};
    // An empty object counts as nothing to load: the call succeeds and the members keep their
    // values instead of going back to the defaults, such as the name "empty".
    ASSERT_TRUE(JsonSerializer::DeserializeTo(loadout, "{}", nullptr));
    EXPECT_EQ(loadout.name, "knight");
    EXPECT_EQ(loadout.icon.Get(), &shield);
}

TEST_F(JsonSerializerTest, AnIndexPastTheListFailsTheCallAndLeavesTheTargetAsItWas) {
    const ObjectReferenceList list = {platform::WeakRef<platform::Object>(&sword)};
    struct Case {
        const char* json;
        const char* logged;
    };
    // The list has one entry, so 0 is the only valid index: 1 lies just past the end and -1 before
    // the start. The other two cases fail on the kind of value and on text that breaks off. In
    // each the name comes before the failure, so a read straight into the target would leave
    // "changed" in it.
    const Case cases[] = {
        {R"({"name":"changed","icon":1})", "not found in database. (index: 1)"},
        {R"({"name":"changed","icon":-1})", "not found in database. (index: -1)"},
        {R"({"name":"changed","icon":"zero"})", "Couldn't deserialize type Loadout"},
        {R"({"name":"changed",)", "Couldn't deserialize type Loadout"},
    };
    for (const Case& c : cases) {
        ExpectError(c.logged);
        ExpectError("Couldn't deserialize type Loadout");
        Loadout target{"kept", Rarity::Rare, &shield, nullptr, nullptr};
        EXPECT_FALSE(JsonSerializer::DeserializeTo(target, c.json, &list)) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
        EXPECT_EQ(target.name, "kept") << "members read before the failure are not kept";
        EXPECT_EQ(target.icon.Get(), &shield);
    }
    EXPECT_TRUE(log.Contains("Index out of range 1"));
}

TEST_F(JsonSerializerTest, ACallWithoutAListNeverWritesIntoAnotherCallsList) {
    ObjectReferenceList earlier;
    ASSERT_TRUE(JsonSerializer::Serialize(Loadout{"a", Rarity::Common, &sword, nullptr, nullptr}, &earlier));
    // The sword is entry 0, and the two empty members share entry 1.
    ASSERT_EQ(earlier.size(), 2u);

    // Records without engine objects need no list; none is written as null.
    EXPECT_EQ(JsonSerializer::Serialize(Loadout{}).value_or(""),
              R"({"name":"empty","rarity":0,"icon":null,"badge":null,"none":null})");
    ExpectError("Couldn't serialize type Loadout");
    // The shield needs an index but there is no list to put it in, so the whole call fails rather
    // than writing null and losing the reference.
    EXPECT_FALSE(JsonSerializer::Serialize(Loadout{"b", Rarity::Common, &shield, nullptr, nullptr}));
    EXPECT_TRUE(log.Contains("needs an object list"));
    EXPECT_EQ(earlier.size(), 2u) << "the earlier call's list is untouched";

    ExpectError("not found in database. (index: 0)");
    ExpectError("Couldn't deserialize type Loadout");
    Loadout read;
    EXPECT_FALSE(JsonSerializer::DeserializeTo(read, R"({"icon":0})")) << "an index means nothing without a list";
    EXPECT_EQ(read.icon.Get(), nullptr);
}

}  // namespace
}  // namespace game::general

// Stands outside the namespaces and names the record in full; the unnamed namespace around it
// needs no mention, since its names can be reached through the enclosing one within this source
// file.
HF_JSON_INSTANTIATE(game::general::Loadout);
