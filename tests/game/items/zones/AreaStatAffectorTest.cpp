// A zone changes a character's stat on entry, every interval inside and on
// leaving. Each occupant has its own routine: one character's exit leaves the
// other's running and stops its own, and disabling the zone stops them all.
#include <gtest/gtest.h>

#include <memory>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "game/items/zones/AreaStatAffector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/engine/TestWorld.h"

namespace zonetest {
namespace {

// A character with one stat of its own, as the player's inventory side has.
class StatsCharacter : public platform::Behaviour, public game::ICharacterStats {
public:
    game::StatsCollection stats;
    game::StatsCollection& Stats() override { return stats; }
    const game::StatsCollection& Stats() const override { return stats; }
};

// The zone is 2 wide around the origin and so ends at 1 on each axis; 10 is well clear of it.
const platform::Vector3 kOutside{10, 0, 0};

// Builds one trigger volume at the origin with the affector on it. The amounts and the interval
// are not set here, so the tests rest on the affector's defaults: as the expected values show, 10
// on entry, 2 for each second inside and 2 on leaving.
class AreaStatAffectorTest : public platform::testing::TestWorld {
protected:
    AreaStatAffectorTest() {
        platform::RegisterPhysicsComponents();
        radiation.ID = 22;
        radiation.StatName = "Radiation";
        radiation.Category = "Vitals";
        radiation.MaxValue = 100;
        auto& go = platform::GameObject::Create("RadiationPuddle");
        auto& volume = go.AddComponent<platform::BoxCollider>();
        volume.size = {2, 2, 2};
        volume.isTrigger = true;
        zone = &go.AddComponent<game::AreaStatAffector>();
        zone->stat = radiation;
    }

    // A character standing outside the zone, its stat at 0.
    StatsCharacter& MakeCharacter(const char* name) {
        auto& go = platform::GameObject::Create(name);
        // Moved out before the collider is added, so the character does not begin its life
        // touching the zone.
        go.GetTransform().SetPosition(kOutside);
        auto& body = go.AddComponent<platform::Rigidbody>();
        // Kinematic and without gravity, the body stays exactly where a test puts it.
        body.isKinematic = true;
        body.useGravity = false;
        go.AddComponent<platform::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        auto& character = go.AddComponent<StatsCharacter>();
        character.stats.Add("Vitals", std::make_shared<game::Stat>(radiation));
        Step();
        return character;
    }
    static float Value(StatsCharacter& character) { return character.stats.Get("Vitals", "Radiation")->currentValue(); }
    // Includes one step, so a caller can check the effect of the entry or exit right away.
    void Move(StatsCharacter& character, platform::Vector3 to) {
        character.GetTransform().SetPosition(to);
        Step();
    }
    // Adding a half before the cut rounds to the nearest frame count; otherwise a quotient
    // slightly below a whole number would lose a frame. With frames of 0.02 s, 0.5 s would give
    // 25.5 and so 25 steps.
    void Wait(float seconds) { Step(static_cast<int>(seconds / platform::Engine::kDefaultDelta + 0.5f)); }

