// The forest's zone spawner as shipped: a fresh visit fills the zone from the
// list of the location's difficulty, each container named as a dynamic box;
// a revisit restores what the record holds and spawns nothing. The edge cases
// run on a copy of the shipped spawner, one setting changed each.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/locations/root/LocationZone.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/spawn/LocationController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace locationcontrollertest {
namespace {

using doorstest::Shipped;
using platform::Vector3;

// The containers the zone spawner made: their unique names.
std::vector<std::string> SpawnedBoxes() {
    std::vector<std::string> names;
    // Boxes already flagged for destruction are skipped, because a search can still return them.
    // The suffix added to each name records whether the box was spawned at run time.
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (!box->GetGameObject().IsDestroyFlagged() && box->GetGameObject().Name().starts_with("ForestCrate"))
            names.push_back(box->uniqueName + (box->SpawnedAtRuntime ? " dynamic" : " static"));
    // Sorted so that the lists of two visits can be compared directly, whatever order the search
    // returns.
    std::sort(names.begin(), names.end());
    return names;
}

// The scene is a member, so each test loads its own forest and nothing spawned or changed in one
// test reaches the next. Tests assert Started() before they use the helpers.
class ForestContent : public ::testing::Test {
protected:
    doorstest::DoorScene forest{"Level02"};

