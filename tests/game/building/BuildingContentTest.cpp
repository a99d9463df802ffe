// The shipped base content in a real run of the game: the home location's
// ground and cell lay out the grid its start items stand on, and every
// blueprint the base places resolves, through its first result item, to an
// object template the building mode can draw, turn and select.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/CellEdge.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/building/HomeGridLayout.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDoorTriggers.h"
#include "game/building/objects/ObjectBounds.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

// Absolute slack in world units for comparing positions and box sides that come out of float
// products such as 24 * cellSize.x. It is used both as the margin of EXPECT_NEAR and as an
// allowance added to the box limits.
constexpr float kTolerance = 1e-3f;

// A root object of the home scene, or one under it by path ("Templates/Cell").
platform::GameObject* HomeObject(std::string_view path) {
    // Without a slash, find gives npos and substr keeps the full path, so root is as long as path
    // and the size test below returns the root object itself. "Templates/Cell" gives the root
    // "Templates" of 9 characters, and the child lookup starts at character 10, past the slash.
    const std::string_view root = path.substr(0, path.find('/'));
    for (platform::GameObject* object : platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (object->Name() != root) continue;
        if (root.size() == path.size()) return object;
        platform::Transform* child = object->GetTransform().Find(path.substr(root.size() + 1));
        // The search ends at the first root of that name: if it has no such child, the result is
        // null, even if another root shares the name.
        return child ? &child->GetGameObject() : nullptr;
    }
    return nullptr;
}

// The world box of every mesh under the object, active or not.
std::optional<platform::Bounds> MeshBounds(const platform::GameObject& object) {
    // Stays empty until a first box is found, so the union holds nothing but real mesh boxes, and
    // an object without one gives nullopt for the caller to assert on.
    std::optional<platform::Bounds> all;
    for (const platform::MeshFilter* filter : object.GetComponentsInChildren<platform::MeshFilter>(true)) {
        const auto box = game::WorldBoundsOf(filter->GetGameObject());
        if (!box) continue;
        if (all) {
            // Taking in two opposite corners is enough to cover an axis-aligned box. A union
            // spanning 0 to 1 on x that takes in a box from 3 to 4 then spans 0 to 4, the gap
            // included.
            all->Encapsulate(box->Min());
            all->Encapsulate(box->Max());
        } else {
            all = box;
        }
    }
    return all;
}

// Matches the type as well as the name, so a parameter of the same name that is not a Bool does
// not count. An animator without a controller has no parameters and gives false.
bool HasBool(const platform::Animator& animator, const std::string& name) {
    const platform::AnimatorController* controller = animator.Controller();
    if (!controller) return false;
    const auto& parameters = controller->Parameters();
    return std::any_of(parameters.begin(), parameters.end(), [&](const platform::AnimatorControllerParameter& p) {
        return p.name == name && p.type == platform::AnimatorControllerParameterType::Bool;
    });
}

// Boots the game anew for each test, waits for the home scene and measures the cell template. The
// tests express their expected sizes in cellSize, so they follow the template's dimensions and
// repeat no lengths of their own.
class BuildingContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fatal assertions matter here: when one fails in SetUp, GoogleTest does not run the
        // test body. The bodies can therefore use cellTemplate and cellSize without checking them
        // again.
        ASSERT_TRUE(game.StartUp(true));
        ASSERT_TRUE(game.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        // The wait above ends as soon as the active scene bears the right name. Two more frames
        // run before anything is looked up in it.
        game.Engine().StepFrames(2);
        cellTemplate = HomeObject("BuildingTemplates/CellTemplate");
        ASSERT_NE(cellTemplate, nullptr);
        const auto cell = game::WorldBoundsOf(*cellTemplate);
        ASSERT_TRUE(cell) << "the cell template has no bounds";
        cellSize = cell->Size();
    }

    // Must stay declared before game, whose initializer takes this folder's path. Members are
    // destroyed in reverse order, so the game also goes before the folder it was given.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    platform::GameObject* cellTemplate = nullptr;
    platform::Vector3 cellSize{};
};

