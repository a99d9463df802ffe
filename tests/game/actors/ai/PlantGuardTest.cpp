// The forest's dog guards the bush by the oil rig: taking the bush from afar
// sets the dog on the player at once; a disabled guard stops listening.

#include <gtest/gtest.h>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/ai/PlantGuard.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace {

TEST(PlantGuardTest, TakingTheGuardedBushSetsTheDogOnThePlayer) {
    doorstest::DoorScene forest{"Level02"};
    ASSERT_TRUE(forest.Started());
    auto* guard = doorstest::Shipped<game::PlantGuard>("DogGuardsBush");
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(guard->Listening());
    game::MeleeEnemyAI* dog = guard->guard.Get();
    ASSERT_NE(dog, nullptr);
    auto* bush = guard->plant->GetComponent<game::BushObject>();
    ASSERT_NE(bush, nullptr);
    forest.Engine().StepFrames(5);
    ASSERT_FALSE(dog->IsSpotting()) << "the dog stands far from the player's start";

    bush->Interact();
    EXPECT_TRUE(dog->IsSpotting());
    EXPECT_TRUE(dog->IsAggressive);
    EXPECT_EQ(forest.Lines("saw its plant taken"), 1);

    // Disabled, the guard hears no more.
    guard->SetEnabled(false);
    EXPECT_FALSE(guard->Listening());
}

} // namespace
