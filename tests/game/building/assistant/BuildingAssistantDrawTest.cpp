/*
 * Checks how the assistant turns the saved base into scene objects and keeps its records in step
 * with them. Items are saved into the model first; waking the home object then runs the early
 * hooks, and the next frame lays out the grid and draws. Later tests call the clear and draw steps
 * directly, to show what survives a redraw and what a full clear removes. Templates, configs and
 * hooks are altered before the start, because the start-up reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "game/building/RuinedItemsRepair.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/runtime/Log.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace assistanttest {
namespace {

class BuildingAssistantDrawTest : public AssistantFixture {};

TEST_F(BuildingAssistantDrawTest, StartUpLaysOutTheGridAndDrawsTheSavedBase) {
    // Both items go into the model before the home object wakes, as the start-up draws what is
    // already there.
    Saved(kFloor, 3, 2);
    Saved(kWall1, 3, 2, game::CellEdge::Top);
    home.SetActive(true);
    // Waking runs the base's own start-up; the drawing waits for the start.
    EXPECT_EQ(calls, (std::vector<std::string>{"zombie wave", "home wave"}));
    EXPECT_TRUE(assistant->DrawnItems().empty());
    EXPECT_EQ(game::BuildingAssistant::Instance(), assistant);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"zombie wave", "home wave", "raiders"}));

    // A ground of 12 x 10 cells of size 1: columns 1-10, rows 1-8.
    const game::HomeGridLayout& grid = assistant->Grid();
    EXPECT_EQ(assistant->Cells().size(), 80u);
    EXPECT_EQ(grid.LastColumn, 10);
    EXPECT_EQ(grid.LastRow, 8);
    const game::BuildingCell& first = assistant->Cells().front();
    // The first cell is column 1, row 1, covering 1 to 2 on each axis, so its centre lies at 1.5.
    EXPECT_FLOAT_EQ(first.PosX, 1.5f);
    EXPECT_FLOAT_EQ(first.PosZ, 1.5f);
    platform::Transform& cells = assistant->CellsRoot->GetTransform();
    ASSERT_EQ(cells.ChildCount(), 80);
    EXPECT_EQ(cells.GetChild(0)->GetGameObject().Name(), "cell_1,1");
    // Cell names put the row before the column, so the last of the 80 is row 8, column 10.
    EXPECT_EQ(cells.GetChild(79)->GetGameObject().Name(), "cell_8,10");

    ASSERT_EQ(assistant->DrawnItems().size(), 2u);
    platform::GameObject* wall = assistant->DrawnItems()[1]->buildingItemGO.Get();
    ASSERT_NE(wall, nullptr);
    // The object's name also turns the order round: the wall saved at i = 3, j = 2 is named "2,3",
    // followed by its edge.
    EXPECT_EQ(wall->Name(), "Wall 1_2,3_Top");
    EXPECT_TRUE(wall->ActiveSelf());
    EXPECT_EQ(wall->GetTransform().Parent(), &itemsRoot->GetTransform());
    EXPECT_EQ(wall->GetComponent<game::BuildingController>()->GetBuildingItem(), base->Items()[1].get());
}

TEST_F(BuildingAssistantDrawTest, AnItemWithoutControllerStaysSavedButIsNotDrawn) {
    nlohmann::ordered_json stool = TemplateDocument(kStool, "Stool");
    // Emptying the component list takes the building controller away. The stool stays in the
    // model, so the base holds two items while only the chest has a drawn record.
    stool["components"] = nlohmann::ordered_json::array();
    SetTemplate("Stool", std::move(stool));
    Saved(kStool, 4, 4);
    Saved(kChest1, 5, 5).UniqueName = "Box_7";
    StartAssistant();
    ASSERT_EQ(assistant->DrawnItems().size(), 1u);
    EXPECT_EQ(base->Items().size(), 2u);
    // The box takes the item's name, under which its contents are saved.
    auto* box = assistant->DrawnItems()[0]->buildingItemGO->GetComponent<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->uniqueName, "Box_7");
}

TEST_F(BuildingAssistantDrawTest, RuinsAreDrawnAsRemainsOnceTheRepairHasRun) {
    // Both kinds may be ruined, so the only difference between wall and table further down is
    // whether remains exist to be shown.
    Config(kWall1).IsCanBeRuined = true;
    Config(kTable).IsCanBeRuined = true;
    game::BuildingItem& first = Saved(kWall1, 2, 2, game::CellEdge::Top);
    first.Durability = 0.0f;
    StartAssistant();
    // The first start repairs every ruin once.
    EXPECT_FLOAT_EQ(first.Durability, 80.0f);
    EXPECT_TRUE(game::PrefsX::GetBool(game::RuinedItemsRepair::kDoneFlag, false));

    // The done flag is now set, so this second ruin is not repaired: durability stays 0 after the
    // redraw and the remains can be seen.
    first.Durability = 0.0f;
    Saved(kTable, 6, 6).Durability = 0.0f;  // no remains: drawn whole
    assistant->ClearBuildingObjects();
    Step();
    assistant->DrawBuildingItems();
    EXPECT_FLOAT_EQ(first.Durability, 0.0f);
    ASSERT_EQ(assistant->DrawnItems().size(), 2u);
    auto* wall = assistant->DrawnItems()[0]->buildingItemGO->GetComponent<game::BuildingController>();
    // The two models exclude each other: a ruined wall hides its whole model and shows the
    // destroyed one.
    EXPECT_FALSE(wall->ModelObject->ActiveSelf());
    EXPECT_TRUE(wall->DestroyedModel->ActiveSelf());
    auto* table = assistant->DrawnItems()[1]->buildingItemGO->GetComponent<game::BuildingController>();
    EXPECT_TRUE(table->ModelObject->ActiveSelf());
}

TEST_F(BuildingAssistantDrawTest, ClearingTheObjectsDropsTheirRecords) {
    Saved(kFloor, 3, 3);
    Saved(kWall1, 3, 3, game::CellEdge::Right);
    StartAssistant();
    ASSERT_EQ(assistant->DrawnItems().size(), 2u);

    // The home location's refresh: clear, then draw again.
    assistant->ClearBuildingObjects();
    EXPECT_TRUE(assistant->DrawnItems().empty());
    // Drawing follows the clear within the same frame. After the step exactly two children may
    // remain, and the records must point to the new objects, not to the cleared ones.
    assistant->DrawBuildingItems();
    Step();
    ASSERT_EQ(assistant->DrawnItems().size(), 2u);
    for (const auto& drawn : assistant->DrawnItems()) EXPECT_FALSE(platform::IsDestroyed(drawn->buildingItemGO.Get()));
    EXPECT_EQ(itemsRoot->GetTransform().ChildCount(), 2);

    // A selection by key finds the live object.
    ASSERT_TRUE(Select(kWall1, 3, 3, game::BuildingInventoryType::Building));
    EXPECT_FALSE(platform::IsDestroyed(assistant->Selected()->buildingItemGO.Get()));

    // Unlike clearing the objects, which keeps the model for a redraw, this also empties the base
    // and drops the selection made above.
    assistant->ClearBase();
    Step();
    EXPECT_TRUE(base->Items().empty());
    EXPECT_TRUE(assistant->DrawnItems().empty());
    EXPECT_EQ(assistant->Selected(), nullptr);
}

// The raider attack clears its flag before it works; when it fails at
// start-up the failure is logged and the rest of the start-up still runs.
TEST_F(BuildingAssistantDrawTest, ARaiderAttackThatFailsAtStartUpIsLoggedAndTheBaseIsStillDrawn) {
    // The logged text joins the name of the failed step and the exception's message with a line
    // break.
    ExpectError("Run raider attack\nno rooms");
    Saved(kFloor, 3, 2);
    assistant->hooks.startHomeWave = [this] {
        // Recorded before the throw, so the list still proves that this hook ran and that
        // "raiders" came after it.
        calls.push_back("home wave");
        throw std::runtime_error("no rooms");
    };
    home.SetActive(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"zombie wave", "home wave", "raiders"}));
    // Surfaced by the error reporter in the next frame.
    Step();
    EXPECT_TRUE(log.Contains("Run raider attack\nno rooms"));
    EXPECT_EQ(assistant->DrawnItems().size(), 1u);
}

} // namespace
} // namespace assistanttest
