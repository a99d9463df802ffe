// The first bunker floor's scene behaviours as shipped: the exit marker of the
// location's bounds, the jammed door with its trap, the door that shuts behind
// the player, the emergency exit (its door held until the player nears, its lamp
// turning green) and the generator that opens the turret
// battle, also as a revisit restores them; the turret zone's spawn point.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/doors/DoorObjectUnableToFix.h"
#include "game/locations/doors/DoorObjectUnableToFixAfterPassing.h"
#include "game/locations/doors/GeneratorObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/scene/LocationBounds.h"
#include "game/locations/scene/SpawnPointController.h"
#include "game/locations/scene/SpawnZoneTrigger.h"
#include "game/locations/scripts/OpenDoorTrigger.h"
#include "game/locations/traps/ElectricTrap.h"
#include "game/locations/traps/PortalLightController.h"
#include "game/actors/character/EnemyCharacter.h"
#include "platform/nav/NavMeshAgent.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace doorstest {
namespace {

using platform::Vector3;

// The monologue lines the bus carried.
class Monologue : public platform::Object {
    HF_TYPE_BODY(Monologue)
public:
    // Messages are kept in order of arrival and repeats are kept too, so comparing the whole
    // vector also catches a line that is said twice.
    std::vector<std::string> lines;
    void OnMessage(const game::MessageEvent& e) { lines.push_back(e.Message); }
};
HF_TYPE(Monologue, "Tests.Doors.Monologue", HF_BASES(platform::Object))

class BunkerFloor : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the floor is set up before the
    // listener joins the bus. Lines sent while the fixture's floor is being constructed are
    // therefore not recorded.
    BunkerFloor() { Listen(); }
    // The body runs before the members are destroyed, so the listener leaves the bus while it
    // still exists. Without this the bus could go on calling a destroyed object.
    ~BunkerFloor() override { Quiet(); }
    void Listen() {
        // With no game core or no bus, bus_ stays null, nothing is recorded, and Quiet has nothing
        // to undo.
        if (game::GameCore* core = game::GameCore::Instance()) {
            bus_ = core->Bus();
            if (bus_) bus_->Subscribe<game::MessageEvent>(&monologue, &Monologue::OnMessage);
        }
    }
    void Quiet() {
        // The remembered bus is compared with the core's current one before it is used. If the
        // core is gone or carries another bus, the old pointer is not dereferenced, just dropped.
        if (bus_ && game::GameCore::Instance() && game::GameCore::Instance()->Bus() == bus_)
            bus_->Unsubscribe<game::MessageEvent>(&monologue, &Monologue::OnMessage);
        bus_ = nullptr;
    }
    // The game core's bus outlives the floor: what the restore says is heard.
    bool Revisit() {
        // Cleared before the floor is entered again, so lines afterwards holds what was said from
        // the revisit on and nothing of the first visit. The subscription is not renewed here.
        monologue.lines.clear();
        return floor.Revisit();
    }
    // Dereferenced without a check, so call it after the test has asserted that the floor started.
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }

    DoorScene floor{"bunker_01_floor1"};
    Monologue monologue;

private:
    framework::EventManager* bus_ = nullptr;
};