// Checks the ground's measure first, then computes the layout from it, and last compares that
// layout with the saved items and with what the assistant has drawn. A wrong ground size therefore
// shows up before the checks that depend on it.
TEST_F(BuildingContentTest, TheHomeGroundLaysOutTheGridUnderTheStartItems) {
    for (const char* name : {"GridRoot", "CellsRoot", "ItemsRoot", "VehiclesRoot", "RoofRoot", "PlayModeObject",
                             "CellCursor"})
        EXPECT_NE(HomeObject(name), nullptr) << name;
    const game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr) << "the home scene has no building assistant";
    // The list holds the addresses of the assistant's fields, so one dereference in the loop
    // reaches the material to compare with null.
    for (const auto* material : {&assistant->ValidMaterial, &assistant->InvalidMaterial, &assistant->GhostMaterial,
                                 &assistant->MarkMaterial})
        EXPECT_NE(*material, nullptr) << "a building material is missing";
    EXPECT_FALSE(HomeObject("CellsRoot")->ActiveSelf()) << "cells show in building mode only";
    EXPECT_FALSE(HomeObject("CellCursor")->ActiveSelf());
    for (const char* layer : {"Building", "NavmeshWalkableCollider", "Default"})
        EXPECT_GE(platform::LayerMask::NameToLayer(layer), 0) << layer;

    const auto ground = game::WorldBoundsOf(*HomeObject("GridRoot"));
    ASSERT_TRUE(ground) << "the ground has no bounds";
    // The ground is 24 cells wide and 20 deep, including a border one cell wide on each side that
    // the grid below leaves free.
    EXPECT_NEAR(ground->Size().x, 24 * cellSize.x, kTolerance);
    EXPECT_NEAR(ground->Size().z, 20 * cellSize.z, kTolerance);
    // Cells are placed from the world origin, so the ground must start there to lie under them.
    EXPECT_NEAR(ground->Min().x, 0, kTolerance);
    EXPECT_NEAR(ground->Min().z, 0, kTolerance);
    EXPECT_NEAR(ground->Max().y, 0, kTolerance) << "items stand at height 0";

    const game::HomeGridLayout grid =
        game::HomeGridLayout::LayOut(ground->Size(), cellSize, cellTemplate->GetTransform().Position().y);
    // Of 24 columns the two outer ones drop out, leaving 22 with the last index 22. Of 20 rows 18
    // remain in the same way, so there are 396 cells.
    EXPECT_EQ(grid.LastColumn, 22);
    EXPECT_EQ(grid.LastRow, 18);
    // Fatal, because the lines below read front(), which is undefined on an empty vector.
    ASSERT_EQ(grid.Cells.size(), 22u * 18u);
    // Cell 0 would span 0 to 1 cell widths and belongs to the border. The first real cell spans 1
    // to 2, so its middle lies at 1.5 widths on both axes.
    EXPECT_FLOAT_EQ(grid.Cells.front().PosX, 1.5f * cellSize.x);
    EXPECT_FLOAT_EQ(grid.Cells.front().PosZ, 1.5f * cellSize.z);
    EXPECT_GT(grid.Cells.front().PosY, 0) << "cells lie on the ground";

    const game::BuildingItemsModel* model = game::GameManager::Instance()->BuildingDataModel();
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->CountItems(), 0) << "a fresh home has its start items";
    // An item may cover several cells. Its opposite cell is held against the low limits and its
    // own MapI and MapJ against the high ones, so both ends of the covered area must lie within
    // the grid.
    for (const auto& item : model->Items()) {
        EXPECT_GE(item->OppositeCellI(), grid.FirstColumn) << item->Key();
        EXPECT_GE(item->OppositeCellJ(), grid.FirstRow) << item->Key();
        EXPECT_LE(item->MapI, grid.LastColumn) << item->Key();
        EXPECT_LE(item->MapJ, grid.LastRow) << item->Key();
    }
    // The assistant laid out the same grid and drew every saved item from its template.
    EXPECT_EQ(assistant->Cells().size(), grid.Cells.size());
    // The count was asserted to be above zero, so the cast to an unsigned type cannot wrap.
    EXPECT_EQ(assistant->DrawnItems().size(), static_cast<std::size_t>(model->CountItems()));
    // The equal counts say nothing about what was drawn, so the name of each child is checked too.
    for (const platform::Transform* child : HomeObject("ItemsRoot")->GetTransform().Children())
        EXPECT_NE(child->GetGameObject().Name(), "Missing building");
    gametest::ExpectNoErrors(game.log);
}