    game::StatDefinition radiation;
    game::AreaStatAffector* zone = nullptr;
};

TEST_F(AreaStatAffectorTest, OneOccupantGetsTheEnterStayAndExitChanges) {
    struct Case {
        const char* name;
        float secondsInside;
        bool changeWhileInside;
        float expected;
    };
    // Entry and exit alone give 10 + 2 = 12. In 2.5 s the interval passes twice, which gives 10 +
    // 2 + 2 + 2 = 16.
    const Case cases[] = {
        {"out before one interval: enter and exit only", 0.5f, true, 12},
        {"out after 2.5 s: two stay changes", 2.5f, true, 16},
        {"no stay changes when switched off", 2.5f, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zone->changeWhileInside = c.changeWhileInside;
        StatsCharacter& character = MakeCharacter("Walker");
        int stays = 0;
        auto counting = zone->OnStay.Connect([&](game::ICharacterStats&, game::Stat&) { ++stays; });
        Move(character, {0, 0, 0});
        EXPECT_FLOAT_EQ(Value(character), 10) << "the enter change at once";
        Wait(c.secondsInside);
        Move(character, kOutside);
        EXPECT_FLOAT_EQ(Value(character), c.expected);
        EXPECT_EQ(zone->OccupantCount(), 0u);
        EXPECT_EQ(zone->RunningRoutines(), 0u);
        // Longer than the interval, so a routine that survived the exit would show in the value.
        Wait(3);
        EXPECT_FLOAT_EQ(Value(character), c.expected) << "nothing once outside";
        // Derives the number of stay changes from the expected value: (16 - 12) / 2 = 2, and 0
        // where 12 is expected.
        EXPECT_EQ(stays, static_cast<int>((c.expected - 12) / 2));
        platform::DestroyImmediate(character.GetGameObject());
    }
}

TEST_F(AreaStatAffectorTest, EachOccupantHasItsOwnRoutine) {
    StatsCharacter& first = MakeCharacter("First");
    StatsCharacter& second = MakeCharacter("Second");
    Move(first, {0, 0, 0});
    Wait(0.5f);
    Move(second, {0.3f, 0, 0});
    EXPECT_EQ(zone->RunningRoutines(), 2u);
    // The first has now been inside for about 1.3 s and the second for about 0.8 s, so the
    // interval has passed for only one of them.
    Wait(0.8f);
    // The first has had one stay change (at 1 s), the second none yet.
    Move(first, kOutside);
    EXPECT_FLOAT_EQ(Value(first), 14);
    EXPECT_EQ(zone->RunningRoutines(), 1u) << "the first's exit leaves the second's routine running";
    // Brings the second to about 3.3 s inside, which is three stay changes: 10 + 3 * 2 = 16, and
    // 18 after its exit.
    Wait(2.5f);
    EXPECT_FLOAT_EQ(Value(first), 14) << "the first's routine stopped with its exit";
    EXPECT_FLOAT_EQ(Value(second), 16) << "the second still gets its stay changes";
    Move(second, kOutside);
    EXPECT_FLOAT_EQ(Value(second), 18);
    EXPECT_EQ(zone->RunningRoutines(), 0u);
}

TEST_F(AreaStatAffectorTest, DisablingTheZoneStopsEveryRoutine) {
    StatsCharacter& first = MakeCharacter("First");
    StatsCharacter& second = MakeCharacter("Second");
    Move(first, {0, 0, 0});
    Move(second, {0.3f, 0, 0});
    zone->SetEnabled(false);
    EXPECT_EQ(zone->RunningRoutines(), 0u);
    Wait(3);
    EXPECT_FLOAT_EQ(Value(first), 10);
    EXPECT_FLOAT_EQ(Value(second), 10);
    Move(first, kOutside);
    EXPECT_FLOAT_EQ(Value(first), 10) << "a disabled zone makes no exit change";
}

TEST_F(AreaStatAffectorTest, AnOccupantDestroyedInsideIsForgotten) {
    StatsCharacter& first = MakeCharacter("First");
    Move(first, {0, 0, 0});
    platform::DestroyImmediate(first.GetGameObject());
    // Waits past one interval, since the routine is expected to notice the loss only when it next
    // wakes. The reference to the first character is no longer valid here.
    Wait(1.5f);
    EXPECT_EQ(zone->RunningRoutines(), 0u) << "its routine ended at the next interval";
    StatsCharacter& second = MakeCharacter("Second");
    Move(second, {0, 0, 0});
    // The count must be 1, not 2, so the destroyed character is no longer held as an occupant.
    EXPECT_EQ(zone->OccupantCount(), 1u);
}

TEST_F(AreaStatAffectorTest, ASensorReachingInIsNotTheCharacterInside) {
    StatsCharacter& character = MakeCharacter("Walker");
    // A use-range sensor as the player carries, far wider than its body.
    character.GetGameObject().GetComponent<platform::BoxCollider>()->size = {5, 5, 5};
    // The widened box reaches 2.5 to each side and so spans 0 to 5, overlapping the zone that ends
    // at 1, while the character's own position lies outside.
    Move(character, {2.5f, 0, 0});
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Value(character), 0) << "touching, its position outside";
    // The colliders overlapped already, so no new contact marks this entry; the zone has to follow
    // the position of what touches it.
    Move(character, {0.5f, 0, 0});
    EXPECT_FLOAT_EQ(Value(character), 10) << "its position came inside";
    Move(character, {2.5f, 0, 0});
    EXPECT_FLOAT_EQ(Value(character), 12) << "its position went out while the sensor still touches";
    EXPECT_EQ(zone->OccupantCount(), 0u);
}

TEST_F(AreaStatAffectorTest, AStatTheCharacterLacksIsLoggedAndLeftAlone) {
    ExpectError("RadiationPuddle: the character has no stat Vitals/Toxins");
    // Renames the stat for the zone only. The character is still built with Radiation, so the
    // zone's lookup finds nothing.
    zone->stat.StatName = "Toxins";
    StatsCharacter& character = MakeCharacter("Walker");
    Move(character, {0, 0, 0});
    Wait(1.5f);
    Move(character, kOutside);
    EXPECT_FLOAT_EQ(Value(character), 0);
    EXPECT_EQ(zone->OccupantCount(), 0u);
    EXPECT_EQ(zone->RunningRoutines(), 0u);
    // Entry, more than one interval inside and the exit together may log only the one error.
    EXPECT_EQ(log.Errors().size(), 1u) << "logged once";
}

}  // namespace
}  // namespace zonetest
