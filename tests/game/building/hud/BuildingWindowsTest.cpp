// The placement confirm window and the two manage windows over a real
// building mode, shown and hidden by the building HUD as the assistant asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/building/hud/HudFixture.h"

namespace {

using namespace assistanttest;
using hudtest::HudFixture;
using game::BuildingInventoryType;
using game::CellEdge;
using K = game::ConstructionType;

// Places pieces in the saved home, selects or previews them through the assistant, clicks the
// windows' buttons and compares what shows, what stands in the cells and what the bag holds. Saved
// pieces come before StartHome because the home is built from them. Selecting a placed piece makes
// the assistant open its manage window, while a preview gets its confirm window from the helper
// below. Loops cancel the selection and hide the window after a case, so the next one opens
// afresh. Tests that edit a shared blueprint put it back at the end.
class BuildingWindowsTest : public HudFixture {
protected:
    // A preview of blueprint id at (i, j) in the given tab, with the confirm window shown.
    void Preview(std::int32_t id, std::int32_t i, std::int32_t j, BuildingInventoryType tab) {
        // The state is set directly instead of through the open event, so the building window
        // stays out of these tests.
        assistant->buildingModeOn = true;
        assistant->currentInventoryType = tab;
        assistant->EnterBuildingMode(&Of(id), true, game::BuildingMode::Create);
        const game::BuildingCell cell = Cell(i, j);
        assistant->SelectCell(&cell);
        // The window is shown last, when the blueprint and the cell are already set, so it comes
        // up over a finished preview.
        confirmWindow.SetActive(true);
    }
    // Gives write access to the blueprint that the game itself uses. An edit is seen everywhere,
    // so the test has to restore the old value.
    game::BlueprintEntity& Entity(std::int32_t id) { return const_cast<game::BlueprintEntity&>(Of(id)); }
};

// Confirm window ------------------------------------------------------------------

TEST_F(BuildingWindowsTest, TheRotateButtonShowsOnlyForBlueprintsThatTurn) {
    // Three floors in a row, (3, 3) to (5, 3), lie ready for the furniture previewed at (5, 3).
    Saved(kFloor, 3, 3);
    Saved(kFloor, 4, 3);
    Saved(kFloor, 5, 3);
    StartHome();
    for (const auto& [id, turns] : {std::pair{kTable, true}, std::pair{kChest1, false}}) {
        SCOPED_TRACE(id);
        Give(static_cast<std::uint32_t>(id), 1);
        Preview(id, 5, 3, BuildingInventoryType::Furniture);
        EXPECT_EQ(Shown(confirm->RotateButton), turns);
        // Activating an already active window does nothing, so it is hidden here to let the next
        // preview show it anew.
        confirmWindow.SetActive(false);
        assistant->CancelPlacement();
    }
}

TEST_F(BuildingWindowsTest, ConfirmingAConstructionNeedsItsPrice) {
    StartHome();
    // The two cases sit on either side of the floor's price: 1 plank is refused and 2 are
    // accepted. The refused case runs first because its plank is kept and counts towards the
    // second.
    for (const auto& [planks, placed] : {std::pair{1u, false}, std::pair{2u, true}}) {
        SCOPED_TRACE(planks);
        // Tops up to the wanted amount. The second pass still holds 1 plank and so gets just 1
        // more.
        if (Held(kPlanks) < planks) Give(kPlanks, planks - Held(kPlanks));
        Preview(kFloor, 2, 2, BuildingInventoryType::Building);
        Click(confirm->ConfirmButton);
        EXPECT_EQ(ItemAt(kFloor, 2, 2) != nullptr, placed);
        if (!placed) {
            // Nothing placed, nothing paid, and the window stays for another try.
            EXPECT_TRUE(confirmWindow.ActiveSelf());
            EXPECT_EQ(Held(kPlanks), planks);
            // The same blueprint is still in hand, compared by address, so the player could
            // confirm again after finding more planks.
            EXPECT_EQ(assistant->CurrentBlueprint(), &Of(kFloor));
        }
        assistant->CancelPlacement();
    }
}

TEST_F(BuildingWindowsTest, ConfirmingFurniturePlacesIt) {
    Saved(kFloor, 3, 3);
    StartHome();
    // Unlike the floor above, the chest is placed without the test giving any planks; it only has
    // to be in the bag.
    Give(kChest1, 1);
    Preview(kChest1, 3, 3, BuildingInventoryType::Furniture);
    Click(confirm->ConfirmButton);
    EXPECT_NE(ItemAt(kChest1, 3, 3), nullptr);
}

// Without an inventory or a blueprint a confirm is a cancel, and a cancel
// closes the window (over the selected item, when there is one).
TEST_F(BuildingWindowsTest, ConfirmWithoutAPlacementCancels) {
    Saved(kFloor, 3, 3);
    Saved(kChest1, 3, 3);
    StartHome();
    struct Case {
        const char* name;
        bool withInventory;
        bool withBlueprint;
        bool withSelected;
    };
    // "Inventory" here means the assistant's current inventory type, not the bag. The first case
    // has a full preview and lacks only that type.
    const Case cases[] = {{"no inventory", false, true, false},
                          {"no blueprint", true, false, false},
                          {"no blueprint, an item selected", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->CancelPlacement();
        if (c.withSelected) {
            ASSERT_TRUE(Select(kChest1, 3, 3, BuildingInventoryType::Furniture));
        }
        if (c.withBlueprint) Preview(kFloor, 2, 2, BuildingInventoryType::Building);
        // The type is reset after the preview, because Preview sets it and would otherwise undo
        // the "no inventory" case.
        assistant->currentInventoryType.reset();
        if (c.withInventory) assistant->currentInventoryType = BuildingInventoryType::Building;
        confirmWindow.SetActive(true);
        // Selecting an item can log entries of its own, so the list is emptied right before the
        // click.
        calls.clear();
        Click(confirm->ConfirmButton);
        EXPECT_FALSE(confirmWindow.ActiveSelf());
        EXPECT_EQ(assistant->CurrentBlueprint(), nullptr);
        EXPECT_EQ(assistant->Selected(), nullptr);
        // The camera entry is expected only when an item was selected; cancelling a bare preview
        // logs nothing.
        EXPECT_EQ(calls, c.withSelected ? std::vector<std::string>{"camera over"} : std::vector<std::string>{});
        // The first case had a floor previewed at this cell, so an empty cell shows that
        // confirming did not place it.
        EXPECT_EQ(ItemAt(kFloor, 2, 2), nullptr);
    }
}

TEST_F(BuildingWindowsTest, TheRotateButtonTurnsThePreviewAndAHiddenWindowHearsNoClicks) {
    Saved(kFloor, 3, 3);
    Saved(kFloor, 4, 3);
    Saved(kFloor, 5, 3);
    StartHome();
    Give(kTable, 1);
    Preview(kTable, 5, 3, BuildingInventoryType::Furniture);
    Click(confirm->RotateButton);
    // One click turns the preview by a quarter, from 0 to 90.
    EXPECT_EQ(assistant->CurrentAngle(), 90.0f);
    confirmWindow.SetActive(false);
    // If the hidden window still heard clicks, this one would turn the preview on to 180 and the
    // next would drop the blueprint.
    Click(confirm->RotateButton);
    Click(confirm->CancelButton);
    EXPECT_EQ(assistant->CurrentAngle(), 90.0f);
    EXPECT_NE(assistant->CurrentBlueprint(), nullptr);
}

// Manage-building window ------------------------------------------------------------

// A floor carrying furniture or a wall cannot be dismantled; other pieces can.
TEST_F(BuildingWindowsTest, DismantleIsHiddenForAFloorThatCarriesSomething) {
    // Three floors for the three situations: (2, 2) stays bare, (4, 2) carries a chest and (6, 2)
    // has a wall on its left edge.
    Saved(kFloor, 2, 2);
    Saved(kFloor, 4, 2);
    Saved(kChest1, 4, 2);
    Saved(kFloor, 6, 2);
    Saved(kWall1, 6, 2, CellEdge::Left);
    StartHome();
    struct Case {
        std::int32_t id, i, j;
        bool dismantleShown;
    };
    // The last two cases use the same cell. The floor is held by its wall, yet the wall itself can
    // be dismantled.
    const Case cases[] = {{kFloor, 2, 2, true}, {kFloor, 4, 2, false}, {kFloor, 6, 2, false}, {kWall1, 6, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.i));
        ASSERT_TRUE(Select(c.id, c.i, c.j, BuildingInventoryType::Building));
        // The test never activates this window; selecting the piece has to do it.
        EXPECT_TRUE(manageBuildingWindow.ActiveSelf());
        EXPECT_EQ(Shown(manage->DismantleButton), c.dismantleShown);
        EXPECT_TRUE(Shown(manage->ImproveButton));
        assistant->CancelPlacement();
        manageBuildingWindow.SetActive(false);
    }
}

TEST_F(BuildingWindowsTest, AnOwnedImprovedFormShowsItsCountInsteadOfTheSlots) {
    Saved(kFloor, 2, 2);
    Saved(kWall1, 2, 2, CellEdge::Left);
    StartHome();
    // kWall2 is the improved form of kWall1. With two of them in the bag the window shows "2" and
    // hides the list of required items.
    Give(kWall2, 2);
    ASSERT_TRUE(Select(kWall1, 2, 2, BuildingInventoryType::Building));
    EXPECT_FALSE(Shown(manage->RequirementsGroup));
    EXPECT_TRUE(Shown(manage->OwnedCountLabel));
    EXPECT_EQ(manage->OwnedCountLabel->GetText(), "2");
}

// The improvement's required items fill at most the two slots, each with its
// amount in the enough or the lacking label.
TEST_F(BuildingWindowsTest, RequirementSlotsShowTheFirstTwoRequiredItems) {
    Saved(kFloor, 2, 2);
    Saved(kWall1, 2, 2, CellEdge::Left);
    StartHome();
    // Exactly the 3 planks needed and no wall are given, so the planks count as enough (3 of 3)
    // and the wall as lacking (0 of 1).
    Give(kPlanks, 3);
    // This is a copy and not a reference, because the blueprint's own list is overwritten in each
    // case and restored from here.
    const std::vector<game::ItemAmount> wall2Needs = Of(kWall2).RequiredItems.Items;  // 3 planks, 1 wall
    struct Slot {
        bool icon, enough, lacking;
        const char* amount;
    };
    // A null amount means that the label texts of this slot are not compared, since a hidden slot
    // may hold any text.
    constexpr Slot kHidden{false, false, false, nullptr};
    struct Case {
        const char* name;
        std::vector<game::ItemAmount> required;
        Slot first, second;
    };
    // The third case adds 9 nails, which must not show up: there are two slots, and they keep the
    // first two items in list order.
    const std::vector<Case> cases = {
        {"one item", {wall2Needs[0]}, {true, true, false, "3"}, kHidden},
        {"two items", wall2Needs, {true, true, false, "3"}, {true, false, true, "1"}},
        {"three items", {wall2Needs[0], wall2Needs[1], game::ItemAmount(kNails, 9)}, {true, true, false, "3"},
         {true, false, true, "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is replaced before the selection, because the window reads it when it opens.
        Entity(kWall2).RequiredItems.Items = c.required;
        ASSERT_TRUE(Select(kWall1, 2, 2, BuildingInventoryType::Building));
        EXPECT_TRUE(Shown(manage->ImprovePanel));
        EXPECT_TRUE(Shown(manage->RequirementsGroup));
        EXPECT_FALSE(Shown(manage->OwnedCountLabel));
        const Slot expected[] = {c.first, c.second};
        const platform::WeakRef<platform::Image> icons[] = {manage->Icon1, manage->Icon2};
        const platform::WeakRef<platform::Text> enough[] = {manage->EnoughLabel1, manage->EnoughLabel2};
        const platform::WeakRef<platform::Text> lacking[] = {manage->LackingLabel1, manage->LackingLabel2};
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(Shown(icons[s]), expected[s].icon);
            EXPECT_EQ(Shown(enough[s]), expected[s].enough);
            EXPECT_EQ(Shown(lacking[s]), expected[s].lacking);
            if (expected[s].amount) {
                // Both labels are expected to carry the amount, although just one of them shows.
                EXPECT_EQ(enough[s]->GetText(), expected[s].amount);
                EXPECT_EQ(lacking[s]->GetText(), expected[s].amount);
            }
        }
        assistant->CancelPlacement();
        manageBuildingWindow.SetActive(false);
    }
    // Other tests read the same blueprint, so its real list goes back in.
    Entity(kWall2).RequiredItems.Items = wall2Needs;
}

TEST_F(BuildingWindowsTest, APieceWithoutImprovementHidesTheImprovePanelAndNoSelectionShowsOnlyTheButtons) {
    Saved(kFloor, 2, 2);
    StartHome();
    ASSERT_TRUE(Select(kFloor, 2, 2, BuildingInventoryType::Building));
    EXPECT_FALSE(Shown(manage->ImprovePanel));
    manageBuildingWindow.SetActive(false);
    // The button is switched off by hand, so that the window has to switch it on again when it
    // opens without a selection.
    manage->DismantleButton->GetGameObject().SetActive(false);
    assistant->CancelPlacement();
    manageBuildingWindow.SetActive(true);
    EXPECT_TRUE(Shown(manage->DismantleButton));
    EXPECT_TRUE(Shown(manage->ImproveButton));
}

TEST_F(BuildingWindowsTest, TheManageButtonsImproveAndDismantleTheSelectedPiece) {
    Saved(kFloor, 2, 2);
    Saved(kWall1, 2, 2, CellEdge::Left);
    Saved(kFloor, 4, 2);
    StartHome();
    // kWall2 lists 3 planks and 1 wall, yet the 3 planks suffice here without a spare wall in the
    // bag.
    Give(kPlanks, 3);
    ASSERT_TRUE(Select(kWall1, 2, 2, BuildingInventoryType::Building));
    Click(manage->ImproveButton);
    // The improved wall takes the place of the old one in the same cell, so the old one must be
    // gone too.
    EXPECT_NE(ItemAt(kWall2, 2, 2), nullptr);
    EXPECT_EQ(ItemAt(kWall1, 2, 2), nullptr);
    assistant->CancelPlacement();
    ASSERT_TRUE(Select(kFloor, 4, 2, BuildingInventoryType::Building));
    Click(manage->DismantleButton);
    EXPECT_EQ(ItemAt(kFloor, 4, 2), nullptr);
}

// Manage-furniture window -----------------------------------------------------------

TEST_F(BuildingWindowsTest, AssembledFurnitureCannotBePutBack) {
    Saved(kFloor, 3, 3);
    Saved(kChest1, 3, 3);
    StartHome();
    for (const auto& [kind, putBackShown] : {std::pair{K::Furniture, true}, std::pair{K::FurnitureCompleted, false}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The same chest serves for both kinds. The change has to come before the selection that
        // opens the window.
        Config(kChest1).ConstructionType = kind;
        ASSERT_TRUE(Select(kChest1, 3, 3, BuildingInventoryType::Furniture));
        EXPECT_TRUE(manageFurnitureWindow.ActiveSelf());
        EXPECT_EQ(Shown(furniture->PutBackButton), putBackShown);
        EXPECT_TRUE(Shown(furniture->MoveButton));
        // The chest is not a piece that turns, so this button stays hidden for either kind.
        EXPECT_FALSE(Shown(furniture->RotateButton));
        assistant->CancelPlacement();
        manageFurnitureWindow.SetActive(false);
    }
    // The configuration is shared, so the chest becomes ordinary furniture again.
    Config(kChest1).ConstructionType = K::Furniture;
}

// The rows list what the improvement needs besides the furniture itself, and
// are made anew on every refresh.
TEST_F(BuildingWindowsTest, TheImprovementRowsLeaveOutTheFurnitureItself) {
    Saved(kFloor, 3, 3);
    Saved(kChest1, 3, 3);
    StartHome();
    ASSERT_TRUE(Select(kChest1, 3, 3, BuildingInventoryType::Furniture));
    // No planks are held yet, so the 3 needed are lacking. The single entry also shows that the
    // chest itself got no row.
    EXPECT_EQ(RequirementRows(), (std::vector<std::string>{"3 lacking"}));
    EXPECT_TRUE(Shown(furniture->ImproveButton));
    EXPECT_TRUE(Shown(furniture->ImprovePanel));
    Give(kPlanks, 3);
    // The refresh is asked for by this event, after the bag has changed.
    game::EventMessenger::Broadcast(game::BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF);
    EXPECT_EQ(RequirementRows(), (std::vector<std::string>{"3 enough"}));
    // The rows are read both before and after a frame: the replaced row must not be counted before
    // it, and the new row must survive it.
    Step();
    EXPECT_EQ(RequirementRows(), (std::vector<std::string>{"3 enough"}));
    // The template under the container is kept for the next refresh.
    EXPECT_FALSE(rowTemplate->IsDestroyFlagged());
}

TEST_F(BuildingWindowsTest, WithoutASelectionTheFurnitureWindowHidesItsActions) {
    StartHome();
    // The window is activated by hand because no selection is there to open it.
    manageFurnitureWindow.SetActive(true);
    for (const auto* button : {&furniture->PutBackButton, &furniture->MoveButton, &furniture->RotateButton,
                               &furniture->ImproveButton})
        EXPECT_FALSE(Shown(*button));
    EXPECT_FALSE(Shown(furniture->ImprovePanel));
    Click(furniture->RotateButton);
    // With no item to turn, the angle stays at 0 instead of moving to 90.
    EXPECT_EQ(furniture->Angle(), 0.0f);
}

// The rotate button turns only what may turn, from the angle the object shows.
TEST_F(BuildingWindowsTest, RotateTurnsTurnableFurnitureFromItsAngle) {
    Saved(kFloor, 3, 3);
    Saved(kFloor, 4, 3);
    Saved(kFloor, 5, 3);
    Saved(kChest1, 3, 3);
    // Saved returns the record itself, so the angle can be set before the home starts and the
    // table is drawn already turned.
    Saved(kTable, 5, 3).RotateAngle = 270.0f;
    StartHome();
    ASSERT_TRUE(Select(kChest1, 3, 3, BuildingInventoryType::Furniture));
    Click(furniture->RotateButton);
    // The click reaches a piece that may not turn, so its saved angle has to stay as it was.
    EXPECT_EQ(ItemAt(kChest1, 3, 3)->RotateAngle, 0.0f);
    assistant->CancelPlacement();

    ASSERT_TRUE(Select(kTable, 5, 3, BuildingInventoryType::Furniture));
    EXPECT_TRUE(Shown(furniture->RotateButton));
    // The angle is read back from the object's rotation, so it is compared with a small tolerance.
    EXPECT_NEAR(furniture->Angle(), 270.0f, 0.01f);
    Click(furniture->RotateButton);
    // 270 plus a quarter turn gives 360, which is kept as it is and not wrapped round to 0. The
    // saved record below holds the same value.
    EXPECT_NEAR(furniture->Angle(), 360.0f, 0.01f);
    EXPECT_NEAR(ItemAt(kTable, 5, 3)->RotateAngle, 360.0f, 0.01f);
}

TEST_F(BuildingWindowsTest, TheFurnitureButtonsPutBackAndMoveTheSelectedItem) {
    Saved(kFloor, 3, 3);
    Saved(kChest1, 3, 3);
    Saved(kFloor, 5, 3);
    Saved(kStool, 5, 3);
    StartHome();
    ASSERT_TRUE(Select(kChest1, 3, 3, BuildingInventoryType::Furniture));
    Click(furniture->PutBackButton);
    EXPECT_EQ(ItemAt(kChest1, 3, 3), nullptr);
    // The chest came from the saved home and not from the bag, so the 1 held now is the one just
    // put back.
    EXPECT_EQ(Held(kChest1), 1u);
    assistant->CancelPlacement();
    ASSERT_TRUE(Select(kStool, 5, 3, BuildingInventoryType::Furniture));
    Click(furniture->MoveButton);
    // Moving an existing piece uses the Update mode, whereas new pieces are previewed in Create.
    EXPECT_EQ(assistant->Mode(), game::BuildingMode::Update);
}

} // namespace