// A wall of the start base lies along the cell edge it stands on: its long
// side runs along z on a left or right edge and along x on a top or bottom one.
TEST_F(BuildingContentTest, TheStartWallsLieAlongTheirEdges) {
    const game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    int walls = 0;
    for (const auto& record : assistant->DrawnItems()) {
        const game::BuildingItem* item = record->buildingItem;
        const platform::GameObject* object = record->buildingItemGO.Get();
        // The order counts: the blueprint is tested for null before its configuration is read.
        // Records without an item, an object or a blueprint are passed over, as are those that are
        // not walls.
        if (!item || !object || !item->GetBlueprint() ||
            item->GetBlueprint()->Config().ConstructionType != game::ConstructionType::Construction)
            continue;
        ++walls;
        SCOPED_TRACE(item->Key());
        // The box is aligned to the world axes, so a turned wall shows in its proportions. A wall
        // 2 long and 0.2 thick along x measures 0.2 by 2 after a quarter turn.
        const auto box = MeshBounds(*object);
        ASSERT_TRUE(box);
        const bool sideEdge = item->Position == game::CellEdge::Left || item->Position == game::CellEdge::Right;
        if (sideEdge)
            EXPECT_GT(box->Size().z, box->Size().x) << "a wall on a side edge runs along z";
        else
            EXPECT_GT(box->Size().x, box->Size().z) << "a wall on a top or bottom edge runs along x";
    }
    // Without this count the test would pass if the loop had skipped every record.
    EXPECT_EQ(walls, 2) << "the start base has two walls";
}