TEST_F(BunkerFloor, TheExitMarkerSwingsBetweenThePlayerAndTheNearestEdge) {
    ASSERT_TRUE(floor.Started());
    game::LocationBounds* bounds = game::LocationBounds::Instance();
    ASSERT_NE(bounds, nullptr) << "the floor carries its bounds";
    ASSERT_NE(bounds->marker.Get(), nullptr);
    EXPECT_EQ(bounds->marker->GetGameObject().Name(), game::LocationBounds::kMarkerName);
    struct Case {
        Vector3 player;
        Vector3 axis;
        Vector3 atZero;  // c: the edge
        Vector3 atPi;    // s: a step from the player
    };
    // The shipped bounds: centre (0, 1.5, 0), half-extents (11.5, 1.5, 11.5).
    const Case cases[] = {
        {{10, 2, 3}, {1, 0, 0}, {11.5f, 2, 3}, {11, 2, 3}},
        {{-10, 2, 3}, {-1, 0, 0}, {-11.5f, 2, 3}, {-11, 2, 3}},
        {{0, 0, 0}, {1, 0, 0}, {11.5f, 0, 0}, {1, 0, 0}},
        {{30, 1, 0}, {1, 0, 0}, {11.5f, 1, 0}, {30, 1, 0}},  // outside: from the player itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player.x << ", " << c.player.y << ", " << c.player.z);
        // The axis keeps its sign: x = -10 gives (-1, 0, 0). A player at the exact centre has no
        // strongest axis, and the expected answer there is +x.
        EXPECT_EQ(game::LocationBounds::StrongestAxis(c.player), c.axis);
        // At time zero the marker is on the edge, with the player's other two coordinates kept:
        // (10, 2, 3) gives (11.5, 2, 3).
        EXPECT_LT((bounds->MarkerPosition(c.player, 0) - c.atZero).Magnitude(), 1e-4f);
        // Half a swing later it is one unit from the player along the axis, 10 + 1 = 11. At x =
        // 30, already past the edge at 11.5, no step is added and it sits on the player.
        EXPECT_LT((bounds->MarkerPosition(c.player, std::numbers::pi_v<float>) - c.atPi).Magnitude(), 1e-4f);
    }
    floor.Engine().StepFrames(1);
    // Computed from the same player position and clock as the frame just stepped. Another step
    // between the two would move the marker away from this value.
    const Vector3 expected = bounds->MarkerPosition(Player().GetTransform().Position(), platform::Time::time());
    EXPECT_LT((bounds->marker->Position() - expected).Magnitude(), 1e-3f) << "the marker follows the player";
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheJammedDoorShocksStillBlocksAndSendsThePlayerElsewhere) {
    ASSERT_TRUE(floor.Started());
    auto& door = floor.Door<game::DoorObjectUnableToFix>("JammedDoor_1");
    game::ElectricTrap* trap = door.doorTrap.Get();
    ASSERT_NE(trap, nullptr);
    EXPECT_FALSE(trap->Disarmed()) << "the trap in front of the door is live";
    ASSERT_TRUE(door.CanInteract());
    door.Interact();
    const DoorLooks jammed{true, "DoorOpen", "DoorClosed", true, true, false};
    EXPECT_EQ(LooksOf(door), jammed) << "it reads as open, yet blocks the way";
    // Half a second falls inside the trap's pulse and before the spoken line, so the trap must be
    // live while lines is still empty. Two more seconds cover both the end of the pulse and the
    // line.
    floor.StepSeconds(0.5f);
    EXPECT_EQ(trap->GetGameObject().Tag(), "Trap") << "the jam's animation pulsed the trap";
    EXPECT_TRUE(trap->effect.Get()->ActiveSelf());
    EXPECT_TRUE(monologue.lines.empty());
    floor.StepSeconds(2.0f);
    EXPECT_TRUE(trap->Disarmed()) << "the pulse ends after the re-arm delay";
    EXPECT_FALSE(trap->effect.Get()->ActiveSelf());
    EXPECT_EQ(monologue.lines, std::vector<std::string>{"It's jammed. I have to find another door."});

    ASSERT_TRUE(Revisit());
    // The door is looked up again after the revisit; the door and trap from the first visit are
    // not used past this point.
    auto& again = floor.Door<game::DoorObjectUnableToFix>("JammedDoor_1");
    EXPECT_EQ(LooksOf(again), jammed) << "restored jammed";
    // Longer than the 2.5 seconds in which the first jam had spoken, so silence here means the
    // line is not coming rather than merely late.
    floor.StepSeconds(3.0f);
    EXPECT_TRUE(monologue.lines.empty()) << "a restored jam says nothing";
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheClosingDoorShutsBehindThePlayerAndUnnamedDoorsDrawTheirOwnNumbers) {
    ASSERT_TRUE(floor.Started());
    game::DoorObjectUnableToFixAfterPassing* door = nullptr;
    // The loop keeps the last door found. If there is none, the pointer stays null and the assert
    // below ends the test.
    for (auto* found : platform::FindObjectsOfType<game::DoorObjectUnableToFixAfterPassing>()) door = found;
    ASSERT_NE(door, nullptr);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the name begins with the prefix.
    EXPECT_EQ(door->uniqueName.rfind(game::DoorObjectUnableToFixAfterPassing::kNamePrefix, 0), 0u)
        << "the shipped door has no name of its own: " << door->uniqueName;

    // A named copy keeps its name and draws no number; two unnamed ones draw two.
    auto& named = platform::Instantiate(*door);
    EXPECT_EQ(named.uniqueName, door->uniqueName);
    const std::string shipped = door->uniqueName;
    // The source's name is emptied so that both copies start without one, and it is put back once
    // they are made. The saved string is a copy, so clearing the field does not affect it.
    door->uniqueName.clear();
    auto& first = platform::Instantiate(*door);
    auto& second = platform::Instantiate(*door);
    door->uniqueName = shipped;
    EXPECT_NE(first.uniqueName, second.uniqueName);
    EXPECT_NE(first.uniqueName, shipped);
    // The copies are removed before the passage is tested, leaving the shipped door to act alone.
    platform::Destroy(named.GetGameObject());
    platform::Destroy(first.GetGameObject());
    platform::Destroy(second.GetGameObject());

    door->Open();
    ASSERT_TRUE(door->IsOpen());
    // One unit below the door's own position, which counts as standing in the doorway. The later
    // move to the origin counts as having passed.
    Player().GetTransform().SetPosition(door->GetTransform().Position() + Vector3(0, -1, 0));
    floor.Engine().StepFrames(5);
    EXPECT_TRUE(door->IsOpen()) << "it waits while the player is in the doorway";
    Player().GetTransform().SetPosition({0, 0, 0});
    floor.Engine().StepFrames(5);
    // Closed as every door closes: usable again, the passage's blockers stay down.
    const DoorLooks shut{false, "Resource", "DoorClosed", true, false, true};
    EXPECT_EQ(LooksOf(*door), shut) << "shut behind the player";
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheEmergencyExitOpensItsDoorWhenThePlayerWalksIn) {
    ASSERT_TRUE(floor.Started());
    auto& door = floor.Door<game::BunkerDoorObject>("EmergencyDoor_1");
    EXPECT_FALSE(door.IsOpen());
    // The player is only moved, with no call to Interact, so the opening has to come from the
    // door's own trigger during the next frames.
    Player().GetTransform().SetPosition({10, 0, -6});
    floor.Engine().StepFrames(5);
    EXPECT_TRUE(door.IsOpen());
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheEmergencyDoorWaitsDisabledUntilThePlayerComesNearThenItsLampTurnsGreen) {
    ASSERT_TRUE(floor.Started());
    auto& door = floor.Door<game::BunkerDoorObject>("EmergencyDoor_1");
    auto* trigger = door.GetComponentInChildren<game::OpenDoorTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->Door(), &door);
    game::PortalLightController* lamp = trigger->portalLight.Get();
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(lamp->Lamp(), nullptr);
    EXPECT_FALSE(door.Enabled()) << "held until the player comes near";
    floor.StepSeconds(0.5f);
    // Red and orange both have full red and little green, so these two bounds hold wherever in the
    // pulse the half second lands.
    EXPECT_GT(lamp->Lamp()->color.r, 0.9f) << "pulsing between red and orange";
    EXPECT_LT(lamp->Lamp()->color.g, 0.6f);

    Player().GetTransform().SetPosition({9, 0, -6});
    floor.Engine().StepFrames(3);
    EXPECT_TRUE(door.Enabled());
    floor.StepSeconds(2.0f);
    const platform::Color green = lamp->Lamp()->color;
    EXPECT_NEAR(green.r, 0, 1e-3f);
    EXPECT_NEAR(green.g, 1, 1e-3f);
    EXPECT_NEAR(green.b, 0, 1e-3f);

    // A lamp set to no duration keeps the colour it has: each fade waits its
    // frame and blends nothing, so the frames go on.
    lamp->duration = 0;
    const platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Two clearly different colours are given so that any blending would show. After a few frames
    // to settle, the lamp must hold exactly the same colour from frame to frame.
    lamp->SetColors(red, blue);
    floor.Engine().StepFrames(3);
    const platform::Color kept = lamp->Lamp()->color;
    for (int frame = 0; frame < 4; ++frame) {
        floor.Engine().StepFrames(1);
        EXPECT_EQ(lamp->Lamp()->color, kept) << "frame " << frame;
    }
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheGeneratorOpensTheTurretBattleAndARestoreSpawnsNothing) {
    ASSERT_TRUE(floor.Started());
    auto& generator = floor.Door<game::GeneratorObject>("TurretGenerator_1");
    game::SpawnZoneTrigger* zone = generator.spawnZone.Get();
    ASSERT_NE(zone, nullptr);
    // Exactly one light is required here, which is what makes the later reads of lights[0] valid.
    ASSERT_EQ(generator.lights.size(), 1u);
    // The preference must start out false, otherwise finding it true after the interaction would
    // prove nothing.
    EXPECT_FALSE(game::PrefsX::GetBool(game::GeneratorObject::kBattlePreference, false));
    const std::string started = "That's all for now.";

    generator.Interact();
    floor.StepSeconds(1.2f);
    EXPECT_TRUE(generator.IsOpen());
    EXPECT_FALSE(generator.CanInteract());
    EXPECT_EQ(generator.GetGameObject().Tag(), "DoorOpen");
    EXPECT_TRUE(game::PrefsX::GetBool(game::GeneratorObject::kBattlePreference, false));
    EXPECT_EQ(monologue.lines, std::vector<std::string>{started});
    EXPECT_FLOAT_EQ(generator.lights[0]->intensity, game::GeneratorObject::kLightIntensity);
    EXPECT_TRUE(generator.particles[0]->IsPlaying());
    EXPECT_TRUE(zone->Active());
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
    EXPECT_GE(zone->Spawned(), 1);

    // Reset by hand, so that the true read after the revisit must come from the restore and cannot
    // be left over from the first visit.
    game::PrefsX::SetBool(game::GeneratorObject::kBattlePreference, false);
    ASSERT_TRUE(Revisit());
    auto& restored = floor.Door<game::GeneratorObject>("TurretGenerator_1");
    EXPECT_TRUE(restored.IsOpen());
    EXPECT_TRUE(game::PrefsX::GetBool(game::GeneratorObject::kBattlePreference, false));
    // Revisit emptied the list first, so this single line is the restore's own.
    EXPECT_EQ(monologue.lines, std::vector<std::string>{started}) << "the restore says it again";
    floor.Engine().StepFrames(2);
    EXPECT_FALSE(restored.spawnZone->Active()) << "a restore spawns nothing";
    EXPECT_FLOAT_EQ(restored.lights[0]->intensity, game::GeneratorObject::kLightIntensity);
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(BunkerFloor, TheTurretSpawnPointIsTakenWhileAWalkerStandsOnItAndFreeOnceItLeaves) {
    ASSERT_TRUE(floor.Started());
    auto& generator = floor.Door<game::GeneratorObject>("TurretGenerator_1");
    game::SpawnZoneTrigger* zone = generator.spawnZone.Get();
    ASSERT_NE(zone, nullptr);
    auto* point = zone->GetComponent<game::SpawnPointController>();
    ASSERT_NE(point, nullptr) << "the turret zone carries its spawn point";
    EXPECT_FALSE(point->IsFree()) << "as the scene sets it";
    const std::size_t before = platform::FindObjectsOfType<game::EnemyCharacter>().size();
    // The zone is started directly, without the generator, so this test does not depend on the
    // interaction or its delays.
    zone->StartSpawning();
    floor.Engine().StepFrames(3);
    game::EnemyCharacter* walker = nullptr;
    // A creature counts as the walker when it is within half a unit of the zone, whose object also
    // carries the spawn point. If several qualify, the last one found is used.
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>())
        if ((enemy->GetTransform().Position() - zone->GetTransform().Position()).Magnitude() < 0.5f) walker = enemy;
    ASSERT_NE(walker, nullptr) << before << " creatures before the zone started";
    // The scene ships this as false, so it is forced to true first. Reading false two frames later
    // then shows that the point noticed the walker and wrote the value itself.
    point->isFree = true;
    floor.Engine().StepFrames(2);
    EXPECT_FALSE(point->IsFree()) << "a walker stays on it";
    ASSERT_TRUE(walker->GetComponent<platform::NavMeshAgent>()->Warp({0, 0, 5}));
    floor.Engine().StepFrames(3);
    // Nothing in the test sets the flag again after the warp, so the point has to free itself
    // within the three frames.
    EXPECT_TRUE(point->IsFree()) << "the walker left";
    gametest::ExpectNoErrors(floor.Log());
}

} // namespace
} // namespace doorstest
