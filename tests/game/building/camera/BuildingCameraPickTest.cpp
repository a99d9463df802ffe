// The home base under the building camera: a finger on the building screen's
// drag pad taps a floor tile (the cell and edge under it go to the building
// mode), taps a placed object (selected when the open tab takes it), or drags
// (the camera pans, nothing is picked). The building mode's camera calls reach
// the camera: the first cell at the view centre, the glide over the preview
// and the way back to the follow view.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/game/building/camera/DragPadScreen.h"
#include "game/building/camera/CameraController.h"
#include "game/building/camera/CameraDragPad.h"
#include "game/building/camera/CellController.h"
#include "platform/engine/Camera.h"
#include "platform/input/InputScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace buildingtest {
namespace {

using assistanttest::kFloor;
using assistanttest::kStool;
using assistanttest::kWall1;
using game::BuildingInventoryType;
using game::CellEdge;
using platform::Vector2;
using platform::Vector3;

// Cells are 1 x 1 with their tops at 0.1; cell (i, j) is centred at (i + 0.5, j + 0.5).
constexpr float kTileTop = 0.1f;

class BuildingCameraPickTest : public assistanttest::AssistantFixture {
protected:
    BuildingCameraPickTest() {
        platform::GameObject* cellTemplate = assistant->CellTemplate.Get();
        cellTemplate->AddComponent<game::CellController>();
        // A stool the tap ray can hit.
        nlohmann::ordered_json stool = TemplateDocument(kStool, "Stool");
        stool["components"].push_back({{"type", "Platform.Physics.BoxCollider"}, {"fields", {{"size", {0.8, 1.0, 0.8}}}}});
        SetTemplate("Stool", stool);

        // Its building view looks down at 85 degrees from (5.5, 20, 2.5).
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPositionAndRotation({3.5f, 10.0f, 0.5f}, platform::Quaternion::Euler(70.0f, 0.0f, 0.0f));
        eye.AddComponent<platform::Camera>();
        camera = &eye.AddComponent<game::CameraController>();

        // The building screen: a drag pad over the whole screen.
        buildingtest::AddDragPadScreen();
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    }

    // The building mode's camera calls go to the camera itself.
    void UseTheCamera() {
        assistant->hooks.moveOverObject = nullptr;
        assistant->hooks.selectCellAtViewCentre = nullptr;
        assistant->hooks.showFollowView = nullptr;
    }

    // Building mode on a base with a floor on (4, 4) and a stool on (6, 4), with
    // the building tab open and the camera in the building view.
    void OpenBuilding() {
        Saved(kFloor, 4, 4);
        Saved(kStool, 6, 4);
        StartAssistant();
        Step();
        assistant->buildingModeOn = true;
        assistant->currentInventoryType = BuildingInventoryType::Building;
        camera->ShowBuildingView(true);
    }
    // ... and the first wall chosen.
    void ChooseWall() {
        OpenBuilding();
        assistant->EnterBuildingMode(&Of(kWall1), false, game::BuildingMode::Create);
    }

