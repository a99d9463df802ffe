// Obstacles carved together rebuild their tiles once, at the end; nothing may
// be lost on the way: every touched tile is rebuilt, however many there are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nav/NavMeshObstacle.h"
#include "tests/platform/nav/NavTestWorld.h"

namespace platform::testing {
namespace {

class ObstacleBatchTest : public NavTestWorld {
protected:
    NavMeshObstacle& Post(const std::string& name, Vector3 at, Vector3 size) {
        GameObject& post = GameObject::Create(name);
        post.GetTransform().SetPosition(at);
        auto& obstacle = post.AddComponent<NavMeshObstacle>();
        obstacle.size = size;
        return obstacle;
    }
    static bool Walkable(Vector3 at) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(at, hit, 0.2f, NavMesh::AllAreas);
    }
};

// Waiting obstacles all carve a mesh as it is baked: here one in each of more
// tiles than the tile cache lists for one rebuild.
TEST_F(ObstacleBatchTest, ObstaclesCarvedTogetherAllCarveHoweverManyTilesTheyTouch) {
    Block("Floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
    std::vector<Vector3> spots;
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) spots.emplace_back(9.0f * static_cast<float>(i), 0, 9.0f * static_cast<float>(j));
    for (std::size_t k = 0; k < spots.size(); ++k)
        Post("Post " + std::to_string(k), spots[k] + Vector3(0, 1, 0), Vector3(1, 2, 1));
    Bake();
    for (const Vector3& spot : spots) {
        EXPECT_FALSE(Walkable(spot)) << "no hole at " << spot.x << ", " << spot.z;
        EXPECT_TRUE(Walkable(spot + Vector3(4.5f, 0, 4.5f))) << "no floor beside " << spot.x << ", " << spot.z;
    }
}

}  // namespace
}  // namespace platform::testing
