/*
 * Bakes navigation meshes from simple blocks and checks what paths, samples and raycasts find on
 * them, and how obstacles, modifiers, new bakes and the surface's life cycle change the answers.
 * The order is the same in nearly all tests: place colliders, bake, then query, because colliders
 * added or removed later do not count until the next bake. Obstacles are the exception, as they
 * carve the mesh that is already being served. The corridor fixture builds on this with a wall
 * whose single gap decides whether a crossing is complete or partial.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <DetourNavMesh.h>

#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"
#include "tests/platform/nav/NavTestWorld.h"

namespace platform::testing {
namespace {

class NavMeshTest : public NavTestWorld {};

TEST_F(NavMeshTest, PathGoesAroundAWall) {
    Floor();
    Block("Wall", Vector3(0, 1.5f, 0), Vector3(1, 3, 16));  // z from -8 to 8
    Bake();
    NavMeshPath path = Path(Vector3(-5, 0, 0), Vector3(5, 0, 0));
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Vector3::Distance(path.corners.front(), Vector3(-5, 0, 0)), 0.3f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), Vector3(5, 0, 0)), 0.3f);
    bool rounds = false;
    // No corner may lie within the wall's outline, and at least one must pass its end at |z| = 8.
    // Both are needed, since a path straight through the wall could have no corner inside it.
    for (const Vector3& c : path.corners) {
        rounds = rounds || std::fabs(c.z) > 8;
        EXPECT_FALSE(std::fabs(c.x) < 0.5f && std::fabs(c.z) < 8) << "corner inside the wall";
    }
    EXPECT_TRUE(rounds);
    // From (-5, 0) to the wall's end at (0, 8) and on to (5, 0) is 2 * sqrt(25 + 64), about 18.9.
    // The real path is longer, as the wall has thickness and the mesh keeps a margin around it.
    EXPECT_GT(path.Length(), 2 * std::sqrt(25.0f + 64.0f));
    // The buffer is smaller than the path, which has at least three corners. The call fills what
    // fits and returns the number written, not the number there is.
    std::array<Vector3, 2> two{};
    EXPECT_EQ(path.GetCornersNonAlloc(two), 2);
    EXPECT_EQ(two[0], path.corners[0]);
}

TEST_F(NavMeshTest, ClosedRoomGivesAPartialPath) {
    Floor();
    Room(Vector3(8, 0, 8), 4);
    Bake();
    NavMeshPath path;
    // CalculatePath also returns true for a partial path, so a caller has to look at the status to
    // know whether the target is reached.
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(8, 0, 8), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    // The path ends outside the room, at the reachable end nearest the target, not at the target
    // itself.
    EXPECT_GT(Vector3::Distance(path.corners.back(), Vector3(8, 0, 8)), 2.0f);
    // From inside the room the rest of the floor is out of reach too.
    EXPECT_EQ(Path(Vector3(8, 0, 8), Vector3(-5, 0, 0)).status, NavMeshPathStatus::PathPartial);
}

struct SampleCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Vector3 source;
    float maxDistance;
    bool found;
};

class SamplePositionTest : public NavTestWorld, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, NearestPointWithinTheDistance) {
    Floor();
    Block("Pillar", Vector3(0, 1.5f, 0), Vector3(2, 3, 2));
    Bake();
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
    // The flag in the hit has to agree with the return value on a miss as well; position, distance
    // and mask are checked only when something was found.
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
        EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
        EXPECT_LE(hit.distance, c.maxDistance);
        EXPECT_EQ(hit.mask, 1);  // Walkable
    }
}

// The pillar is 2 units wide, so its centre is at least 1 unit from the mesh: a reach of 0.5 finds
// nothing, a reach of 3 does. In the same way a point 10 units up is out of a reach of 1.
INSTANTIATE_TEST_SUITE_P(Nav, SamplePositionTest,
                         ::testing::Values(SampleCase{"OnTheFloor", Vector3(5, 0.3f, 5), 1, true},
                                           SampleCase{"HighAboveTheMesh", Vector3(5, 10, 5), 1, false},
                                           SampleCase{"BeyondTheEdge", Vector3(40, 0, 0), 2, false},
                                           SampleCase{"InsideAPillarFarFromTheEdge", Vector3(0, 0, 0), 0.5f, false},
                                           SampleCase{"InsideAPillarWithReach", Vector3(0, 0, 0), 3, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NavMeshTest, RaycastStopsAtTheWall) {
    Floor();
    Block("Wall", Vector3(0, 1.5f, 0), Vector3(1, 3, 16));
    Bake();
    NavMeshHit hit;
    // True means the ray was blocked, not that the way is clear. The second ray runs at z = 10,
    // past the wall's end at 8, and returns false.
    EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
    // The wall's face is at x = -0.5, but the mesh ends about half a unit before it, and the ray
    // stops at the mesh's edge.
    EXPECT_NEAR(hit.position.x, -1.0f, 0.3f);
    EXPECT_FALSE(NavMesh::Raycast(Vector3(-5, 0, 10), Vector3(5, 0, 10), hit, NavMesh::AllAreas));
}

class CorridorTest : public NavTestWorld {
protected:
    // A wall across the floor with one gap at z in [-1, 1].
    CorridorTest() {
        Floor();
        // Each half is 14 long: this one covers z from -15 to -1, the other from 1 to 15, which
        // leaves the gap 2 units wide.
        Block("WallSouth", Vector3(0, 1.5f, -8), Vector3(1, 3, 14));
        Block("WallNorth", Vector3(0, 1.5f, 8), Vector3(1, 3, 14));
        Bake();
    }
    NavMeshObstacle& Door() {
        GameObject& door = GameObject::Create("Door");
        door.SetActive(false);  // sized before it first carves
        door.GetTransform().SetPosition(Vector3(0, 1, 0));
        auto& obstacle = door.AddComponent<NavMeshObstacle>();
        // Reaches from z = -1.5 to 1.5, wider than the gap, and is a little thicker than the wall,
        // so no strip is left to pass by.
        obstacle.size = Vector3(1.2f, 2, 3);
        door.SetActive(true);
        return obstacle;
    }
    // Complete only while the gap is open; with the gap carved shut the path is partial, and with
    // no mesh at all it is invalid.
    NavMeshPathStatus Crossing() { return Path(Vector3(-5, 0, 0), Vector3(5, 0, 0)).status; }
};

TEST_F(CorridorTest, ObstacleBlocksWhileEnabled) {
    ASSERT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
    NavMeshObstacle& door = Door();
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    // No frame runs between these changes and the queries: enabling, disabling and switching the
    // carving must show in the very next path.
    door.SetEnabled(false);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
    door.SetEnabled(true);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    // The obstacle stays enabled here, so carving alone decides whether the corridor is blocked.
    door.SetCarving(false);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
}

TEST_F(CorridorTest, DestroyedObstacleFreesTheCorridor) {
    NavMeshObstacle& door = Door();
    ASSERT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    // Destroy is carried out later, so a frame has to run before the corridor is free.
    Destroy(door.GetGameObject());
    Step();
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
}

TEST_F(CorridorTest, MovedObstacleCarvesWhereItIsNow) {
    NavMeshObstacle& door = Door();
    ASSERT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    door.GetTransform().SetPosition(Vector3(-8, 1, 10));
    // A changed transform is picked up during a frame, unlike SetEnabled, which works at once. The
    // new place is on open floor, away from the gap.
    Step();
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
}

// More obstacles than the mesh has room for: the shortfall is one line, not one per obstacle
// and frame, and a change in it is reported again.
TEST_F(CorridorTest, ObstaclesPastTheMeshsRoomAreReportedOnceWithTheirCount) {
    std::vector<GameObject*> posts;
    for (int k = 0; k < 140; ++k) {
        GameObject& post = GameObject::Create("Post " + std::to_string(k));
        // The first 100 posts stand in a row at z = -6, with x from -6 to 3.9; the other 40 form a
        // second row at z = -5. At 0.05 wide and 0.1 apart they do not overlap.
        post.GetTransform().SetPosition(Vector3(-6.0f + 0.1f * static_cast<float>(k % 100), 1, -6.0f + static_cast<float>(k / 100)));
        post.AddComponent<NavMeshObstacle>().size = Vector3(0.05f, 2, 0.05f);
        posts.push_back(&post);
    }
    // Announced before the first frame, as the shortfall is found and logged while the frames run.
    ExpectError("[Nav] Too many obstacles: ");
    for (int frame = 0; frame < 5; ++frame) Step();
    std::vector<std::string> lines;
    for (const auto& entry : log.Errors()) lines.push_back(entry.message);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // Posts 0 to 126 carve, which makes 127; posts 127 to 139 are the 13 left over, and the first
    // of them is named.
    EXPECT_EQ(lines[0], "[Nav] Too many obstacles: 13 do not carve, the first 'Post 127'");

    // The last post was among those left over, so the count falls from 13 to 12 while the first
    // one named stays the same. Three frames run, yet the changed count adds just one line.
    Destroy(*posts.back());
    for (int frame = 0; frame < 3; ++frame) Step();
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[1].message, "[Nav] Too many obstacles: 12 do not carve, the first 'Post 127'");
}

TEST_F(NavMeshTest, RebuiltMeshAfterAWallIsRemoved) {
    Floor();
    GameObject& wall = Block("Wall", Vector3(0, 1.5f, 0), Vector3(1, 3, 16));
    Bake();
    ASSERT_GE(Path(Vector3(-5, 0, 0), Vector3(5, 0, 0)).corners.size(), 3u);
    // The wall must be gone before the bake on the next line, with no frame between them; a
    // deferred Destroy would leave its collider in the mesh.
    DestroyImmediate(wall);
    Bake();
    NavMeshPath path = Path(Vector3(-5, 0, 0), Vector3(5, 0, 0));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners, start and end, mean a straight line: nothing of the wall is left.
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, IgnoredObjectsAreLeftOutOfTheBake) {
    Floor();
    GameObject& wall = Block("Wall", Vector3(0, 1.5f, 0), Vector3(1, 3, 16));
    // The flag is read by the bake, so it has to be set first. The wall keeps its collider and
    // still leaves no trace in the mesh.
    wall.AddComponent<NavMeshModifier>().ignoreFromBuild = true;
    Bake();
    EXPECT_EQ(Path(Vector3(-5, 0, 0), Vector3(5, 0, 0)).corners.size(), 2u);
}

struct AreaCase {
    const char* name;
    int area;
    bool onMesh;
    // The bit of the area, 1 << area: area 0 gives 1 and area 2 gives 4. It is 0 where nothing is
    // found, as for area 1, which takes the surface out of the mesh.
    int mask;
};

class AreaOverrideTest : public NavTestWorld, public ::testing::WithParamInterface<AreaCase> {};

// A slab a metre high (well above the climb, so its top is apart from the
// floor's), baked as the case's area.
TEST_P(AreaOverrideTest, ModifierSetsTheArea) {
    Floor();
    // Centred at 0.5 and 1 high, the slab has its top at y = 1. Sampling from 1.1 with a reach of
    // 0.3 finds that top but never the floor, which is 1.1 below.
    GameObject& slab = Block("Slab", Vector3(8, 0.5f, 0), Vector3(4, 1, 6));
    auto& modifier = slab.AddComponent<NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = GetParam().area;
    Bake();
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(Vector3(8, 1.1f, 0), hit, 0.3f, NavMesh::AllAreas), GetParam().onMesh);
    EXPECT_EQ(hit.mask, GetParam().mask);
    if (GetParam().onMesh) {  // an area mask without the area finds nothing there
        // The complement of the mask allows all areas except the slab's own.
        EXPECT_FALSE(NavMesh::SamplePosition(Vector3(8, 1.1f, 0), hit, 0.3f, ~GetParam().mask));
    }
}

INSTANTIATE_TEST_SUITE_P(Nav, AreaOverrideTest,
                         ::testing::Values(AreaCase{"Walkable", 0, true, 1}, AreaCase{"NotWalkable", 1, false, 0},
                                           AreaCase{"Jump", 2, true, 4}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NavMeshTest, NoMeshMeansNoPaths) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::Zero(), hit, 10, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::Zero(), Vector3::One(), NavMesh::AllAreas, path));
    // With no mesh the status is invalid, not partial: there is no point on a mesh to start from.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The bake with no colliders logs this error and returns false, so it must be announced before
    // BuildNavMesh is called.
    ExpectError("Could not bake the navigation mesh of 'Empty': no solid colliders to bake");
    EXPECT_FALSE(GameObject::Create("Empty").AddComponent<NavMeshSurface>().BuildNavMesh());
}

TEST_F(NavMeshTest, DisablingTheSurfaceWithdrawsItsMesh) {
    Floor();
    NavMeshSurface& surface = Bake();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1, NavMesh::AllAreas));
    // A disabled surface stops serving its mesh but keeps it: enabling it again brings the samples
    // back without a new bake. Destroying it takes the mesh away for good.
    surface.SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1, NavMesh::AllAreas));
    surface.SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1, NavMesh::AllAreas));
    DestroyImmediate(surface.GetGameObject());
    surface_ = nullptr;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1, NavMesh::AllAreas));
}

// The serving mesh's tiles, byte for byte.
std::vector<std::vector<unsigned char>> ServedTiles() {
    std::vector<std::vector<unsigned char>> out;
    const detail::NavMeshData* data = detail::NavWorld::Current().Active();
    // With no active mesh the list is empty. The caller has to rule that out, since two empty
    // lists would compare as equal.
    if (!data) return out;
    const dtNavMesh& mesh = *data->Mesh();
    // getMaxTiles counts the slots and not the tiles in use; an empty slot has no header and is
    // skipped. The bytes are copied, so the result stays valid when a later bake replaces the
    // mesh.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) out.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    return out;
}

// A bake of colliders baked just before reuses that bake's layers; the mesh
// must be the one a bake from nothing makes, and obstacles must carve it.
TEST_F(CorridorTest, ABakeOfTheSameCollidersAgainBuildsTheSameMesh) {
    // The fixture has already baked these same colliders, so this bake is the repeated one.
    Bake();
    const auto kept = ServedTiles();
    ASSERT_FALSE(kept.empty());
    // Other bakes push this one's layers out, so the next bake starts afresh.
    for (int k = 0; k < 5; ++k) {
        // Each crate stands at another x, from -6 to -2, so every bake sees a new set of
        // colliders. It is removed at once, so that the last bake sees exactly the corridor again.
        GameObject& crate = Block("Crate", Vector3(-6.0f + static_cast<float>(k), 0.5f, 6), Vector3(1, 1, 1));
        Bake();
        DestroyImmediate(crate);
    }
    Bake();
    // Compares tile count, order and content, so a mesh that is merely equivalent would not pass.
    EXPECT_EQ(ServedTiles(), kept);

    NavMeshObstacle& door = Door();
    ASSERT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    // The obstacle already stands when this mesh is made, so the new mesh has to be carved without
    // the obstacle changing. Disabling the door must then open that new mesh.
    Bake();
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    door.SetEnabled(false);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
}

// A surface switched off uncarves its obstacles, as it keeps its mesh; one
// destroyed takes its mesh along without uncarving it.
TEST_F(CorridorTest, ASurfaceSwitchedOffAndOnOrDestroyedKeepsItsObstaclesRight) {
    // The door exists before the bake, so the mesh made on the next line has to take it in.
    NavMeshObstacle& door = Door();
    NavMeshSurface& surface = Bake();
    ASSERT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    surface.SetEnabled(false);
    surface.SetEnabled(true);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    // Opening the door after the surface was off and on shows that the carving is still tied to
    // this obstacle and can be undone.
    door.SetEnabled(false);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
    // Enabled again so that the door is carving at the moment the surface is destroyed.
    door.SetEnabled(true);

    Destroy(surface.GetGameObject());
    Step();
    surface_ = nullptr;
    // Without a surface there is no mesh, so the path is invalid even though the door would only
    // make it partial.
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathInvalid);
    // The door outlived the old mesh and must carve the new one, and later release it, as if it
    // had just been added.
    Bake();
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathPartial);
    door.SetEnabled(false);
    EXPECT_EQ(Crossing(), NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace platform::testing
