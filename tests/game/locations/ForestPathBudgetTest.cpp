// The path-finding budget of the shipped forest (Level02): the location sets
// 400 search iterations per frame when it wakes, its creatures' searches of
// the path to the player stay within it, and a search the budget cannot
// finish in one frame goes on over the next ones, also across a mesh that is
// replaced under it.

#include <gtest/gtest.h>

#include <vector>

#include "game/locations/root/LocationSettings.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavPathSearch.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

class ForestPathBudget : public playertest::ForestRun {
protected:
    static std::vector<game::BaseCharacterController*> Creatures() {
        std::vector<game::BaseCharacterController*> found;
        for (const auto& enemy : game::LocationSettings::Instance()->Enemies())
            if (game::BaseCharacterController* creature = enemy.Get()) found.push_back(creature);
        return found;
    }
};

TEST_F(ForestPathBudget, TheForestSetsTheBudgetAndItsCreaturesSearchWithinIt) {
    EXPECT_EQ(platform::NavMesh::PathfindingIterationsPerFrame(),
              game::LocationSettings::kPathfindingIterationsPerFrame);
    EXPECT_EQ(platform::NavMesh::PathfindingIterationsPerFrame(), 400);
    ASSERT_FALSE(Creatures().empty());

    // A budget of one iteration: every search spans frames, none is lost.
    platform::NavMesh::SetPathfindingIterationsPerFrame(1);
    for (game::BaseCharacterController* creature : Creatures()) creature->SetDistanceToPlayer(-1);
    int spentFrames = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Steps(1);
        const int spent = platform::NavMesh::PathfindingIterationsSpent();
        ASSERT_LE(spent, 1) << "frame " << frame;
        spentFrames += spent > 0;
    }
    EXPECT_GT(spentFrames, 10) << "the searches went on frame after frame";
    int measured = 0;
    for (game::BaseCharacterController* creature : Creatures()) measured += creature->DistanceToPlayer() >= 0;
    EXPECT_GT(measured, 0) << "some search finished within the small budget";
}

TEST_F(ForestPathBudget, ASlicedSearchFindsWhatTheWholeSearchFindsAcrossAReplacedMesh) {
    // Only this search spends the budget.
    for (game::BaseCharacterController* creature : Creatures()) creature->GetGameObject().SetActive(false);
    Steps(2);  // the mesh without their obstacles
    const platform::Vector3 from = Player().GetTransform().Position();
    const platform::Vector3 to{-12, 0, 12};
    platform::NavMeshPath whole;
    ASSERT_TRUE(platform::NavMesh::CalculatePath(from, to, platform::NavMesh::AllAreas, whole));
    ASSERT_GE(whole.corners.size(), 2u);

    platform::NavMesh::SetPathfindingIterationsPerFrame(1);
    platform::NavPathSearch search;
    search.Begin(from, to, platform::NavMesh::AllAreas);
    int frames = 0;
    for (; !search.Step() && frames < 200; ++frames) Steps(1);
    EXPECT_GT(frames, 1) << "one iteration a frame cannot finish it at once";
    platform::NavMeshPath sliced;
    ASSERT_TRUE(search.Result(sliced));
    EXPECT_EQ(sliced.status, whole.status);
    EXPECT_EQ(sliced.corners, whole.corners);

    // A search under way when the forest is loaded again starts anew on the new mesh.
    search.Begin(from, to, platform::NavMesh::AllAreas);
    EXPECT_FALSE(search.Step());
    ASSERT_TRUE(playertest::RevisitForest(Game()));
    for (game::BaseCharacterController* creature : Creatures()) creature->GetGameObject().SetActive(false);
    platform::NavMesh::SetPathfindingIterationsPerFrame(1);
    Steps(2);
    ASSERT_TRUE(platform::NavMesh::CalculatePath(from, to, platform::NavMesh::AllAreas, whole));
    for (frames = 0; !search.Step() && frames < 200; ++frames) Steps(1);
    ASSERT_TRUE(search.Result(sliced));
    EXPECT_EQ(sliced.corners, whole.corners);
}

}  // namespace
}  // namespace locationstest
