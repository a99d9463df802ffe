// The stored forms of a location: the object state text, the zone test and
// the checked template paths.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/locations/root/LocationZone.h"
#include "game/locations/save/LocationTemplates.h"
#include "game/locations/save/SaveObject.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/runtime/Errors.h"

namespace savetest {
namespace {

using game::SaverLoaderObjectBase;

// Checks the stored forms of a location without booting a game. Object state goes from ordered
// pairs to text and back, and all its values are stored as strings, while a location record keeps
// numbers and flags as typed JSON. The zone and template path tests run tables of inputs through
// one function each. The golden texts fix key order and number format, so a change to either
// breaks the comparison.
TEST(ObjectStateText, PairsKeepTheirOrderAndTheirInvariantForms) {
    game::SavedPairs pairs;
    pairs.Set("RoofID", "3");
    pairs.SetFloat("SearchRange", 0.1f);
    pairs.SetBool("RoofState", true);
    pairs.SetInt("HP", -12);
    pairs.Set("RoofID", "4");  // replaces, keeps its place
    EXPECT_EQ(SaverLoaderObjectBase::ToJson(pairs),
              R"({"items":[{"key":"RoofID","value":"4"},{"key":"SearchRange","value":"0.1"},)"
              R"({"key":"RoofState","value":"True"},{"key":"HP","value":"-12"}]})");
    EXPECT_EQ(SaverLoaderObjectBase::ToJson({}), R"({"items":[]})");

    const game::SavedPairs read = SaverLoaderObjectBase::FromJson(SaverLoaderObjectBase::ToJson(pairs));
    EXPECT_EQ(read.Pairs(), pairs.Pairs());
    // Compared exactly, not within a tolerance: the short text "0.1" must read back as the very
    // same float.
    EXPECT_EQ(read.Float("SearchRange"), 0.1f);
    EXPECT_EQ(read.Int("HP"), -12);
    EXPECT_EQ(read.Bool("RoofState"), true);
    // A value that is no number and a key that is absent both give an empty optional, so the
    // caller cannot tell the two apart.
    EXPECT_FALSE(read.Int("RoofState").has_value());
    EXPECT_FALSE(read.Int("Missing").has_value());
}

TEST(ObjectStateText, BooleansReadIgnoringCaseAndNothingElse) {
    // The optional holds three outcomes: "FALSE" reads as false, while "1" and the empty text give
    // no value at all instead of false.
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"true", true}, {"FALSE", false}, {"False", false}, {"1", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        game::SavedPairs pairs;
        pairs.Set("Flag", c.text);
        EXPECT_EQ(pairs.Bool("Flag"), c.value) << c.text;
    }
    // Both forms mean that nothing was saved. They differ from the empty item list that ToJson
    // writes for no pairs.
    EXPECT_TRUE(SaverLoaderObjectBase::IsNothing(""));
    EXPECT_TRUE(SaverLoaderObjectBase::IsNothing("{}"));
    // Text cut off in the middle throws, so a caller has to be ready to catch the error.
    EXPECT_THROW(SaverLoaderObjectBase::FromJson("[1,"), platform::FormatError);
}

TEST(LocationZone, BoundsAreOpenAndZUsesTheSecondHalfSize) {
    // The zone holds half sizes, x for the x axis and y for the z axis, and the edges lie outside.
    // For {10, 20}, z may run between -20 and 20, so -15 is in and -20 is out; for {20, 10}, -15
    // is out. A zone of {0, 0} sets no limit, which is why even (1000, -1000) is in.
    const struct {
        platform::Vector2 zone;
        float x, z;
        bool in;
    } cases[] = {
        {{0, 0}, 1000, -1000, true},
        {{10, 20}, 0, -15, true},   // inside -Y < z although z < -X
        {{10, 20}, 0, -20, false},  // the lower bound is -Y
        {{10, 20}, 0, 19.9f, true},
        {{10, 20}, 10, 0, false},
        {{20, 10}, 0, -10, false},  // z = -Y lies on the edge
        {{20, 10}, 0, -15, false},  // below -Y though above -X
        {{20, 10}, -19.9f, 9.9f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::IsInZone(c.zone, c.x, c.z), c.in) << c.zone.x << "," << c.zone.y << " at " << c.x << "," << c.z;
}

TEST(LocationTemplatePath, OnlyATagANameAndTheLootFolderPass) {
    // An accepted pair is joined as tag, backslash, name. A name may contain a backslash only
    // directly after EnemyLoot, with one plain name behind it. Slashes, colons, empty parts and
    // two dots in a row give no path, even inside a name such as "a..b", so a stored name cannot
    // lead out of the template folders.
    const struct {
        const char* tag;
        const char* name;
        std::optional<std::string> path;
    } cases[] = {
        {"Resource", "BoxDyn", "Resource\\BoxDyn"},
        {"Resource", "EnemyLoot\\Zombie", "Resource\\EnemyLoot\\Zombie"},
        {"Enemy", "Zombie_new", "Enemy\\Zombie_new"},
        {"Resource", "..", std::nullopt},
        {"Resource", "..\\..\\settings", std::nullopt},
        {"Resource", "a..b", std::nullopt},
        {"Resource", "Sub/Box", std::nullopt},
        {"Resource", "Sub\\Box", std::nullopt},
        {"Resource", "EnemyLoot\\Sub\\Box", std::nullopt},
        {"Resource", "EnemyLoot\\", std::nullopt},
        {"Resource", "\\Box", std::nullopt},
        {"Resource", "C:Box", std::nullopt},
        {"Resource", "", std::nullopt},
        {"", "Box", std::nullopt},
        {"Res/ource", "Box", std::nullopt},
        {"..", "Box", std::nullopt},
        {"C:", "Box", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::LocationTemplatePath(c.tag, c.name), c.path) << c.tag << " | " << c.name;
}

TEST(LocationRecordText, ADefaultRecordHasEveryMemberInOrder) {
    // Only two members are set, so the text below shows the defaults of the rest, among them a
    // rotation with w = 1, a scale of 1, IsIntact true and a Tier of -1.
    game::SaveObject record;
    record.Name = "Rock";
    record.Tag = "Resource";
    EXPECT_EQ(game::WriteLocationRecord({record}),
              R"({"Records":[{"Name":"Rock","Tag":"Resource","Position":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Scale":{"x":1.0,"y":1.0,"z":1.0},"Type":6,)"
              R"("UniqueId":"","IsDynamic":false,"Items":"","HackItems":"","HackItemCount":0,"HackPrice":0,)"
              R"("ObjectData":"","IsOpen":false,"StateFlag":false,"IsIntact":true,"ExpiryTime":0,"Tier":-1,)"
              R"("InteractCount":0}]})");
    // A member of the wrong JSON type makes the whole read throw; it is not replaced by its
    // default.
    EXPECT_THROW(game::ReadLocationRecord("{\"Records\":[{\"Type\":\"x\"}]}"), platform::FormatError);
}

} // namespace
} // namespace savetest
