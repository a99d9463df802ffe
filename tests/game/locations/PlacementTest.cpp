// The location root's placement of the player on a baked floor, and the
// approach rules: spots, inside the min range, and the reach.
#include <gtest/gtest.h>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/locations/interactables/ApproachPlan.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/player/PlayerWorld.h"

namespace locationstest {
namespace {

using platform::Vector3;

// Each test makes the player first and the location root second, because the root places the
// player while it is being activated and the tests read the result without running a frame.
class PlacementTest : public playertest::PlayerWorld {
protected:
    PlacementTest() : PlayerWorld(true) {}

    // The root and the interaction spots refer to places by transform, so a bare scene object at
    // the wanted position is enough to stand for one.
    platform::Transform& Point(const std::string& name, Vector3 at) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetPosition(at);
        return go.GetTransform();
    }
    game::LocationSettings& Root(platform::Transform* spawn, platform::Transform* look = nullptr,
                                 platform::Transform* bunker = nullptr) {
        platform::GameObject& go = platform::GameObject::Create("Location");
        // The object stays inactive until the three points are assigned, since activating it is
        // what triggers the placement. A null look target or bunker point means that the location
        // has none.
        go.SetActive(false);
        auto& root = go.AddComponent<game::LocationSettings>();
        root.PlayerSpawnPoint = spawn;
        root.LookAtTarget = look;
        root.BunkerEntryPoint = bunker;
        go.SetActive(true);
        return root;
    }
    // Declared before the binding that refers to it, so the tables are built first and destroyed
    // last.
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
};

TEST_F(PlacementTest, ThePlayerGoesToTheNearestWalkablePointWithinTwoOrToTheSpawnPoint) {
    struct Case {
        const char* name;
        Vector3 spawn;
        bool vehicle;
        bool bunker;
        Vector3 expected;
        float tolerance;
    };
    // Far from both the spawn and the bunker point, so a player who was not placed is easily told
    // from one who was.
    const Vector3 start(-5, 0, 0);
    const std::vector<Case> cases = {
        {"on the floor", Vector3(5, 0, 3), false, false, Vector3(5, 0, 3), 0.3f},
        {"1.5 above the floor: sampled down", Vector3(5, 1.5f, 3), false, false, Vector3(5, 0, 3), 0.3f},
        {"2.6 above the floor: the spawn point itself", Vector3(5, 2.7f, 3), false, false, Vector3(5, 2.7f, 3), 0.15f},
        {"arriving by vehicle: not placed", Vector3(5, 0, 3), true, false, start, 0.15f},
        {"through a bunker door: at the entry point", Vector3(5, 0, 3), false, true, Vector3(8, 0, -6), 0.3f},
    };
    // The agent cannot stand on the spawn point that is off the mesh.
    ExpectError("not close enough to the NavMesh");
    for (const Case& c : cases) {
        auto& player = MakePlayer(start);
        // This flag is static and outlives the player, so it is set before the root wakes and
        // reset below; left on, it would keep the next row's player from being placed.
        game::PlayerMainCharacterController::SetArrivingByVehicle(c.vehicle);
        // The bunker point is given to the root in every row, so it is this key and not the point
        // that sends the player to (8, 0, -6) instead of the spawn.
        if (c.bunker) game::PrefsStore::SetInt("BunkerEnter", 1);
        auto& root = Root(&Point("Spawn", c.spawn), nullptr, &Point("Bunker", Vector3(8, 0, -6)));
        const Vector3 at = player.GetTransform().Position();
        EXPECT_NEAR(Vector3::Distance(at, c.expected), 0, c.tolerance) << c.name;
        EXPECT_FALSE(game::PrefsStore::HasKey("BunkerEnter")) << c.name << ": the key is cleared after use";
        game::PlayerMainCharacterController::SetArrivingByVehicle(false);
        // Removed at once rather than at a later frame, so that the next row starts without the
        // old root and player.
        platform::DestroyImmediate(root.GetGameObject());
        platform::DestroyImmediate(player.GetGameObject());
    }
}

TEST_F(PlacementTest, TheLookAtTargetTurnsThePlayerAndWithoutOneTheFacingStays) {
    auto& player = MakePlayer(Vector3(-5, 0, 0));
    // A yaw of 90 faces along +x, which differs from the 180 expected later, so each half of the
    // test can fail on its own.
    player.GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    auto& root = Root(&Point("Spawn", Vector3(5, 0, 3)));
    EXPECT_NEAR(player.GetTransform().EulerAngles().y, 90, 0.5f);
    platform::DestroyImmediate(root.GetGameObject());
    // From (5, 0, 3) the target at (5, 0, -3) lies straight along -z, which is a yaw of 180.
    Root(&Point("Spawn2", Vector3(5, 0, 3)), &Point("Look", Vector3(5, 0, -3)));
    EXPECT_NEAR(player.GetTransform().EulerAngles().y, 180, 0.5f);
}

TEST_F(PlacementTest, ApproachRules) {
    struct Case {
        const char* name;
        float minRange, maxRange;
        Vector3 character;
        bool spot;
        Vector3 expectedPoint;
        float expectedStop;
    };
    const Vector3 focus(6, 0, 0);
    // In the first row 0.1 from the focus plus a stop of 1.3 gives 1.4, inside the reach of 1.5.
    // In the second the character is 1 away, under the minimum of 2, so it backs off on its own
    // side to (2 + 4) / 2 = 3, at x = 9. In the third the stand point is 3 from the focus, beyond
    // maxRange, and is still used as it is.
    const std::vector<Case> cases = {
        {"from afar: next to the focus, stopping within the reach", 0, 1.5f, Vector3(12, 0, 0), false,
         Vector3(6.1f, 0, 0), 1.3f},
        {"inside the min range: back to the middle of the ranges", 2, 4, Vector3(7, 0, 0), false, Vector3(9, 0, 0),
         0.05f},
        {"a spot: its stand point", 0, 1.5f, Vector3(12, 0, 0), true, Vector3(6, 0, 3), 0.05f},
    };
    for (const Case& c : cases) {
        platform::GameObject& go = platform::GameObject::Create("Target");
        go.GetTransform().SetPosition(focus);
        auto& target = go.AddComponent<game::WalkieObject>();
        target.minRange = c.minRange;
        target.maxRange = c.maxRange;
        if (c.spot) {
            game::InteractionSpot spot;
            spot.standPoint = &Point("Stand", Vector3(6, 0, 3));
            spot.lookPoint = &Point("LookAt", Vector3(6, 0, 0));
            target.interactionSpots.push_back(spot);
        }
        // The plan is worked out from the target and a bare position; no player exists in this
        // test and nothing moves.
        const game::ApproachPlan plan = game::PlanApproach(target, c.character);
        EXPECT_TRUE(plan.reachable) << c.name;
        EXPECT_NEAR(plan.point.x, c.expectedPoint.x, 0.2f) << c.name;
        EXPECT_NEAR(plan.point.z, c.expectedPoint.z, 0.2f) << c.name;
        // The tolerance keeps the first row's stop under 1.45 and so within the reach, and the
        // other two under 0.2.
        EXPECT_NEAR(plan.stoppingDistance, c.expectedStop, 0.15f) << c.name;
        platform::DestroyImmediate(go);
    }
}

} // namespace
} // namespace locationstest