// Creates each blueprint's template in turn, checks its parts and its footprint, and destroys it
// again. The traces name the blueprint and the item in any failure, since the same assertions run
// for all of them.
TEST_F(BuildingContentTest, EveryPlacedBlueprintHasATemplateToDrawTurnAndSelect) {
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    std::vector<const game::BlueprintEntity*> blueprints = inventory->GetBuildingBlueprints();
    // The three lists are joined so that floors, walls, furniture and mechanisms go through the
    // same checks.
    for (const auto& more : {inventory->GetFurnitureBlueprints(), inventory->GetMechanismBlueprints()})
        blueprints.insert(blueprints.end(), more.begin(), more.end());
    ASSERT_GE(blueprints.size(), 10u) << "floors and walls of three levels, a door, furniture";

    int doors = 0;
    for (const game::BlueprintEntity* blueprint : blueprints) {
        const game::CraftingBlueprintConfig& config = blueprint->Config();
        SCOPED_TRACE("blueprint " + std::to_string(config.BlueprintId));
        ASSERT_FALSE(blueprint->ResultItems.Items.empty());
        const game::IItemBase& result = blueprint->ResultItems.Items.front().item();
        SCOPED_TRACE("item " + result.ItemName());
        // The cast gives null both when the item has no prefab and when it refers to something
        // that is not an object template, so one assertion covers both.
        const auto* prefab = dynamic_cast<const platform::Prefab*>(result.Prefab());
        ASSERT_NE(prefab, nullptr) << "the result item names no object template";
        // No position is passed, and the checks below measure world boxes around the origin. They
        // count on the template's root standing there, as if the origin were the middle of the
        // anchor cell.
        platform::GameObject* object = platform::Instantiate(*prefab);
        ASSERT_NE(object, nullptr);

        const auto* controller = object->GetComponentInChildren<game::BuildingController>(true);
        ASSERT_NE(controller, nullptr) << "no BuildingController";
        platform::GameObject* modelObject = controller->ModelObject.Get();
        ASSERT_NE(modelObject, nullptr) << "no ModelObject";
        // Unlike the other searches here, this one does not ask for inactive children, so a model
        // whose renderers are all switched off fails.
        EXPECT_FALSE(modelObject->GetComponentsInChildren<platform::MeshRenderer>().empty()) << "the model draws nothing";
        ASSERT_NE(controller->BoundsObject.Get(), nullptr);
        EXPECT_TRUE(game::WorldBoundsOf(*controller->BoundsObject.Get())) << "a selection would have no size";
        if (config.IsCanBeRuined) {
            ASSERT_NE(controller->DestroyedModel.Get(), nullptr) << "a ruinable item leaves no remains";
            EXPECT_FALSE(controller->DestroyedModel.Get()->ActiveSelf()) << "the remains show only once ruined";
        }
        if (config.IsBox) {
            EXPECT_NE(object->GetComponent<game::BoxTrigger>(), nullptr) << "a box keeps no items";
            EXPECT_NE(object->GetComponent<game::ContainerStorage>(), nullptr) << "a box saves no items";
        }

        // Drawn at a cell's position, a wall onto the edge, furniture over
        // the cells towards lower indices from its anchor.
        const bool wall = config.ConstructionType == game::ConstructionType::Construction;
        // A wall is measured against a single cell whatever its Col and Row say, since it stands
        // on the edge of one.
        const float cols = wall ? 1.0f : static_cast<float>(config.Col);
        const float rows = wall ? 1.0f : static_cast<float>(config.Row);
        // The anchor cell is centred on the origin and further cells extend to the negative side.
        // With Col 2 the middle lies half a cell width below zero, and the allowed span is -1.5 to
        // 0.5 widths. With Col 1 the middle is the origin itself.
        const platform::Vector3 centre{-(cols - 1) * cellSize.x / 2, 0, -(rows - 1) * cellSize.z / 2};
        // Measures the model alone, so the other parts of the template do not count towards the
        // footprint.
        const auto box = MeshBounds(*modelObject);
        ASSERT_TRUE(box);
        EXPECT_GE(box->Min().x, centre.x - cols * cellSize.x / 2 - kTolerance);
        EXPECT_LE(box->Max().x, centre.x + cols * cellSize.x / 2 + kTolerance);
        EXPECT_GE(box->Min().z, centre.z - rows * cellSize.z / 2 - kTolerance);
        EXPECT_LE(box->Max().z, centre.z + rows * cellSize.z / 2 + kTolerance);
        EXPECT_GE(box->Min().y, -kTolerance) << "the model sinks into the ground";
        // The turn goes about the middle of the covered cells, so it keeps the item on them.
        platform::Transform* pivot = object->GetTransform().Find("RotatePoint");
        ASSERT_NE(pivot, nullptr) << "no RotatePoint child";
        EXPECT_NEAR(pivot->Position().x, centre.x, kTolerance);
        EXPECT_NEAR(pivot->Position().z, centre.z, kTolerance);

        // Blueprints without a door have no triggers and skip these checks. The door is counted
        // once per blueprint, however many triggers it carries.
        const auto triggers = object->GetComponentsInChildren<game::BuildingDoorTrigger>(true);
        if (!triggers.empty()) ++doors;
        for (const game::BuildingDoorTrigger* trigger : triggers) {
            const platform::GameObject* leaf = trigger->door.Get();
            ASSERT_NE(leaf, nullptr) << "a door trigger without its door";
            const auto* animator = leaf->GetComponent<platform::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(HasBool(*animator, game::BuildingDoorTrigger::kOpenForward));
            EXPECT_TRUE(HasBool(*animator, game::BuildingDoorTrigger::kOpenBackward));
            EXPECT_NE(trigger->Blocker.Get(), nullptr) << "nothing blocks the shut doorway";
            // The controller must list the trigger's own object among its TriggerObjects. The
            // comparison is by address, so another object of the same name would not do.
            const platform::GameObject* own = &trigger->GetGameObject();
            const auto& parts = controller->TriggerObjects;
            EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.Get() == own; }))
                << own->Name() << " stays on while building";
        }
        if (!triggers.empty()) {
            EXPECT_TRUE(object->GetComponentInChildren<game::BuildingDoorForwardWayController>(true));
            EXPECT_TRUE(object->GetComponentInChildren<game::BuildingDoorBackwardWayController>(true));
            EXPECT_TRUE(object->GetComponentInChildren<game::BuildingDoorController>(true));
        }
        platform::Destroy(*object);
    }
    EXPECT_EQ(doors, 1) << "the door wall";
    // A frame runs after the last Destroy, so errors logged during that frame are also caught by
    // the check below.
    game.Engine().StepFrames(1);
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace buildingtest
