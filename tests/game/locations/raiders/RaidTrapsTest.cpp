// The raiders' house traps and portal point as shipped: the police station
// shuts once and opens again, a restored visit lays out no new loot, the
// portal trap lets its next enemy out only after the previous one left, and
// a portal arrival places the player at the portal point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "game/locations/scene/PoliceStationTrap.h"
#include "game/locations/scene/PortalArrivalPoint.h"
#include "game/locations/scene/SpawnZoneTrigger.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using gametest::RaidersHouseVisit;

// The traps are sprung through their own entry points, by PlayerEntered, by opening a door or by
// handing over a collider, and frames are then stepped until their timers and animators have moved
// on. Results are read from the trap's state and from the visit's log, which keeps its lines
// across a revisit. The arrival test works the other way round: it sets a stored flag before Enter
// and looks at where the player ends up.
game::PoliceStationTrap* Police() { return platform::FindObjectOfType<game::PoliceStationTrap>(); }
platform::GameObject* Named(const char* name) { return platform::GameObject::Find(name); }

// Picks the zone by its object's name, as a lookup by type alone could give another zone of the
// house. Null when no zone has that name.
game::SpawnZoneTrigger* PortalTrap() {
    for (game::SpawnZoneTrigger* zone : platform::FindObjectsOfType<game::SpawnZoneTrigger>())
        if (zone->GetGameObject().Name() == "PortalTrap") return zone;
    return nullptr;
}

// A missing parent and an empty one both count as 0, so a test that expects loot fails in either
// case.
std::size_t LootCount() {
    platform::GameObject* parent = Named("PoliceLoot");
    return parent ? static_cast<std::size_t>(parent->GetTransform().ChildCount()) : 0;
}

TEST(RaidTrapsTest, ThePoliceStationShutsOnceAndOpensAfterItsDelay) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    game::PoliceStationTrap* trap = Police();
    ASSERT_NE(trap, nullptr);
    // The loot lies there from the start, before anybody has sprung the trap.
    EXPECT_EQ(LootCount(), 1u);
    platform::GameObject* alarm = trap->alarm.Get();
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->ActiveSelf());
    // Checked before doors[0] is read; an empty list ends the test here.
    ASSERT_EQ(trap->doors.size(), 1u);
    platform::Animator* gate = trap->doors[0].Get();
    ASSERT_NE(gate, nullptr);
    trap->PlayerEntered();
    EXPECT_TRUE(trap->Triggered());
    EXPECT_TRUE(alarm->ActiveSelf());
    EXPECT_EQ(trap->Enemies().size(), 2u);
    // A second entry sends nobody more.
    trap->PlayerEntered();
    EXPECT_EQ(trap->Enemies().size(), 2u);
    EXPECT_EQ(visit.LoggedContaining("police station shuts").size(), 1u);
    // 0.1 s in two frames, enough for the gate's animator to reach its Shut state.
    visit.Engine().StepFrames(2, 0.05f);
    EXPECT_TRUE(gate->GetCurrentAnimatorStateInfo(0).IsName("Shut"));
    // 42 frames of 0.5 s make 21 s, which takes the trap past its delay and the gate into Opened.
    visit.Engine().StepFrames(42, 0.5f);
    EXPECT_FALSE(alarm->ActiveSelf());
    EXPECT_TRUE(gate->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    EXPECT_EQ(visit.LoggedContaining("police station opens again").size(), 1u);
    // Looks back over the whole run, so the two enemies must have had valid destinations from the
    // moment they were sent.
    EXPECT_EQ(visit.LoggedContaining("Wrong destination point"), std::vector<std::string>{});
}

TEST(RaidTrapsTest, ARestoredVisitLaysOutNoNewPoliceLoot) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    EXPECT_EQ(visit.LoggedContaining("police station lays out").size(), 1u);
    ASSERT_TRUE(visit.Revisit());
    // Without this, a house that had lost its trap would pass the count below as well.
    ASSERT_NE(Police(), nullptr);
    // The count covers both visits: 1 from the first Enter and 0 from the revisit. A second layout
    // would make it 2.
    EXPECT_EQ(visit.LoggedContaining("police station lays out").size(), 1u);
}

