/*
 * Walks agents over a baked floor and checks how they stop, steer, hold, warp, avoid each other
 * and survive the loss of agents or of the mesh. The fixture lays the floor and bakes it before a
 * test creates its agents, since an agent looks for the mesh when it is enabled. A typical test
 * places an agent, gives it a destination, advances frames with Step or Settle and then reads its
 * transform and path state. The surface is shared through surface_, which has to be cleared when a
 * test destroys it.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/platform/nav/NavTestWorld.h"

namespace platform::testing {
namespace {

class NavMeshAgentTest : public NavTestWorld {
protected:
    NavMeshAgentTest() {
        Floor();
        Bake();
    }

    NavMeshAgent& Agent(const std::string& name, Vector3 at) {
        GameObject& go = GameObject::Create(name);
        // The position is set before the component is added: the agent enables inside AddComponent
        // and looks for the mesh where it stands at that moment.
        go.GetTransform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }

    // Steps until the agent stands still (or the frames run out).
    void Settle(NavMeshAgent& agent, int maxFrames = 300) {
        // Low speed alone is not enough, as an agent that has not started yet is slow too; the
        // remaining distance tells arrival from departure. A timeout is not reported here, so
        // callers check the final position or distance themselves.
        engine.RunUntil([&] { return agent.hasPath() && agent.velocity().Magnitude() < 0.01f &&
                                     agent.remainingDistance() <= agent.stoppingDistance + 0.05f; },
                        maxFrames);
    }
};

class StoppingDistanceTest : public NavMeshAgentTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, AgentStopsWithinItsStoppingDistance) {
    const float stopping = GetParam();
    NavMeshAgent& agent = Agent("Walker", Vector3(-6, 0, 0));
    agent.stoppingDistance = stopping;
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    // The path is ready as soon as SetDestination returns; no frame has to pass before it can be
    // read.
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 12.0f, 0.3f);
    Settle(agent);
    Vector3 stoppedAt = agent.GetTransform().Position();
    // The target takes the agent's own height, so the small gap between mesh and floor does not
    // count as distance left.
    float left = Vector3::Distance(stoppedAt, Vector3(6, stoppedAt.y, 0));  // along the floor
    EXPECT_LE(agent.remainingDistance(), stopping + 0.05f);
    EXPECT_NEAR(agent.remainingDistance(), left, 0.15f);
    EXPECT_LE(left, stopping + 0.1f);
    // The agent has to stop short and not walk on to the target. With a stopping distance of 2.5
    // it must end between 1.25 and 2.6 units away; with 0 only the upper bound of 0.1 matters.
    EXPECT_GE(left, stopping * 0.5f);
    // Further frames must not make it creep on. Arriving does not drop the path either: only the
    // ResetPath below does that, and the remaining distance then reads 0.
    Step(30);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), stoppedAt), 0.05f);
    EXPECT_TRUE(agent.hasPath());
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Nav, StoppingDistanceTest, ::testing::Values(0.0f, 1.0f, 2.5f));

TEST_F(NavMeshAgentTest, MovesAtItsSpeedAndTurnsTowardItsMotion) {
    NavMeshAgent& agent = Agent("Walker", Vector3(-6, 0, 0));
    agent.speed = 2;
    // Acceleration and turning are set high so that the agent has reached its speed and faces +X
    // well before the 30 steps are over.
    agent.acceleration = 100;
    agent.angularSpeed = 3600;
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    Step(30);
    EXPECT_NEAR(agent.velocity().Magnitude(), 2.0f, 0.1f);
    EXPECT_NEAR(agent.GetTransform().Forward().x, 1.0f, 0.05f);
    EXPECT_GT(agent.GetTransform().Position().x, -5.0f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPath) {
    NavMeshAgent& agent = Agent("Walker", Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    Step(10);
    agent.SetIsStopped(true);
    // These steps let the agent brake. Its position is taken only afterwards, so the next 10 steps
    // measure holding still and not slowing down.
    Step(30);
    Vector3 held = agent.GetTransform().Position();
    Step(10);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), held), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 1.0f);
    agent.SetIsStopped(false);
    Settle(agent);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), Vector3(6, 0, 0)), 0.2f);
}

TEST_F(NavMeshAgentTest, UpdatePositionOffMovesOnlyNextPosition) {
    NavMeshAgent& agent = Agent("Walker", Vector3(-6, 0, 0));
    // The simulated agent walks on while the transform stays at x = -6; nextPosition is where the
    // progress can be read.
    agent.updatePosition = false;
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    Step(30);
    EXPECT_NEAR(agent.GetTransform().Position().x, -6.0f, 1e-3f);
    EXPECT_GT(agent.nextPosition().x, -5.0f);
}

TEST_F(NavMeshAgentTest, WarpAndMove) {
    NavMeshAgent& agent = Agent("Walker", Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    EXPECT_TRUE(agent.Warp(Vector3(3, 0, 3)));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), Vector3(3, 0, 3)), 0.15f);  // on the mesh surface
    // A warp to a place without mesh fails and also takes the agent off the mesh, so a successful
    // warp has to come before Move is tried.
    EXPECT_FALSE(agent.Warp(Vector3(100, 0, 0)));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.Warp(Vector3(0, 0, 0)));
    agent.Move(Vector3(1, 0, 0));
    EXPECT_NEAR(agent.GetTransform().Position().x, 1.0f, 0.05f);
    agent.Move(Vector3(40, 0, 0));  // stays on the mesh: stops at its edge
    EXPECT_LT(agent.GetTransform().Position().x, 15.0f);
}

TEST_F(NavMeshAgentTest, EnablingOffTheMeshFails) {
    // The error is logged while the component is being added, so it has to be announced before the
    // agent is created.
    ExpectError("Failed to create agent because it is not close enough to the NavMesh");
    NavMeshAgent& agent = Agent("Lost", Vector3(0, 20, 0));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Vector3(1, 0, 1)));
    // The refused SetDestination adds no error of its own: the one from enabling is the only one.
    ASSERT_EQ(log.Errors().size(), 1u);
}

// Agents and the surface destroyed while the crowd runs: the world drops them
// and the others walk on.
TEST_F(NavMeshAgentTest, DestroyingAgentsAndTheSurfaceWhileTheyWalk) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        // The agents walk in parallel lanes at z = -3, -1, 1 and 3.
        agents.push_back(&Agent("A" + std::to_string(i), Vector3(-6, 0, -3.0f + 2 * i)));
        ASSERT_TRUE(agents.back()->SetDestination(Vector3(6, 0, -3.0f + 2 * i)));
    }
    Step(5);
    // Both ways of destroying are covered: agent 1 is gone within this call, agent 2 only once the
    // frame's pending destructions are carried out. The outer two must keep walking.
    DestroyImmediate(agents[1]->GetGameObject());
    Destroy(agents[2]->GetGameObject());
    Step(20);
    EXPECT_GT(agents[0]->GetTransform().Position().x, -4.0f);
    EXPECT_GT(agents[3]->GetTransform().Position().x, -4.0f);
    DestroyImmediate(surface_->GetGameObject());
    // The pointer would otherwise refer to a destroyed component when the fixture is used again.
    surface_ = nullptr;
    EXPECT_FALSE(agents[0]->isOnNavMesh());
    Vector3 at = agents[0]->GetTransform().Position();
    Step(5);
    // Without a mesh the agent does not move at all, so the positions are compared exactly.
    EXPECT_EQ(agents[0]->GetTransform().Position(), at);
    // A new bake places the survivors again.
    Bake();
    // The bake alone is not relied on to place the agents; a frame runs before they are asked
    // again.
    Step();
    EXPECT_TRUE(agents[0]->isOnNavMesh());
    EXPECT_TRUE(agents[3]->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AvoidanceKeepsCrossingAgentsApart) {
    NavMeshAgent& a = Agent("A", Vector3(-6, 0, 0));
    NavMeshAgent& b = Agent("B", Vector3(6, 0, 0.1f));
    ASSERT_TRUE(a.SetDestination(Vector3(6, 0, 0)));
    ASSERT_TRUE(b.SetDestination(Vector3(-6, 0, 0)));
    // Starts above any distance the two can have, as they begin 12 units apart, and then keeps the
    // smallest one seen over all frames. Checking only the final positions would miss a collision
    // on the way.
    float closest = 100;
    for (int i = 0; i < 150; ++i) {
        Step();
        closest = std::min(closest, Vector3::Distance(a.GetTransform().Position(), b.GetTransform().Position()));
    }
    EXPECT_GT(closest, 0.7f);
}

}  // namespace
}  // namespace platform::testing
