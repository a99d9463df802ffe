// The building screen asks whether the pointer is over the UI: an image under
// the pointer counts, a collider of the base under it does not.
#include <gtest/gtest.h>

#include "game/building/objects/BuildingUIRaycastHelper.h"
#include "platform/engine/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace buildingtest {
namespace {

using namespace platform;

class BuildingUIRaycastHelperTest : public platform::testing::UiTestWorld {};

struct PointerCase {
    const char* name;
    Vector2 pointer;
    bool over;
};

TEST_F(BuildingUIRaycastHelperTest, OnlyUiElementsUnderThePointerCount) {
    const PointerCase cases[] = {
        {"OnTheImage", {300, 300}, true},
        {"OnTheBaseBehindNoImage", {960, 540}, false},
        {"OnNothing", {1800, 100}, false},
    };
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.AddComponent<PhysicsRaycaster>();
    GameObject& box = GameObject::Create("Wall");
    box.GetTransform().SetPosition({0, 0, 10});
    box.AddComponent<BoxCollider>();
    MakeImage("Window", {300, 300}, {200, 200});
    auto& helper = GameObject::Create("Helper").AddComponent<game::BuildingUIRaycastHelper>();
    EXPECT_EQ(helper.Id, 0) << "set once created";
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputScript().MoveMouse(c.pointer).Play();
        Step(2);
        EXPECT_EQ(helper.IsPointerOverUi(), c.over);
    }
    // The collider does count as something under the pointer for the event system.
    InputScript().MoveMouse({960, 540}).Play();
    Step(2);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

} // namespace
} // namespace buildingtest