TEST(RaidTrapsTest, ThePortalTrapSendsTheNextEnemyOnlyAfterThePreviousLeft) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    game::SpawnZoneTrigger* trap = PortalTrap();
    ASSERT_NE(trap, nullptr);
    EXPECT_FALSE(trap->portalEffect.Get()->ActiveSelf());
    // The door in front of it springs it; a second start does nothing.
    game::DoorObject* door = nullptr;
    for (game::DoorObject* found : platform::FindObjectsOfType<game::DoorObject>())
        if (found->uniqueName == "RaidersPortalDoor") door = found;
    ASSERT_NE(door, nullptr);
    door->Open();
    EXPECT_TRUE(trap->Active());
    trap->Activate();
    EXPECT_TRUE(trap->portalEffect.Get()->ActiveSelf());
    // One second of frames: the first enemy comes out, and the closed gate then holds back the
    // second although time goes on.
    visit.Engine().StepFrames(20, 0.05f);
    EXPECT_EQ(trap->Spawned(), 1);
    EXPECT_FALSE(trap->GateOpen());
    platform::GameObject* first = trap->LastSpawned();
    ASSERT_NE(first, nullptr);
    auto* capsule = first->GetComponent<platform::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // An enemy need not carry a saver, but one that does must be kept out of the save.
    if (auto* saver = first->GetComponent<game::SaverLoaderObjectBase>()) {
        EXPECT_TRUE(saver->DontSave);
    }
    auto* ai = first->GetComponent<game::MeleeEnemyAI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->IsAggressive);
    // The enemy's leaving is played by hand with its own capsule; this is what lets the trap send
    // the next one.
    trap->OnTriggerExit(*capsule);
    visit.Engine().StepFrames(20, 0.05f);
    EXPECT_EQ(trap->Spawned(), 2);
    EXPECT_NE(trap->LastSpawned(), first);
    // Two lines for two enemies: the extra Activate above started no second run.
    EXPECT_EQ(visit.LoggedContaining("sends enemy").size(), 2u);
}

TEST(RaidTrapsTest, APortalArrivalPlacesThePlayerAtThePortalPointAndClearsTheFlag) {
    struct Case {
        bool flag;
        const char* spawn;
    };
    // Each case has a visit of its own, so the first arrival leaves nothing behind for the second.
    for (const Case& c : {Case{true, "PortalArrivalSpawn"}, Case{false, "PlayerSpawnPoint"}}) {
        SCOPED_TRACE(c.spawn);
        RaidersHouseVisit visit;
        // Has to be stored before Enter, because the spawn point is chosen while the scene comes
        // up.
        game::PrefsX::SetBool(game::PortalArrivalPoint::kPortalFlag, c.flag);
        ASSERT_TRUE(visit.Enter());
        game::LocationSettings* location = game::LocationSettings::Instance();
        ASSERT_NE(location, nullptr);
        platform::GameObject* expected = Named(c.spawn);
        ASSERT_NE(expected, nullptr);
        // Compares addresses: the location must point at this very transform, not at one in the
        // same place.
        EXPECT_EQ(location->PlayerSpawnPoint.Get(), &expected->GetTransform());
        // A portal arrival moves the death point too. The ordinary case makes no demand on it.
        if (c.flag) {
            EXPECT_EQ(location->DeathPoint.Get(), &expected->GetTransform());
        }
        auto* player = game::PlayerMainCharacterController::Instance();
        ASSERT_NE(player, nullptr);
        const platform::Vector3 at = player->GetTransform().Position();
        const platform::Vector3 want = expected->GetTransform().Position();
        // Only x and z are compared, within 2 units, which leaves the player free to settle in
        // height.
        EXPECT_NEAR(at.x, want.x, 2.0f);
        EXPECT_NEAR(at.z, want.z, 2.0f);
        // Holds in both cases: true is cleared by the arrival and false stays false, so a later
        // ordinary entry is not taken for a portal one.
        EXPECT_FALSE(game::PrefsX::GetBool(game::PortalArrivalPoint::kPortalFlag));
    }
}

} // namespace