    // This member hides the free function of the same name inside the fixture, hence the qualified
    // call below.
    game::LocationController& Shipped() {
        auto* shipped = doorstest::Shipped<game::LocationController>("ForestContent");
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. The exception fails the test instead.
        if (!shipped) throw std::runtime_error("no ForestContent");
        return *shipped;
    }
    // A copy that does not spawn by itself, with one list of one entry.
    game::LocationController& Copy(const game::SpawnSettings& entry, const Vector3& at) {
        // The lambda runs while the copy still sits under an inactive holder, so the settings are
        // in place before it wakes. The loop walks a snapshot of the children, because destroying
        // one changes the list being walked.
        return spawntest::CopyBeforeWake<game::LocationController>(
            Shipped(), at, "ContentCopy", [&](game::LocationController& copy) {
                // Leaves the spawning to the test, which calls Spawn() itself and checks the
                // number it returns.
                copy.spawnOnStart = false;
                // What the shipped one spawned was copied with it.
                for (platform::Transform* child : std::vector(copy.GetTransform().Children()))
                    platform::DestroyImmediate(child->GetGameObject());
                // One group for difficulty None, the difficulty a directly started scene has, so
                // its single entry is the one chosen.
                copy.spawnGroups = {game::SpawnSettingsDifficulty{false, {}, game::Difficulty::None, {entry}}};
            });
    }
};

TEST_F(ForestContent, AFreshVisitFillsTheZoneAndARevisitRestoresItWithoutSpawning) {
    ASSERT_TRUE(forest.Started());
    game::LocationController& content = Shipped();
    EXPECT_EQ(content.ChosenDifficulty(), game::Difficulty::None) << "a direct start has no difficulty";
    EXPECT_EQ(forest.Lines("[LocationController] ForestContent spawned 2 of the None list"), 1);
    const std::vector<std::string> fresh = SpawnedBoxes();
    // An assert, because the later checks on names and log lines rely on there being exactly these
    // two boxes.
    ASSERT_EQ(fresh.size(), 2u);
    for (const std::string& name : fresh) {
        EXPECT_TRUE(name.starts_with("BoxDyn")) << name;
        EXPECT_TRUE(name.ends_with(" dynamic")) << name;
    }
    EXPECT_EQ(content.GetTransform().ChildCount(), 2u) << "made under the spawner";
    // Each rolled its loot once, already under its dynamic name.
    for (const std::string& name : fresh)
        EXPECT_EQ(forest.Lines("[Loot] " + name.substr(0, name.find(' ')) + " rolled"), 1) << name;
    // Checks where the boxes actually stand. The limit is on the squared distance: a corner of a
    // square reaching 3 each way gives 9 + 9 = 18, and 1 more is allowed as slack.
    for (platform::Transform* child : content.GetTransform().Children()) {
        const Vector3 at = child->Position();
        EXPECT_TRUE(game::IsInZone(content.ZoneSize, at.x, at.z));
        EXPECT_LE((at - content.GetTransform().Position()).SqrMagnitude(), 3 * 3 * 2 + 1.0f) << "within the radius";
    }

    // The names in fresh are plain strings, so they outlive the reload and can be compared with
    // what the record brings back.
    ASSERT_TRUE(forest.Revisit());
    EXPECT_EQ(forest.Lines("[LocationController] ForestContent: a restored location gets no fresh content"), 1);
    EXPECT_EQ(SpawnedBoxes(), fresh) << "the record brings the same boxes back, and only them";
    // The log runs on across both visits, so the total staying at 2 means that only the first
    // visit rolled loot.
    EXPECT_EQ(forest.Lines("[Loot] BoxDyn"), 2) << "a restored box rolls nothing";
    gametest::ExpectNoErrors(forest.Log());
}

// Each row builds its own copy of the spawner, runs it once and compares the returned count with
// the children really made. A row that expects a refusal also names the log line that must appear.
TEST_F(ForestContent, EachEntryMakesItsCountWhereTheRulesAllow) {
    ASSERT_TRUE(forest.Started());
    const Vector3 origin = Shipped().GetTransform().Position();
    struct Case {
        const char* name;
        std::int32_t minCount, maxCount;
        float radius;
        const char* templateName;
        Vector3 at;
        int made;
        const char* logged;
    };
    // Equal minimum and maximum fix the count, so the expected number is exact and not a range.
    // The missing template's message joins the entry's folder and template name. Radius 0 puts
    // both crates of its row at one spot, and both are still made.
    for (const Case c : {
             Case{"none", 0, 0, 3, "ForestCrate", origin, 0, nullptr},
             Case{"two and two", 2, 2, 3, "ForestCrate", origin, 2, nullptr},
             Case{"radius 0 stands on the spawner", 2, 2, 0, "ForestCrate", origin, 2, nullptr},
             Case{"outside the zone", 1, 1, 0, "ForestCrate", Vector3(0, 0, 23), 0, "Обьект вне зоны спавна"},
             Case{"a missing template", 1, 1, 0, "NoSuchCrate", origin, 0, "Null Prefab:Resource\\NoSuchCrate"},
         }) {
        SCOPED_TRACE(c.name);
        game::LocationController& copy =
            Copy(game::SpawnSettings{c.templateName, c.minCount, c.maxCount, c.radius, "Resource", false}, c.at);
        // The log is shared by all rows, so the message is counted before the spawn and must grow
        // by exactly one. Rows without a message skip the check.
        const int before = c.logged ? forest.Lines(c.logged) : 0;
        EXPECT_EQ(copy.Spawn(), c.made);
        EXPECT_EQ(static_cast<int>(copy.GetTransform().ChildCount()), c.made);
        if (c.radius == 0)
            for (platform::Transform* child : copy.GetTransform().Children()) {
                // On the walkable mesh nearest the spawner's own spot.
                Vector3 off = child->Position() - c.at;
                // Only the horizontal offset counts, as the walkable mesh may lie higher or lower
                // than the spawner.
                off.y = 0;
                EXPECT_LE(off.Magnitude(), game::LocationController::kNavSampleRadius);
            }
        if (c.logged) {
            EXPECT_EQ(forest.Lines(c.logged), before + 1);
        }
        // The crates are children of the copy and go with it, so the next row does not start among
        // them.
        platform::DestroyImmediate(copy.GetGameObject());
    }
}

// Covers the two ways into Spawn: the plain call respects a restored location, while passing true
// goes past that check.
TEST_F(ForestContent, ARestoredLocationGetsNothingButTheToolStillSpawns) {
    ASSERT_TRUE(forest.Started());
    game::LocationController& copy =
        Copy(game::SpawnSettings{"ForestCrate", 1, 1, 0, "Resource", false}, Shipped().GetTransform().Position());
    // Makes the location count as restored without a real revisit. From here on, the plain Spawn()
    // must return 0.
    game::LocationSaveManager::Instance()->ForcedSavable = true;
    EXPECT_EQ(copy.Spawn(), 0);
    EXPECT_EQ(copy.GetTransform().ChildCount(), 0u);
    EXPECT_EQ(copy.Spawn(true), 1) << "the tool entry spawns regardless";
    // The export tool writes the lists under their wrapper.
    const std::string json = copy.SpawnConfigJson();
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix of the text.
    EXPECT_EQ(json.rfind(R"({"SpawnGroups":[{)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("templateName":"ForestCrate")"), std::string::npos) << json;
}

TEST_F(ForestContent, ANoSpawnColliderOrATaggedNeighbourTakesTheSpot) {
    ASSERT_TRUE(forest.Started());
    game::LocationController& content = Shipped();
    // Six units from the spawner. The check that follows shows the spot is free at first, so a
    // later refusal comes from the object the test adds.
    const Vector3 spot = content.GetTransform().Position() + Vector3(0, 0, -6);
    EXPECT_TRUE(content.IsFreeSpot(spot));
    platform::GameObject& block = platform::GameObject::Create("NoSpawn");
    block.SetTag("NotForSpawn");
    // The box is 0.2 wide and centred 0.8 away, so it covers 0.7 to 0.9 along x, inside the
    // distance of 1.
    block.GetTransform().SetPosition(spot + Vector3(0.8f, 0, 0));
    block.AddComponent<platform::BoxCollider>().size = Vector3(0.2f, 1, 0.2f);
    // The collider is looked for only after a frame has passed, and the same goes for its removal
    // below. The tagged objects further down have no collider and are checked at once.
    forest.Engine().StepFrames(1);
    EXPECT_FALSE(content.IsFreeSpot(spot)) << "a no-spawn collider within 1";
    platform::DestroyImmediate(block);
    forest.Engine().StepFrames(1);

    // A saved object closer than sqrt(3), a decoration closer than 3.
    struct Case {
        const char* tag;
        float distance;
        bool free;
    };
    // Each tag is tried just inside and just outside its limit. For "Resource", 1.6 squared is
    // 2.56, below 3, and 1.8 squared is 3.24, above it. For "Decorations", 2.9 and 3.1 lie on
    // either side of 3.
    for (const Case c : {Case{"Resource", 1.6f, false}, Case{"Resource", 1.8f, true},
                         Case{"Decorations", 2.9f, false}, Case{"Decorations", 3.1f, true}}) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
        platform::GameObject& near = platform::GameObject::Create("Near");
        near.SetTag(c.tag);
        near.GetTransform().SetPosition(spot + Vector3(c.distance, 0, 0));
        EXPECT_EQ(content.IsFreeSpot(spot), c.free);
        // Removed before the next row, where a leftover neighbour could take the spot and hide the
        // result.
        platform::DestroyImmediate(near);
    }
}

} // namespace
} // namespace locationcontrollertest
