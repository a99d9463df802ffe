// The shipped home location under the building camera: the home camera follows
// the player, and in building mode with a wall chosen a finger's tap on the
// building screen over a floor tile's edge selects that cell and that edge.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/game/building/camera/DragPadScreen.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CameraController.h"
#include "game/building/camera/CameraDragPad.h"
#include "game/building/camera/CellController.h"
#include "game/building/objects/BuildingUIRaycastHelper.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

using game::CellEdge;
using platform::Vector2;
using platform::Vector3;

const game::BlueprintEntity* FirstWallBlueprint() {
    game::InventoryManager* inventory = game::InventoryManager::Current();
    if (!inventory) return nullptr;
    for (const game::BlueprintEntity* blueprint : inventory->GetBuildingBlueprints())
        if (blueprint->Config().ConstructionType == game::ConstructionType::Construction) return blueprint;
    return nullptr;
}

// The building screen's drag pad, over the whole screen and above the HUD.
void AddDragPad() { buildingtest::AddDragPadScreen(100); }

// A point on the tile's side of edge, a tenth of a cell in from it.
Vector3 NearEdge(const game::BuildingCell& cell, CellEdge edge, float top) {
    const float in = 0.4f;
    switch (edge) {
        case CellEdge::Left: return {cell.PosX - in * 2.0f * cell.DeltaX, top, cell.PosZ + 0.05f};
        case CellEdge::Right: return {cell.PosX + in * 2.0f * cell.DeltaX, top, cell.PosZ - 0.05f};
        case CellEdge::Top: return {cell.PosX + 0.05f, top, cell.PosZ + in * 2.0f * cell.DeltaZ};
        case CellEdge::Bottom: return {cell.PosX - 0.05f, top, cell.PosZ - in * 2.0f * cell.DeltaZ};
    }
    return {};
}

struct Place {
    game::BuildingCell cell;
    Vector2 screen;
};

TEST(BuildingCameraHomeTest, ATapOverAFloorTilesEdgeWithTheWallChosenSelectsThatCellAndEdge) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    game.Engine().StepFrames(2);
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    game::CameraController* camera = game::CameraController::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(camera, nullptr);
    platform::Camera* eye = platform::Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(&eye->GetGameObject(), &camera->GetGameObject()) << "the home camera carries the controller";
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(camera->Following());
    const Vector3 offset = camera->GetTransform().Position() - player->GetTransform().Position();
    EXPECT_LT((offset - camera->FollowOffset).SqrMagnitude(), 1e-4f) << "the play view follows the player";

    // Building mode as the building HUD and window open it, with a wall chosen.
    const game::BlueprintEntity* wall = FirstWallBlueprint();
    ASSERT_NE(wall, nullptr);
    assistant->buildingModeOn = true;
    assistant->currentInventoryType = game::BuildingInventoryType::Building;
    assistant->ShowCells();
    camera->ShowBuildingView(true);
    assistant->EnterBuildingMode(wall, false, game::BuildingMode::Create);
    game.Engine().StepFrames(10);
    const std::optional<game::BuildingCell> first = assistant->SelectedCell();
    ASSERT_TRUE(first) << "the first cell is picked at the view centre";

    // The camera asks its UI raycast helper whether the pointer is over the
    // UI: the HUD's craft button counts.
    const auto* helper = camera->GetComponent<game::BuildingUIRaycastHelper>();
    ASSERT_NE(helper, nullptr) << "the home camera carries the UI raycast helper";
    EXPECT_EQ(helper->Id, 0);
    const platform::GameObject* craft = platform::GameObject::Find("CraftButton");
    ASSERT_NE(craft, nullptr);
    platform::InputScript()
        .MoveMouse(platform::RectTransformUtility::WorldToScreenPoint(nullptr, craft->GetTransform().Position()))
        .Play();
    game.Engine().StepFrames(2);
    EXPECT_TRUE(camera->IsPointerOverUi());

    // A floor tile in view, other than the first cell, with an edge that takes
    // the wall and a clear ray down to it.
    AddDragPad();
    game.Engine().StepFrames(1);
    const float top = assistant->Cells().front().PosY + 0.01f;
    std::optional<Place> chosen;
    for (const game::BuildingCell& each : assistant->Cells()) {
        if (each.MapI == first->MapI && each.MapJ == first->MapJ) continue;
        for (CellEdge edge : {CellEdge::Top, CellEdge::Right, CellEdge::Bottom, CellEdge::Left}) {
            game::BuildingCell cell = each.Clone();
            cell.Position = edge;
            if (!assistant->CanPlaceAt(nullptr, cell, true)) continue;
            const Vector3 point = NearEdge(cell, edge, top);
            const Vector3 screen = eye->WorldToScreenPoint(point);
            if (screen.z <= 0 || screen.x < 50 || screen.y < 50 || screen.x > 1870 || screen.y > 1030) continue;
            platform::RaycastHit hit;
            const platform::Ray ray = eye->ScreenPointToRay(screen);
            if (!platform::Physics::Raycast(ray.Origin(), ray.Direction(), &hit, 100.0f, 1) || !hit.collider) continue;
            const auto* tile = hit.collider->GetGameObject().GetComponent<game::CellController>();
            if (!tile || !tile->Cell() || tile->Cell()->MapI != each.MapI || tile->Cell()->MapJ != each.MapJ) continue;
            chosen = Place{cell, {screen.x, screen.y}};
            break;
        }
        if (chosen) break;
    }
    ASSERT_TRUE(chosen) << "no floor edge in view takes the wall";

    platform::InputScript().TouchBegin(0, chosen->screen).Wait(1).TouchEnd(0, chosen->screen).Play();
    game.Engine().StepFrames(3);
    const std::optional<game::BuildingCell> picked = assistant->SelectedCell();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->MapI, chosen->cell.MapI);
    EXPECT_EQ(picked->MapJ, chosen->cell.MapJ);
    EXPECT_EQ(picked->Position, chosen->cell.Position);
    EXPECT_NE(assistant->Preview(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace buildingtest
