/*
 * Drives the building assistant through taps, chosen blueprints, cell selection and then a confirm
 * or a cancel, and checks what that leaves in the base, the bag, the drawn objects and the saved
 * layout. The fixture holds the shared state: the base model, the inventory, the drawn items and
 * the heard and calls logs. Single-layout tests lay their pieces with Saved before StartAssistant,
 * so they are part of the first draw. Tests that rebuild the base for each row start the assistant
 * once, then call ClearBase and Saved per row, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/crafting/GameEventRecords.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace assistanttest {
namespace {

using game::BuildingInventoryType;
using game::CellEdge;
using Events = game::BuildingWindowEvents;

// Records the Name of each BuildingCreatedEvent in arrival order. It hears only what is sent after
// its construction, so names has to be emptied just before the step being measured.
struct Created : platform::Object {
    explicit Created(framework::EventManager& bus) { bus.Subscribe<game::BuildingCreatedEvent>(this, &Created::On); }
    void On(const game::BuildingCreatedEvent& event) { names.push_back(event.Name); }
    std::vector<std::string> names;
};

class BuildingAssistantPlacementTest : public AssistantFixture {
protected:
    // Reads the colour of the first mesh renderer found under the preview. A missing preview,
    // renderer or material gives a default Color, so callers can compare without null checks of
    // their own.
    platform::Color PreviewColour() const {
        platform::GameObject* preview = assistant->Preview();
        if (!preview) return {};
        auto* renderer = preview->GetComponentInChildren<platform::MeshRenderer>(true);
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : platform::Color{};
    }
};

// Each row opens a tab and taps a piece on cell (2, 2). A piece of the open tab's kind is
// selected; one of the other kind, or a tap with no tab open, selects nothing and sends nothing.
// The floor row expects "hint:" twice, once for the emptied hint and once for its own empty text.
TEST_F(BuildingAssistantPlacementTest, ATapSelectsByTheOpenTab) {
    Saved(kFloor, 2, 2);
    Saved(kWall1, 2, 2, CellEdge::Top);
    Saved(kChest1, 2, 2);
    StartAssistant();
    Listen({Events::OPEN_MANAGE_BUILDING_WND, Events::CLOSE_MANAGE_FURNITURE_WND, Events::OPEN_MANAGE_FURNITURE_WND,
            game::BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF});
    ListenHints();
    struct Case {
        std::optional<BuildingInventoryType> tab;
        std::int32_t piece;
        std::vector<std::string> heard;  // after the emptied hint
    } cases[] = {
        {BuildingInventoryType::Building, kWall1, {"OPEN_MANAGE_BUILDING_WND", "UPDATE_BUILDING_IMPROVE_INF", "hint:hint 111"}},
        {BuildingInventoryType::Building, kFloor, {"OPEN_MANAGE_BUILDING_WND", "UPDATE_BUILDING_IMPROVE_INF", "hint:"}},
        {BuildingInventoryType::Furniture, kChest1, {"CLOSE_MANAGE_FURNITURE_WND", "OPEN_MANAGE_FURNITURE_WND", "hint:hint 120"}},
        {BuildingInventoryType::Building, kChest1, {}},
        {BuildingInventoryType::Furniture, kWall1, {}},
        {std::nullopt, kWall1, {}},
    };
    assistant->buildingModeOn = true;
    for (const Case& c : cases) {
        heard->clear();
        calls.clear();
        assistant->CancelPlacement();
        // CancelPlacement drops the previous row's selection and may send events itself, so heard
        // is emptied again to hold only what the tap sends. calls is emptied before the cancel, so
        // the exact list compared below spans both steps.
        heard->clear();
        assistant->currentInventoryType = c.tab;
        const game::BuildingItem* item = ItemAt(c.piece, 2, 2);
        // Without this check a missing item would match no drawn piece, and the rows that expect
        // no selection would pass without any tap.
        ASSERT_NE(item, nullptr);
        for (const auto& drawn : assistant->DrawnItems())
            if (drawn->buildingItem == item) drawn->buildingItemGO->GetComponent<game::BuildingController>()->Select();
        // An empty list doubles as the row's mark that the tap must not select.
        const bool selected = !c.heard.empty();
        std::vector<std::string> expected;
        if (selected) {
            expected.push_back("hint:");
            expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        }
        EXPECT_EQ(*heard, expected) << "piece " << c.piece;
        EXPECT_EQ(assistant->Selected() != nullptr, selected) << "piece " << c.piece;
        if (selected) {
            EXPECT_EQ(assistant->Selected()->buildingItem, item);
            EXPECT_EQ(calls, (std::vector<std::string>{"frame", "camera over"}));
            EXPECT_TRUE(assistant->CellCursor->ActiveSelf());
        }
    }
}

// An edge between two cells is one place with two names: Left of (5, 4) is Right of (4, 4). When
// the chosen edge cannot take the wall, its mirror on the neighbour is considered, then the next
// edges in the order Left, Top, Right, Bottom and round to Left again. With Top and Right taken, a
// wall chosen for Top therefore lands on Bottom.
TEST_F(BuildingAssistantPlacementTest, AWallOnATakenEdgeIsPreviewedOnTheNextFreeOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> floors;
        std::vector<CellEdge> wallsOn54;  // walls already on cell (5, 4)
        CellEdge chosen;
        std::int32_t i, j;  // the previewed cell
        CellEdge edge;
        bool valid;
    } cases[] = {
        {"free edge", {{5, 4}}, {}, CellEdge::Left, 5, 4, CellEdge::Left, true},
        {"mirror: the neighbour's facing edge", {{4, 4}}, {}, CellEdge::Left, 4, 4, CellEdge::Right, true},
        {"taken, mirror is the same place: next edge", {{4, 4}, {5, 4}}, {CellEdge::Left}, CellEdge::Left, 5, 4,
         CellEdge::Top, true},
        {"cycle goes on past taken edges", {{5, 4}}, {CellEdge::Top, CellEdge::Right}, CellEdge::Top, 5, 4,
         CellEdge::Bottom, true},
        {"cycle wraps round to Left", {{5, 4}}, {CellEdge::Bottom}, CellEdge::Bottom, 5, 4, CellEdge::Left, true},
        {"nothing free: invalid at the chosen edge", {{5, 4}},
         {CellEdge::Left, CellEdge::Top, CellEdge::Right, CellEdge::Bottom}, CellEdge::Top, 5, 4, CellEdge::Top, false},
    };
    StartAssistant();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->ClearBase();
        // The mirror row lays a floor only on (4, 4), so the chosen cell (5, 4) has nothing to
        // carry the wall and the neighbour's edge takes it.
        for (const auto& [i, j] : c.floors) Saved(kFloor, i, j);
        for (CellEdge edge : c.wallsOn54) Saved(kWall1, 5, 4, edge);
        assistant->EnterBuildingMode(&Of(kWall1), true, game::BuildingMode::Create);
        const game::BuildingCell chosen = Cell(5, 4, c.chosen);
        assistant->SelectCell(&chosen);
        ASSERT_TRUE(assistant->SelectedCell().has_value());
        EXPECT_EQ(assistant->SelectedCell()->MapI, c.i);
        EXPECT_EQ(assistant->SelectedCell()->MapJ, c.j);
        EXPECT_EQ(assistant->SelectedCell()->Position, c.edge);
        ASSERT_NE(assistant->Preview(), nullptr);
        // The row with nothing free still has a selected cell and a preview, so the colour is what
        // shows that the place is refused.
        EXPECT_EQ(PreviewColour(), c.valid ? kValid : kInvalid);
        // Ends the placement so that the next row does not start with this row's preview open.
        assistant->CancelPlacement();
    }
}

// The stool's limit is two. Three are given and a third floor is free, so neither payment nor
// space can be the reason for the refusal.
TEST_F(BuildingAssistantPlacementTest, APieceAtItsMaxCountIsRefusedWithItsHint) {
    for (std::int32_t i = 2; i <= 4; ++i) Saved(kFloor, i, 2);
    StartAssistant();
    Give(kStool, 3);
    Build(kStool, 2, 2);
    Build(kStool, 3, 2);
    ASSERT_EQ(base->CountItemsOfBlueprint(kStool), 2);
    EXPECT_EQ(Held(kStool), 1u);

    assistant->EnterBuildingMode(&Of(kStool), true, game::BuildingMode::Create);
    const game::BuildingCell third = Cell(4, 2);
    assistant->SelectCell(&third);
    // The cell is still previewed; the refusal comes from ConfirmPlacement, which shows the hint
    // and changes neither the base nor the bag.
    ASSERT_NE(assistant->Preview(), nullptr);
    assistant->ConfirmPlacement();
    EXPECT_EQ(HintText(), "hint 123");
    EXPECT_EQ(base->CountItemsOfBlueprint(kStool), 2);
    EXPECT_EQ(Held(kStool), 1u);
}

// A wall costs 5 planks and 1 nail, so 7 and 3 leave 2 and 2. A ready wall is used up first and
// leaves the planks at 7. In the short row 3 planks cannot cover 5 and stay, the nail is taken,
// and the wall is still placed.
TEST_F(BuildingAssistantPlacementTest, PlacingPaysWithAReadyPieceOrWithWhatTheBlueprintNeeds) {
    struct Case {
        const char* name;
        std::int32_t piece;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> given;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> left;
    } cases[] = {
        {"a wall from planks and nails", kWall1, {{kPlanks, 7}, {kNails, 3}}, {{kPlanks, 2}, {kNails, 2}}},
        {"a ready wall first", kWall1, {{kWall1, 2}, {kPlanks, 7}}, {{kWall1, 1}, {kPlanks, 7}}},
        {"a short row is not taken", kWall1, {{kPlanks, 3}, {kNails, 1}}, {{kPlanks, 3}, {kNails, 0}}},
        {"a floor", kFloor, {{kPlanks, 2}}, {{kPlanks, 0}}},
        {"furniture pays with its result items", kTable, {{kTable, 1}, {kNails, 2}}, {{kTable, 0}, {kNails, 1}}},
    };
    StartAssistant();
    Created created(bus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->ClearBase();
        inventory.ClearLootCollections();
        // Three floors side by side, because the table covers three columns: placed at 8 it stands
        // on 6 to 8.
        Saved(kFloor, 6, 3);
        Saved(kFloor, 7, 3);
        Saved(kFloor, 8, 3);
        for (const auto& [id, count] : c.given) Give(id, count);
        // Emptied after the floors are laid, so only the piece built below can appear in the list.
        created.names.clear();
        const int before = base->CountItems();
        // A floor needs a bare cell, so it goes to (3, 3); the wall and the table go to (8, 3),
        // which has a floor.
        Build(c.piece, c.piece == kFloor ? 3 : 8, 3, CellEdge::Top);
        EXPECT_EQ(base->CountItems(), before + 1);
        for (const auto& [id, count] : c.left) EXPECT_EQ(Held(id), count) << "item " << id;
        // Comparing the whole list also catches a second event for the same piece.
        EXPECT_EQ(created.names, (std::vector<std::string>{c.piece == kFloor ? "Floor" : c.piece == kWall1 ? "Wall 1" : "Table"}));
    }
}

// The wall is the third saved item. It keeps index 2 and its address through the move, which is
// why the reference can be read to the end.
TEST_F(BuildingAssistantPlacementTest, AMovedItemKeepsItsPlaceInTheSavedLayoutUntilConfirmed) {
    Saved(kFloor, 4, 4);
    Saved(kFloor, 6, 4);
    game::BuildingItem& wall = Saved(kWall1, 4, 4, CellEdge::Top);
    // Set to distinct values so that a move which replaced the item with a new one would show.
    wall.Durability = 30.0f;
    wall.UniqueName = "North wall";
    wall.RotateAngle = 90.0f;
    StartAssistant();
    // Enough to pay for a wall, so a move that charged for it would leave 5 planks instead of 10.
    Give(kPlanks, 10);
    Give(kNails, 2);
    // Read after the first draw, so the parts built for the saved layout do not count against the
    // move.
    const int built = parts->count;
    ASSERT_TRUE(Select(kWall1, 4, 4, BuildingInventoryType::Building));
    // Taken before the move, to show at the end that the same scene object comes back.
    platform::GameObject* object = assistant->Selected()->buildingItemGO.Get();

    assistant->MoveSelected();
    EXPECT_EQ(assistant->Mode(), game::BuildingMode::Update);
    EXPECT_FALSE(object->ActiveSelf());
    // The wall is only marked as moving; it stays in the list, so the count remains two floors and
    // a wall.
    EXPECT_EQ(base->Moving(), &wall);
    EXPECT_EQ(base->CountItems(), 3);
    // A save point during the move writes the wall where it stands.
    base->RequestSave();
    base->SaveIfRequested();
    {
        // A second model loads from the same folder, so these checks see what was written and not
        // the live items.
        game::BuildingItemsModel reloaded(nullptr, nullptr, folder.Path());
        ASSERT_EQ(reloaded.Items().size(), 3u);
        EXPECT_EQ(reloaded.Items()[2]->MapI, 4);
        EXPECT_EQ(reloaded.Items()[2]->Position, CellEdge::Top);
    }

    const game::BuildingCell target = Cell(6, 4, CellEdge::Top);
    assistant->SelectCell(&target);
    assistant->ConfirmPlacement();
    EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
    EXPECT_EQ(base->Moving(), nullptr);
    ASSERT_EQ(base->CountItems(), 3);
    EXPECT_EQ(base->Items()[2].get(), &wall);
    EXPECT_EQ(wall.MapI, 6);
    EXPECT_FLOAT_EQ(wall.Durability, 30.0f);
    EXPECT_EQ(wall.UniqueName, "North wall");
    EXPECT_FLOAT_EQ(wall.RotateAngle, 90.0f) << "a move keeps the turn; the edge's own turn is not added";
    EXPECT_EQ(parts->count, built);  // moved, not built
    EXPECT_EQ(Held(kPlanks), 10u);   // and not paid for
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(assistant->DrawnItems().size(), 3u);
    EXPECT_EQ(assistant->DrawnItems().back()->buildingItemGO.Get(), object);
    // The name puts MapJ before MapI, so cell (6, 4) reads as 4,6.
    EXPECT_EQ(object->Name(), "Wall 1_4,6_Top");
    // The test makes no new request here, so the reload below relies on the confirmed move having
    // asked for the save.
    base->SaveIfRequested();
    game::BuildingItemsModel reloaded(nullptr, nullptr, folder.Path());
    EXPECT_EQ(reloaded.Items()[2]->MapI, 6);
    EXPECT_FLOAT_EQ(reloaded.Items()[2]->Durability, 30.0f);
}

// A target is picked before the cancel, so there is a preview to remove as well as a hidden object
// to show again, and both the item and its object must be as they were.
TEST_F(BuildingAssistantPlacementTest, ACancelledMovePutsTheSameObjectBackUnchanged) {
    Saved(kFloor, 4, 4);
    Saved(kFloor, 6, 4);
    game::BuildingItem& wall = Saved(kWall1, 4, 4, CellEdge::Top);
    wall.Durability = 30.0f;
    StartAssistant();
    const int built = parts->count;
    ASSERT_TRUE(Select(kWall1, 4, 4, BuildingInventoryType::Building));
    platform::GameObject* object = assistant->Selected()->buildingItemGO.Get();
    const platform::Vector3 where = object->GetTransform().Position();
    assistant->MoveSelected();
    const game::BuildingCell target = Cell(6, 4, CellEdge::Top);
    assistant->SelectCell(&target);
    assistant->CancelPlacement();

    EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
    EXPECT_EQ(base->Moving(), nullptr);
    EXPECT_EQ(wall.MapI, 4);
    EXPECT_FLOAT_EQ(wall.Durability, 30.0f);
    EXPECT_EQ(parts->count, built);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), where);
    EXPECT_EQ(assistant->DrawnItems().size(), 3u);
    EXPECT_EQ(assistant->Preview(), nullptr);
}

TEST_F(BuildingAssistantPlacementTest, TheRulesJudgeAMoveWithoutTheMovedItem) {
    for (std::int32_t i = 2; i <= 8; ++i) Saved(kFloor, i, 2);
    Saved(kStool, 2, 2);
    Saved(kStool, 3, 2);
    Saved(kTable, 8, 2);  // columns 6-8
    StartAssistant();

    // The second of two stools (its max) moves to another floor.
    ASSERT_TRUE(Select(kStool, 3, 2, BuildingInventoryType::Furniture));
    assistant->MoveSelected();
    const game::BuildingCell free = Cell(4, 2);
    assistant->SelectCell(&free);
    // With the moved stool left out one stool is counted, so the limit of two still allows this
    // place. Counting both would refuse it.
    EXPECT_EQ(PreviewColour(), kValid);
    assistant->ConfirmPlacement();
    EXPECT_NE(ItemAt(kStool, 4, 2), nullptr);

    // The table moves one cell over its own old footprint.
    ASSERT_TRUE(Select(kTable, 8, 2, BuildingInventoryType::Furniture));
    assistant->MoveSelected();
    // Going from 8 to 7 shifts the table from columns 6-8 to 5-7, so it shares 6 and 7 with its
    // old place. Column 5 has a floor, and the stool now on 4 is clear of it.
    const game::BuildingCell over = Cell(7, 2);
    assistant->SelectCell(&over);
    EXPECT_EQ(PreviewColour(), kValid);
    assistant->ConfirmPlacement();
    EXPECT_NE(ItemAt(kTable, 7, 2), nullptr);
    // Seven floors, two stools and a table: the moves neither add nor drop an item.
    EXPECT_EQ(base->CountItems(), 10);
}

} // namespace
} // namespace assistanttest
