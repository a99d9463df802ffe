/*
 * Loads a small level from its scene file and checks that navigation, rendering fields, the
 * camera, raycasts and triggers all work on what was loaded. The fixture's constructor registers
 * and loads the scene, then runs frames until it is active, so the tests begin with a finished
 * level. They reach its objects by name through GameObject::Find, which ties them to the names and
 * positions in Level.json. The trigger test also uses the call record from the test world, which
 * its probe writes to.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/nav/NavTestWorld.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace platform::testing {
namespace {

// The small level in tests/data/scenes/Level.json: ground, a wall, a closed room,
// a platform with a ramp, a trigger zone, a walker and the main camera.
class LevelSceneTest : public NavTestWorld {
protected:
    LevelSceneTest() {
        // The render component types are registered before the load, so that they are known when
        // the scene's cameras and renderers are read.
        RegisterRenderComponents();
        SceneManager::RegisterFile("Level", 90, DataPath("scenes/Level.json"));
        SceneManager::LoadScene("Level");
        // LoadScene does not have to finish within the call, so frames run until the scene is
        // active, at most 10. EXPECT is used because the ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(engine.RunUntil([] { return SceneManager::GetActiveScene().name == "Level"; }, 10));
    }
};

TEST_F(LevelSceneTest, TheMeshIsBakedWhileTheSceneIsStaged) {
    // The walker found the mesh when it enabled, in the load's batch.
    auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_FLOAT_EQ(walker->speed, 4.0f);
    EXPECT_FLOAT_EQ(walker->stoppingDistance, 0.5f);

    // The wall stands between the two points. An unobstructed path has two corners, its start and
    // its end, so three or more show a detour.
    NavMeshPath around = Path(Vector3(-5, 0, 0), Vector3(5, 0, 0));
    EXPECT_EQ(around.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(around.corners.size(), 3u);
    // The target lies in the closed room: a path is still given, but it ends short of the target
    // and is only partial.
    EXPECT_EQ(Path(Vector3(-5, 0, 0), Vector3(12, 0, 12)).status, NavMeshPathStatus::PathPartial);
    // The target is on top of the platform, 2 units up, so a complete path has to climb the ramp.
    // The height is compared loosely because the mesh only approximates the surface.
    NavMeshPath up = Path(Vector3(-12, 0, 0), Vector3(-12, 2, -12));
    EXPECT_EQ(up.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(up.corners.back().y, 2.0f, 0.3f);
}

TEST_F(LevelSceneTest, FieldsOfEveryKindAreRead) {
    auto* wall = GameObject::Find("Wall");
    // The checks go through different sorts of fields: a vector, a material with its textures and
    // colour, a rotation, a camera colour and a bool.
    EXPECT_EQ(wall->GetComponent<BoxCollider>()->size, Vector3(1, 3, 20));
    auto material = wall->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name(), "Concrete");
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    // A property the material was not given must be reported as absent, or the check above would
    // prove nothing.
    EXPECT_FALSE(material->HasProperty("_BumpMap"));
    EXPECT_NEAR(material->color().r, 0.502f, 0.01f);
    EXPECT_EQ(GameObject::Find("Ramp")->GetTransform().EulerAngles().x, 20.0f);
    auto* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->backgroundColor, Color(0, 0, 0, 1));
    EXPECT_TRUE(GameObject::Find("Walker")->GetComponent<Rigidbody>()->isKinematic);
}

// Screen points through the main camera: the centre looks at the wall's top,
// the bottom-left corner at the ground; each hit maps back to its pixel.
TEST_F(LevelSceneTest, ScreenPointsBecomeRaysThatHitWhatIsUnderThem) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    struct PointCase {
        Vector3 screen;
        const char* collider;
    };
    for (const PointCase& c : {PointCase{Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0), "Wall"},
                               PointCase{Vector3(0, 0, 0), "Ground"}}) {
        Ray ray = camera->ScreenPointToRay(c.screen);
        // The ray starts on the near plane. Projecting its origin must therefore give back the
        // same pixel, with the near distance as its depth.
        Vector3 onNear = camera->WorldToScreenPoint(ray.Origin());
        EXPECT_NEAR(onNear.x, c.screen.x, 0.5f);
        EXPECT_NEAR(onNear.y, c.screen.y, 0.5f);
        EXPECT_NEAR(onNear.z, camera->nearClipPlane, 1e-3f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray.Origin(), ray.Direction(), &hit)) << c.collider;
        EXPECT_EQ(hit.collider->Name(), c.collider);
        // The hit point lies further along the same ray, so it projects to the same pixel but with
        // a greater depth.
        Vector3 back = camera->WorldToScreenPoint(hit.point);
        EXPECT_NEAR(back.x, c.screen.x, 0.5f) << c.collider;
        EXPECT_NEAR(back.y, c.screen.y, 0.5f) << c.collider;
        EXPECT_GT(back.z, camera->nearClipPlane);
    }
}

TEST_F(LevelSceneTest, WalkerCrossesTheTriggerZone) {
    auto* zone = GameObject::Find("Zone");
    // The probe joins an object that is already live, so its record and label are set before any
    // frame runs and a trigger call can reach it.
    auto& probe = zone->AddComponent<TriggerProbe>();
    probe.record = &record;
    probe.label = "zone";
    auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(walker->SetDestination(Vector3(6, 0, -6)));
    // The run ends at the first recorded call, or after 400 frames if the walker never gets to the
    // zone.
    EXPECT_TRUE(engine.RunUntil([&] { return !record.calls.empty(); }, 400));
    EXPECT_EQ(record.calls.front(), "zone.Enter(Walker)");
}

}  // namespace
}  // namespace platform::testing
