// A character's Stop: with its agent it ends the running walk with Failed and
// the obstacle takes over from the agent; once the agent is gone it does
// nothing at all, not even the callback of the walk that was under way.

#include <gtest/gtest.h>

#include <vector>

#include "game/player/CharacterMovementController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/player/PlayerNavWorld.h"

namespace playertest {
namespace {

using game::MoveResult;
using platform::Vector3;

class CharacterMovementStopTest : public PlayerNavWorld {
protected:
    CharacterMovementStopTest() : PlayerNavWorld(false) {}
};

TEST_F(CharacterMovementStopTest, StopEndsTheWalkOnlyWhileTheCharacterHasItsAgent) {
    struct Case {
        const char* name;
        bool keepAgent;
        std::vector<MoveResult> callbacks;  // of the walk under way, after Stop
        bool obstacleOn;
    };
    const Case cases[] = {
        {"with its agent: the walk ends Failed, the obstacle stands in", true, {MoveResult::Failed}, true},
        {"without an agent: nothing happens", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject& walker = Walker("Walker", Vector3(-5, 0, 0));
        auto& obstacle = walker.AddComponent<platform::NavMeshObstacle>();
        auto& movement = walker.AddComponent<game::CharacterMovementController>();
        ASSERT_FALSE(obstacle.Enabled()) << "the agent walks, the obstacle waits";
        std::vector<MoveResult> results;
        ASSERT_TRUE(movement.MoveTo(Vector3(5, 0, 0), [&](MoveResult r) { results.push_back(r); }, 0.1f));
        Step(2);
        ASSERT_TRUE(results.empty()) << "still walking";
        if (!c.keepAgent) platform::DestroyImmediate(*walker.GetComponent<platform::NavMeshAgent>());

        movement.Stop();
        EXPECT_EQ(results, c.callbacks);
        EXPECT_EQ(obstacle.Enabled(), c.obstacleOn);
        if (c.keepAgent) {
            EXPECT_FALSE(movement.Agent()->Enabled()) << "the agent gives way to the obstacle";
        }
        movement.Stop();
        EXPECT_EQ(results, c.callbacks) << "a second Stop reports nothing more";
        platform::DestroyImmediate(walker);
    }
}

}  // namespace
}  // namespace playertest