    Vector2 ScreenPoint(Vector3 point) const {
        const Vector3 screen = eye.GetComponent<platform::Camera>()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    void Tap(Vector2 at) {
        platform::InputScript().TouchBegin(0, at).Wait(1).TouchEnd(0, at).Play();
        Step(3);
    }
    void Drag(Vector2 from, Vector2 by) {
        platform::InputScript script;
        script.TouchBegin(0, from).Wait(1);
        for (int step = 1; step <= 4; ++step) script.TouchMove(0, from + by * (static_cast<float>(step) / 4.0f)).Wait(1);
        script.TouchEnd(0, from + by).Play();
        Step(7);
    }

    std::optional<game::BuildingCell> Picked() const { return assistant->SelectedCell(); }

    platform::GameObject& eye = platform::GameObject::Create("Main Camera");
    game::CameraController* camera = nullptr;
};

struct TapCase {
    const char* name;
    Vector2 offset;  // from the centre of cell (4, 4)
    CellEdge edge;
};

TEST_F(BuildingCameraPickTest, ATapOnAFloorTileWithTheWallChosenSelectsThatCellAndTheNearestEdge) {
    const TapCase cases[] = {
        {"LeftEdge", {-0.4f, 0.05f}, CellEdge::Left},
        {"RightEdge", {0.4f, -0.1f}, CellEdge::Right},
        {"TopEdge", {0.1f, 0.4f}, CellEdge::Top},
        {"BottomEdge", {-0.1f, -0.4f}, CellEdge::Bottom},
    };
    ChooseWall();
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each edge of the floor takes the wall, so the selection keeps the tapped edge.
        game::BuildingCell place = Cell(4, 4, c.edge);
        ASSERT_TRUE(assistant->CanPlaceAt(nullptr, place, false));
        Tap(ScreenPoint({4.5f + c.offset.x, kTileTop, 4.5f + c.offset.y}));
        ASSERT_TRUE(Picked());
        EXPECT_EQ(Picked()->MapI, 4);
        EXPECT_EQ(Picked()->MapJ, 4);
        EXPECT_EQ(Picked()->Position, c.edge);
        EXPECT_NE(assistant->Preview(), nullptr);
    }
}

TEST_F(BuildingCameraPickTest, ADragPansTheCameraAndPicksNothing) {
    ChooseWall();
    Tap(ScreenPoint({4.1f, kTileTop, 4.5f}));
    ASSERT_TRUE(Picked());
    const Vector3 before = eye.GetTransform().Position();
    Drag(ScreenPoint({7.5f, kTileTop, 6.5f}), {300.0f, 0.0f});
    const Vector3 after = eye.GetTransform().Position();
    EXPECT_NEAR(after.x, before.x - 3.0f, 1e-3f) << "against the swipe, 100 pixels a unit";
    EXPECT_NEAR(after.z, before.z, 1e-3f);
    EXPECT_EQ(Picked()->MapI, 4) << "the drag's release is no tap";
    EXPECT_EQ(Picked()->MapJ, 4);
}

TEST_F(BuildingCameraPickTest, WithoutABlueprintATapSelectsAPlacedObjectOnlyInItsTab) {
    struct Case {
        const char* name;
        std::optional<BuildingInventoryType> tab;
        bool selected;
    } cases[] = {
        {"FurnitureTab", BuildingInventoryType::Furniture, true},
        {"BuildingTab", BuildingInventoryType::Building, false},
        {"NoTab", std::nullopt, false},
    };
    OpenBuilding();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->currentInventoryType = c.tab;
        assistant->CancelPlacement();  // puts the furniture on the layer of the open tab
        Tap(ScreenPoint({6.5f, 0.5f, 4.5f}));
        EXPECT_EQ(assistant->Selected() != nullptr, c.selected);
        EXPECT_FALSE(Picked()) << "no cell without a blueprint";
    }
}

TEST_F(BuildingCameraPickTest, OutsideBuildingModeATapPicksNothing) {
    ChooseWall();
    assistant->buildingModeOn = false;
    assistant->CancelPlacement();
    assistant->EnterBuildingMode(&Of(kWall1), false, game::BuildingMode::Create);
    Tap(ScreenPoint({4.1f, kTileTop, 4.5f}));
    EXPECT_FALSE(Picked());
}

TEST_F(BuildingCameraPickTest, TheBuildingModesCameraCallsReachTheCamera) {
    UseTheCamera();
    OpenBuilding();
    // No cell is selected: the first one is the cell under the view point (0.5, 0.6).
    const platform::Ray ray = eye.GetComponent<platform::Camera>()->ViewportPointToRay({0.5f, 0.6f, 0.0f});
    const Vector3 centre = ray.Origin() + ray.Direction() * ((kTileTop - ray.Origin().y) / ray.Direction().y);
    assistant->EnterBuildingMode(&Of(kWall1), false, game::BuildingMode::Create);
    ASSERT_TRUE(Picked());
    EXPECT_EQ(Picked()->MapI, static_cast<int>(std::floor(centre.x)));
    EXPECT_EQ(Picked()->MapJ, static_cast<int>(std::floor(centre.z)));
    EXPECT_GT(centre.z, eye.GetComponent<platform::Camera>()->ViewportToWorldPoint({0.5f, 0.5f, 20.0f}).z)
        << "above the view's middle";

    // The preview of a picked cell brings the camera over it, at its height.
    const float height = eye.GetTransform().Position().y;
    Step(10);
    Tap(ScreenPoint({4.1f, kTileTop, 4.5f}));
    ASSERT_TRUE(Picked());
    EXPECT_EQ(Picked()->MapI, 4);
    ASSERT_NE(assistant->Preview(), nullptr);
    const Vector3 over = assistant->Preview()->GetTransform().Position();
    Step(10);
    EXPECT_NEAR(eye.GetTransform().Position().x, over.x + camera->FollowOffset.x + camera->BuildingOffset.x * 0.5f, 1e-3f);
    EXPECT_NEAR(eye.GetTransform().Position().z, over.z + camera->FollowOffset.z + camera->BuildingOffset.z * 0.5f, 1e-3f);
    EXPECT_NEAR(eye.GetTransform().Position().y, height, 1e-3f);

    // Leaving building mode glides back to the follow view.
    assistant->CloseBuildingMode();
    EXPECT_FALSE(camera->Following());
    Step(20);
    EXPECT_TRUE(camera->Following());
}

} // namespace
} // namespace buildingtest
