// The benchmark's replay of recorded Bullet and Detour calls, checked against
// the run it was recorded from: a small room where a ball falls, a body slides
// through a trigger, an agent walks round a wall and rays and paths are asked
// for every frame. Made again without the engine, every query must find what
// the engine's run found.

#include <gtest/gtest.h>

#include "bench/platform/replay/NavReplay.h"
#include "bench/platform/replay/PhysicsReplay.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/detail/NavRecording.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/PhysicsRecording.h"
#include "tests/platform/nav/NavTestWorld.h"

namespace platform::testing {
namespace {

using physics_recording::Op;
using NavOp = nav_recording::Op;

// Records one run of the engine into two recordings that the tests then replay or inspect. The
// constructor attaches them, so recording is on from the start of a test body, and a test that
// wants it off must clear both pointers itself.
class ReplayTest : public NavTestWorld {
protected:
    ReplayTest() {
        physics_recording::active = &physics;
        nav_recording::active = &nav;
    }
    // The recordings are destroyed before the base class, so the pointers are cleared first;
    // otherwise calls made during the base's teardown could reach dead objects.
    ~ReplayTest() override {
        physics_recording::active = nullptr;
        nav_recording::active = nullptr;
    }

    // The room, recorded over `frames` frames with rays and paths each frame.
    void RecordRun(int frames) {
        Floor();
        Block("Wall", Vector3(0, 1.5f, 0), Vector3(10, 3, 1));
        // Baking comes before the ball, gate and slider are made, so the mesh is built from the
        // floor and the wall alone.
        Bake();
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(Vector3(4, 3, 4));
        ball.AddComponent<SphereCollider>().radius = 0.5f;
        ball.AddComponent<Rigidbody>();
        Block("Gate", Vector3(-6, 1, 4), Vector3(2, 2, 2)).GetComponent<BoxCollider>()->isTrigger = true;
        auto& slider = Block("Slider", Vector3(-10, 1, 4), Vector3(1, 1, 1)).AddComponent<Rigidbody>();
        slider.useGravity = false;
        // The slider's front starts at x = -9.5 and the gate begins at -7: at 6 units a second it
        // arrives after about 0.42 s, some 13 frames into a run of 30.
        slider.velocity = Vector3(6, 0, 0);
        GameObject& walker = GameObject::Create("Walker");
        walker.GetTransform().SetPosition(Vector3(0, 0, -6));
        auto& agent = walker.AddComponent<NavMeshAgent>();
        Step();
        // The wall covers x from -5 to 5 between start and goal, so the agent has to go round one
        // end.
        agent.SetDestination(Vector3(0, 0, 6));
        for (int i = 0; i < frames; ++i) {
            // This ray comes down on the ball, while the next runs along z = -4 clear of every
            // block, so hits and misses are both recorded.
            Physics::Raycast(Vector3(4, 5, 4), Vector3(0, -1, 0), nullptr, 20);
            Physics::Raycast(Vector3(-14, 1, -4), Vector3(1, 0, 0), nullptr, 40);
            Physics::OverlapSphere(Vector3(-6, 1, 4), 1.5f);
            Path(Vector3(-8, 0, -8), Vector3(8, 0, 8));
            Step();
        }
    }

    physics_recording::Recording physics;
    nav_recording::Recording nav;
};

TEST_F(ReplayTest, TheReplayFindsTheSameRayHitsContactsAndPathsAsTheRecordedRun) {
    RecordRun(30);
    // Recording stops before the replay because the lists below keep pointers into the calls,
    // which must not grow meanwhile.
    physics_recording::active = nullptr;
    nav_recording::active = nullptr;

    std::vector<benchreplay::PhysicsFound> bodies;
    benchreplay::PhysicsReplay(physics).Play(0, physics.calls.size(), &bodies);
    std::vector<const physics_recording::Call*> asked;
    int hits = 0, touches = 0;
    // This filter must pick the same operations, in the same order, as Play reports, since results
    // are matched by index.
    for (const auto& call : physics.calls)
        if (call.op == Op::Ray || call.op == Op::Contact || call.op == Op::Sphere) {
            asked.push_back(&call);
            hits += call.hit >= 0;
            touches += !call.found.empty();
        }
    ASSERT_EQ(bodies.size(), asked.size());
    // A run in which nothing was hit or touched would agree with its replay without proving
    // anything.
    EXPECT_GT(hits, 0);
    EXPECT_GT(touches, 0);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bodies[i].hit, asked[i]->hit);
        EXPECT_FLOAT_EQ(bodies[i].fraction, asked[i]->fraction);
        EXPECT_EQ(bodies[i].found, asked[i]->found);
    }

    std::vector<benchreplay::NavFound> paths;
    benchreplay::NavReplay(nav).Play(0, nav.calls.size(), &paths);
    std::vector<const nav_recording::Call*> made;
    int corners = 0, crowdCalls = 0;
    for (const auto& call : nav.calls) {
        // Update calls are counted here to show that the crowd ran, but they are not among the
        // operations compared below.
        crowdCalls += call.op == NavOp::Update || call.op == NavOp::AddAgent;
        if (call.op == NavOp::NearestPoly || call.op == NavOp::FindPath || call.op == NavOp::StraightPath ||
            call.op == NavOp::Raycast || call.op == NavOp::AddAgent || call.op == NavOp::FindCorners) {
            made.push_back(&call);
            corners += call.op == NavOp::StraightPath ? call.resultCount : 0;
        }
    }
    ASSERT_EQ(paths.size(), made.size());
    EXPECT_GT(corners, 2);
    EXPECT_GT(crowdCalls, 1);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        // Differing operations mean that the two lists are out of step, so comparing their values
        // would be pointless.
        ASSERT_EQ(paths[i].op, made[i]->op);
        // Only NearestPoly and FindPath have their reference compared; for the others both sides
        // become 0.
        const bool refs = made[i]->op == NavOp::NearestPoly || made[i]->op == NavOp::FindPath;
        EXPECT_EQ(refs ? paths[i].ref : 0, refs ? made[i]->resultRef : 0);
        // && binds tighter than ?:, so NearestPoly is the one operation whose count is left out;
        // FindPath has both its reference and its count checked.
        EXPECT_EQ(refs && made[i]->op == NavOp::NearestPoly ? 0 : paths[i].count,
                  refs && made[i]->op == NavOp::NearestPoly ? 0 : made[i]->resultCount);
        EXPECT_EQ(paths[i].values, made[i]->result);
    }
}

TEST_F(ReplayTest, NothingIsRecordedWhileNoRecordingIsSet) {
    physics_recording::active = nullptr;
    nav_recording::active = nullptr;
    // The same scene as in the replay test, with both pointers null, must leave the
    // attached-at-start recordings empty.
    RecordRun(3);
    EXPECT_TRUE(physics.calls.empty());
    EXPECT_TRUE(nav.calls.empty());
}

}  // namespace
}  // namespace platform::testing
