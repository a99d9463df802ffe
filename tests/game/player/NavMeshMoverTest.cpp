// The mover's moves: each ends with exactly one callback, including moves
// started from a callback; arrival, failure, forced warps and direction moves.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/engine/ObjectApi.h"

#include "game/player/NavMeshMover.h"
#include "tests/game/player/PlayerNavWorld.h"

namespace playertest {
namespace {

using game::MoveResult;
using game::NavMeshMover;
using platform::Vector3;

// Orders moves on a real navigation mesh and records what each callback reports. MoveTo takes
// either a fixed point or functions for target and stop distance, and MoveInDirection reports
// through no callback at all. A move's end can come inside the call that orders it, on a later
// frame, or when another order replaces it. The tests therefore check the number and order of
// callbacks as well as the result, ending with a long random mix of orders.
class NavMeshMoverTest : public PlayerNavWorld {
protected:
    // Callbacks of each numbered move.
    NavMeshMover::MoveCallback Record(int move) {
        // The number is captured by value, so a late callback is still filed under its own move.
        // Results are appended, not overwritten, so a second callback shows as a size of 2.
        return [this, move](MoveResult result) { results[move].push_back(result); };
    }
    std::map<int, std::vector<MoveResult>> results;
};

TEST_F(NavMeshMoverTest, EdgeCases) {
    // One order and its outcome. returns is what MoveTo gives back: true while the callback is
    // still to come, false when it has already run, whether with Success or Failed.
    struct Case {
        const char* name;
        Vector3 target;
        float stop;
        bool force;
        bool returns;
        MoveResult result;  // of the move, at once when returns is false, else on arrival
        Vector3 endsNear;
    };
    const Vector3 start(-5, 0, 0);
    // Without a path the horizontal distance decides: the target at height 30 is 0.5 away on the
    // ground, within the stop distance of 1, and succeeds; the one 4 away fails. Both leave the
    // walker at start.
    const Case cases[] = {
        {"walks round the wall and arrives", Vector3(5, 0, 0), 0.3f, false, true, MoveResult::Success, Vector3(5, 0, 0)},
        {"no path, within the stop distance horizontally", Vector3(-5, 30, 0.5f), 1.0f, false, false,
         MoveResult::Success, start},
        {"no path, beyond the stop distance", Vector3(-5, 30, 4), 1.0f, false, false, MoveResult::Failed, start},
        {"forced: warps without walking", Vector3(5, 0, 5), 0.0f, true, false, MoveResult::Success, Vector3(5, 0, 5)},
        {"forced off the mesh fails", Vector3(50, 0, 50), 0.0f, true, false, MoveResult::Failed, start},
    };
    int move = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh walker at the same start, so a position or move left by one case
        // cannot affect the next.
        NavMeshMover& mover = Mover(std::string("Walker") + std::to_string(move), start);
        Step();
        EXPECT_EQ(mover.MoveTo(c.target, Record(move), c.stop, c.force), c.returns);
        if (c.returns) {
            EXPECT_TRUE(results[move].empty()) << "the callback waits for the arrival";
            engine.RunUntil([&] { return !results[move].empty(); }, 600);
        }
        // Stands outside the branch on purpose: immediate ends and arrivals alike must have called
        // back exactly once.
        ASSERT_EQ(results[move].size(), 1u);
        EXPECT_EQ(results[move][0], c.result);
        EXPECT_LT(Vector3::Distance(mover.GetTransform().Position(), c.endsNear), 0.6f);
        EXPECT_FALSE(mover.IsMoving());
        // The next walker starts at the same point, so this one is taken away first.
        platform::Destroy(mover.GetGameObject());
        ++move;
    }
}

TEST_F(NavMeshMoverTest, ANewMoveEndsTheRunningOneWithFailedFirst) {
    NavMeshMover& mover = Mover("Walker", Vector3(-5, 0, 0));
    Step();
    std::vector<std::string> order;
    ASSERT_TRUE(mover.MoveTo(Vector3(5, 0, 0), [&](MoveResult r) { order.push_back(r == MoveResult::Failed ? "old failed" : "old ok"); }, 0.3f));
    Step(3);
    // The target function logs when it is read, which shows that the old move is closed before the
    // new one looks at its target.
    ASSERT_TRUE(mover.MoveTo(
        [&] {
            order.push_back("new target read");
            return Vector3(-5, 0, 5);
        },
        [] { return 0.3f; }, [&](MoveResult) { order.push_back("new ended"); }));
    // Just the first two entries have a fixed meaning; the target may be read again or the new
    // move may end, so more entries are allowed.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "old failed");
    EXPECT_EQ(order[1], "new target read");
}

TEST_F(NavMeshMoverTest, AZeroDirectionEndsAnyMoveAndLeavesTheCharacterStanding) {
    NavMeshMover& mover = Mover("Walker", Vector3(-5, 0, 0));
    Step();
    ASSERT_TRUE(mover.MoveTo(Vector3(5, 0, 0), Record(0), 0.3f));
    Step(5);
    // False means no move was started, yet the running one still gets its Failed.
    EXPECT_FALSE(mover.MoveInDirection(Vector3()));
    ASSERT_EQ(results[0], std::vector<MoveResult>{MoveResult::Failed});
    EXPECT_FALSE(mover.IsMoving());
    const Vector3 at = mover.GetTransform().Position();
    Step(20);
    EXPECT_LT(Vector3::Distance(mover.GetTransform().Position(), at), 0.2f) << "it stands";
}

TEST_F(NavMeshMoverTest, ADirectionMoveWalksThatWayAtTheAgentSpeed) {
    NavMeshMover& mover = Mover("Walker", Vector3(-5, 0, -10));
    Step();
    // The vector has length 2 but gives just the direction. At 4 m/s one second leads from z = -10
    // to -6; scaling by the length would reach -2.
    ASSERT_TRUE(mover.MoveInDirection(Vector3(0, 0, 2)));
    Step(30);  // one second at 4 m/s
    const Vector3 at = mover.GetTransform().Position();
    EXPECT_NEAR(at.z, -6, 0.3f);
    EXPECT_NEAR(at.x, -5, 0.1f);
    EXPECT_GT(mover.GetTransform().Forward().z, 0.99f);
}

TEST_F(NavMeshMoverTest, AMovingTargetIsFollowed) {
    NavMeshMover& mover = Mover("Walker", Vector3(-5, 0, -10));
    platform::GameObject& target = platform::GameObject::Create("Target");
    target.GetTransform().SetPosition(Vector3(5, 0, -10));
    Step();
    // Passed as a function, so the mover can ask for the position again while the target moves.
    ASSERT_TRUE(mover.MoveTo([&] { return target.GetTransform().Position(); }, [] { return 0.5f; }, Record(0)));
    // The target gains 0.05 a frame, 1.5 a second at 30 frames, which a walker at 4 m/s can catch.
    // After at most 60 frames, 3 units on, it stands still and the wait below finishes the chase.
    for (int frame = 0; frame < 60 && results[0].empty(); ++frame) {
        target.GetTransform().SetPosition(target.GetTransform().Position() + Vector3(0, 0, 0.05f));
        Step();
    }
    engine.RunUntil([&] { return !results[0].empty(); }, 600);
    ASSERT_EQ(results[0], std::vector<MoveResult>{MoveResult::Success});
    EXPECT_LT(Vector3::Distance(mover.GetTransform().Position(), target.GetTransform().Position()), 0.8f);
}

// Random moves of every kind: after each step no move has had two callbacks,
// a move started from a callback is served like any other, and once the mover
// is stopped every move has had exactly one.
TEST_F(NavMeshMoverTest, EveryMoveEndsWithOneCallback) {
    NavMeshMover& mover = Mover("Walker", Vector3(-5, 0, 0));
    platform::NavMeshAgent& agent = *mover.Agent();
    platform::GameObject& target = platform::GameObject::Create("Target");
    Step();
    // A fixed seed repeats the same orders on every run with the same standard library, so a
    // failure can be replayed.
    std::mt19937 random(26);
    std::uniform_real_distribution<float> coordinate(-12, 12);
    std::uniform_int_distribution<int> pick(0, 9);
    int next = 0;
    // Callback count by move number. An entry is made with 0 before its move is ordered, so a move
    // that never calls back is caught by the final check instead of being absent.
    std::map<int, int> calls;
    int chained = 0, chainedServed = 0;
    std::function<NavMeshMover::MoveCallback(int, bool)> callback = [&](int id, bool chain) {
        // id and chain are copied because they end with the call that makes the callback; the rest
        // are locals of the test and outlive the moves.
        return [&, id, chain](MoveResult) {
            ++calls[id];
            if (chain) {
                const int child = next++;
                // Entered before MoveTo, which may call back before it returns.
                calls[child];
                ++chained;
                // Orders a new move from inside the ending of the old one. The child's callback
                // orders nothing further, so a chain is one link long.
                mover.MoveTo(Vector3(coordinate(random), 0, coordinate(random)),
                             [&, child](MoveResult) {
                                 ++calls[child];
                                 ++chainedServed;
                             },
                             0.5f);
            }
        };
    };
    for (int round = 0; round < 400; ++round) {
        const int id = next++;
        calls[id];
        const bool chain = pick(random) == 0;
        // Of ten equally likely values, 0 and 1 walk to a point, 2 follows the target, 3 warps, 4
        // walks in a direction, 5 stops, 6 takes the agent off the mesh and 7 to 9 shift the
        // target.
        switch (pick(random)) {
        case 0:
        case 1:
            mover.MoveTo(Vector3(coordinate(random), 0, coordinate(random)), callback(id, chain), 0.5f);
            break;
        case 2:
            target.GetTransform().SetPosition(Vector3(coordinate(random), 0, coordinate(random)));
            mover.MoveTo([&] { return target.GetTransform().Position(); }, [] { return 0.5f; }, callback(id, chain));
            break;
        case 3:
            mover.MoveTo(Vector3(coordinate(random), 0, coordinate(random)), callback(id, chain), 0, true);
            break;
        case 4:
            mover.MoveInDirection(Vector3(coordinate(random), 0, coordinate(random)));
            calls.erase(id);  // a direction move has no callback
            break;
        case 5:
            mover.Stop(MoveResult::Failed);
            // Removes this round's unused number. The move that was stopped has its own entry,
            // which stays and must reach 1.
            calls.erase(id);
            break;
        case 6:
            // Leaving the mesh: the running move fails on the next frame.
            agent.SetEnabled(false);
            // The frame has to lie between disabling and enabling, or the mover would never see
            // the agent off the mesh.
            Step();
            agent.SetEnabled(true);
            calls.erase(id);
            break;
        default:
            target.GetTransform().SetPosition(target.GetTransform().Position() + Vector3(0.3f, 0, 0.2f));
            calls.erase(id);
            break;
        }
        // Between 0 and 27 frames, so some orders follow each other within one frame and others
        // interrupt a walk well under way.
        Step(pick(random) * 3);
        // While moves may still be running, 0 is allowed and 2 is not; exactly 1 can be asked for
        // after the final Stop.
        for (const auto& [move, count] : calls) ASSERT_LE(count, 1) << "move " << move << " round " << round;
    }
    mover.Stop(MoveResult::Failed);
    for (const auto& [move, count] : calls) EXPECT_EQ(count, 1) << "move " << move;
    // Guards the next check, which would hold trivially with no chained move at all.
    EXPECT_GT(chained, 0);
    EXPECT_EQ(chainedServed, chained);
    EXPECT_FALSE(mover.IsMoving());
}

} // namespace
} // namespace playertest
