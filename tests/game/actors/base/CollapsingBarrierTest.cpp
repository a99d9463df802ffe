// The tutorial bunker's hidden passage: walking into its trigger collapses
// the barrier once, its covers go and the navigation mesh opens through it;
// and the player's equipment slots, each tied to the object that shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/base/CollapsingBarrier.h"
#include "game/locations/scripts/HiddenRoom.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::Vector3;

// The whole game is booted and the tutorial bunker entered before each test, and SetUp collects
// the barrier, its obstacle and its two covers. The tests collapse the barrier by moving the
// player with Put or by calling Collapse, then step the engine. They judge the outcome through
// PassageBlocked, which asks the navigation mesh, and CoversLeft, which counts surviving objects.
// The equipment slot test uses the same booted game for its player.
class HiddenPassage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartUp(true));
        game.Engine().StepFrames(60);
        ASSERT_TRUE(gametest::EnterLocation(game, "bunker_tutorial"));
        platform::GameObject* object = platform::GameObject::Find("HiddenPassageBarrier");
        ASSERT_NE(object, nullptr);
        barrier = object->GetComponent<game::CollapsingBarrier>();
        ASSERT_NE(barrier, nullptr);
        obstacle = object->GetComponent<platform::NavMeshObstacle>();
        ASSERT_NE(obstacle, nullptr);
        ASSERT_EQ(barrier->obstacle.Get(), obstacle);
        covers = {platform::GameObject::Find("HiddenPassageCover"), platform::GameObject::Find("HiddenPassageRubble")};
        ASSERT_NE(covers[0].Get(), nullptr);
        ASSERT_NE(covers[1].Get(), nullptr);
    }
    void Put(Vector3 at, int frames) {
        game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
        // The agent keeps its own place on the navigation mesh, so it is warped along with the
        // transform; otherwise the two would disagree about where the player stands.
        if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->Warp(at);
        player->GetTransform().SetPosition(at);
        game.Engine().StepFrames(frames);
    }
    // A straight walk across the passage, blocked while the barrier stands.
    static bool PassageBlocked() {
        platform::NavMeshHit hit;
        // The ray returns true when something on the mesh stops it before the target, so true
        // means blocked. It runs along x = 6 from z = 4 to z = 8.
        return platform::NavMesh::Raycast(Vector3(6, 0, 4), Vector3(6, 0, 8), hit, platform::NavMesh::AllAreas);
    }
    int CoversLeft() const {
        int left = 0;
        for (const auto& cover : covers) left += cover.Get() != nullptr;
        return left;
    }

    // Declared before the game because members are built in order and destroyed in reverse: the
    // folder exists when the game takes its path and outlives it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::CollapsingBarrier* barrier = nullptr;
    platform::NavMeshObstacle* obstacle = nullptr;
    // Weak references, since a collapse destroys the covers: Get then gives null, which CoversLeft
    // relies on.
    std::vector<platform::WeakRef<platform::GameObject>> covers;
};

TEST_F(HiddenPassage, WalkingIntoTheTriggerCollapsesTheBarrierAndOpensTheWay) {
    EXPECT_FALSE(barrier->collapsed);
    EXPECT_TRUE(PassageBlocked());
    EXPECT_EQ(CoversLeft(), 2);

    // Several frames are run so that the trigger can notice the player and the covers' removal can
    // finish before the checks.
    Put(Vector3(4, 0, 4), 3);
    EXPECT_TRUE(barrier->collapsed);
    EXPECT_FALSE(obstacle->Enabled());
    EXPECT_FALSE(PassageBlocked());
    EXPECT_EQ(CoversLeft(), 0) << "each cover removes itself";
    EXPECT_NE(platform::GameObject::Find("HiddenPassageBarrier"), nullptr) << "the barrier itself stays";
}

TEST_F(HiddenPassage, ASecondCollapseChangesNothing) {
    barrier->Collapse();
    game.Engine().Step();
    ASSERT_TRUE(barrier->collapsed);
    // Whatever switched the obstacle back on afterwards keeps it on.
    obstacle->SetEnabled(true);
    // If this call repeated the collapse it would switch the obstacle off again, so a passage that
    // stays blocked proves the second call does nothing.
    barrier->Collapse();
    game.Engine().Step();
    EXPECT_TRUE(barrier->collapsed);
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_TRUE(PassageBlocked());
}

TEST_F(HiddenPassage, EmptyOrGoneLinksAreSkipped) {
    // An entry never set, one whose cover has already gone, and the rubble.
    platform::Destroy(*covers[0].Get());
    // The destroyed cover's reference turns null once the frame has finished, which the collapse
    // below needs for its case of a link already gone.
    game.Engine().Step();
    ASSERT_EQ(covers[0].Get(), nullptr);
    // The empty entry goes in front, so a loop that stopped at it would never reach the rubble
    // behind.
    barrier->linkedObjects.insert(barrier->linkedObjects.begin(), platform::WeakRef<game::HiddenRoom>());

    barrier->Collapse();
    game.Engine().Step();
    EXPECT_TRUE(barrier->collapsed);
    // One cover was destroyed by hand, so reaching zero here means the rubble was still removed.
    EXPECT_EQ(CoversLeft(), 0);
    EXPECT_FALSE(obstacle->Enabled());
}

TEST_F(HiddenPassage, ThePlayersEquipmentSlotsShowTheirObjectsInSlotOrder) {
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    struct Case {
        game::EquipmentSlotKind slot;
        const char* shownBy;
    };
    // The shipped character's head, body, legs and feet meshes, then the two
    // visuals it sets for the last two slots.
    const Case cases[] = {
        {game::EquipmentSlotKind::Head, "Head"},     {game::EquipmentSlotKind::Body, "Body"},
        {game::EquipmentSlotKind::Legs, "Legs"},     {game::EquipmentSlotKind::Boots, "Feet"},
        {game::EquipmentSlotKind::Weapon, "BagVisual"}, {game::EquipmentSlotKind::Bag, "ArmouredBody"},
    };
    const std::vector<game::EquipmentSlotObject>& slots = player->EquipmentSlots();
    // The counts must agree before the loop, because it uses the slot index to read the table of
    // cases.
    ASSERT_EQ(slots.size(), std::size(cases));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].slot, cases[i].slot) << i;
        ASSERT_NE(slots[i].Value.Get(), nullptr) << i;
        EXPECT_EQ(slots[i].Value.Get()->Name(), cases[i].shownBy) << i;
    }
}

} // namespace
