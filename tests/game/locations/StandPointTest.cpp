// The forest's pine for the axe is felled from its stand point: a press of
// the use key walks the player onto the spot when it is not on it (0.2 or
// nearer counts as on it), turns it to the trunk and swings; a few tenths
// off the spot is a short step onto it, not a walk that never ends.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/ApproachPlan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

using platform::Vector3;

constexpr std::uint32_t kStoneAxe = 60;

class ForestStandPoint : public playertest::ForestRun {
protected:
    static Vector3 At(const char* name) { return platform::GameObject::Find(name)->GetTransform().Position(); }

    static game::PineTreeObject* PineForTheAxe() {
        for (game::PineTreeObject* pine : platform::FindObjectsOfType<game::PineTreeObject>(false))
            if (!pine->InteractionSpots().empty()) return pine;
        return nullptr;
    }

    // The walkers that come for the player, the ones near the pine.
    static std::vector<platform::GameObject*> WalkersNear(Vector3 point) {
        std::vector<platform::GameObject*> near;
        for (platform::NavMeshAgent* agent : platform::FindObjectsOfType<platform::NavMeshAgent>(false))
            if (&agent->GetGameObject() != &Player().GetGameObject() &&
                Vector3::Distance(agent->GetTransform().Position(), point) < 8)
                near.push_back(&agent->GetGameObject());
        return near;
    }

    // How squarely the player faces the point about its upright axis (1: straight at it).
    static float Facing(Vector3 point) {
        const platform::Transform& player = Player().GetTransform();
        Vector3 toPoint = point - player.Position();
        toPoint.y = 0;
        Vector3 forward = player.Forward();
        forward.y = 0;
        return Vector3::Dot(forward.Normalized(), toPoint.Normalized());
    }
};

TEST_F(ForestStandPoint, APressWalksOntoTheSpotAndStrikesFacingTheTrunk) {
    game::PineTreeObject* pine = PineForTheAxe();
    ASSERT_NE(pine, nullptr) << "the shipped pine for the axe has its spot";
    // The stone axe lying beside the pine is taken up first, as the road has it.
    Player().GetTransform().SetPosition(Vector3(-1.5f, 0, 0));  // beside the axe at (-2, 0, 0)
    Steps(2);
    Player().Interact();
    StepSeconds(2);
    ASSERT_NE(Inventory().FindInLootCollections(kStoneAxe), nullptr);
    const Vector3 stand = At("PineForTheAxeStand");
    const Vector3 trunk = At("PineForTheAxeTrunk");
    // Nothing stands in the way: the two walkers near the pine are sent off.
    for (platform::GameObject* walker : WalkersNear(stand)) walker->SetActive(false);

    struct Case {
        const char* name;
        Vector3 start;
        bool walks;  // far enough that the strike waits for the walk
    };
    const Case cases[] = {
        {"0.19 from the stand point counts as on it: struck at once", stand + Vector3(0.19f, 0, 0), false},
        {"0.25 from the stand point: a short step onto it", stand + Vector3(0.25f, 0, 0), false},
        {"0.3 from the stand point: a short step onto it", stand + Vector3(0.3f, 0, 0), false},
        {"0.5 from the stand point: a short walk onto it", stand + Vector3(-0.5f, 0, 0), false},
        {"on the far side of the pine: round it to the spot", Vector3(-2.5f, 0, -4.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().GetTransform().SetPosition(c.start);
        Player().GetTransform().SetForward(Vector3(1, 0, 0));
        StepSeconds(1);
        const std::int32_t before = pine->InteractCount();
        Player().Interact();
        Steps(1);
        if (c.walks) {
            EXPECT_EQ(pine->InteractCount(), before) << "no strike before the walk ends";
        }
        // Where the player stands when the swing's blow lands.
        for (int frame = 0; frame < 150 && pine->InteractCount() == before; ++frame) Steps(1);
        EXPECT_EQ(pine->InteractCount(), before + 1);
        EXPECT_LE(Vector3::Distance(Player().GetTransform().Position(), stand), game::kOnSpotDistance)
            << "struck from the spot";
        EXPECT_GT(Facing(trunk), 0.99f) << "facing the trunk";
        EXPECT_NE(game::SpotUnder(*pine, Player().GetTransform().Position()), nullptr);
        StepSeconds(1);
        EXPECT_EQ(pine->InteractCount(), before + 1) << "one press, one swing";
    }
}

TEST_F(ForestStandPoint, AWalkerStandingByTheSpotEndsTheWalkInsteadOfKeepingItGoing) {
    game::PineTreeObject* pine = PineForTheAxe();
    ASSERT_NE(pine, nullptr);
    ASSERT_TRUE(Inventory().AddItem(kStoneAxe, "Test", 1));
    const Vector3 stand = At("PineForTheAxeStand");
    const std::vector<platform::GameObject*> walkers = WalkersNear(stand);
    ASSERT_FALSE(walkers.empty()) << "the forest's walkers by the pine";
    // One walker waits beside the spot, where its body keeps the player off it.
    for (std::size_t i = 1; i < walkers.size(); ++i) walkers[i]->SetActive(false);
    platform::GameObject* walker = walkers.front();
    walker->SetActive(false);
    walker->GetTransform().SetPosition(stand + Vector3(-0.3f, 0, 0.2f));
    walker->SetActive(true);
    for (platform::NavMeshAgent* agent : walker->GetComponents<platform::NavMeshAgent>()) agent->speed = 0;
    Player().GetTransform().SetPosition(stand + Vector3(0.3f, 0, 0));
    Steps(2);
    const std::int32_t before = pine->InteractCount();
    Player().Interact();
    StepSeconds(3);
    EXPECT_NE(Player().Movement()->State(), game::CharacterState::Moving) << "the blocked walk ended";
    EXPECT_EQ(pine->InteractCount(), before) << "not struck from off the spot";
}

TEST_F(ForestStandPoint, TheLookPointIsTheSpotsOnlyOnTheSpot) {
    game::PineTreeObject* pine = PineForTheAxe();
    ASSERT_NE(pine, nullptr);
    const Vector3 stand = At("PineForTheAxeStand");
    const Vector3 trunk = At("PineForTheAxeTrunk");
    const Vector3 focus = pine->FocusTransform().Position();
    struct Case {
        Vector3 character;
        Vector3 look;
    };
    const Case cases[] = {
        {stand, trunk},
        {stand + Vector3(0, 0, 0.19f), trunk},
        {stand + Vector3(0, 0, 0.21f), focus},
        {Vector3(-2.5f, 0, -4.5f), focus},
    };
    for (const Case& c : cases) {
        const Vector3 look = game::LookPointFor(*pine, c.character);
        EXPECT_LT(Vector3::Distance(look, c.look), 1e-4f) << c.character.z;
    }
}

} // namespace
} // namespace locationstest

