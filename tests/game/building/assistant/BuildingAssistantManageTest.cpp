/*
 * Covers what a player can do with a placed item: dismantle it, put it back or improve it, with
 * the bag's free room deciding many of the outcomes. Each case rebuilds the base and the bag,
 * selects an item by blueprint, cell and tab, runs one operation on the selection and compares
 * holdings, hints and the model. A listener on the event bus records what was announced. The
 * selection has to follow the drawing, as it refers to a drawn object.
 */
#include <gtest/gtest.h>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/GameEventRecords.h"
#include "game/core/events/GameEvents.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace assistanttest {
namespace {

using game::BuildingInventoryType;
using game::CellEdge;

// Writes three kinds of event into one list of strings, so a comparison checks their order as well
// as their content.
struct Announced : platform::Object {
    explicit Announced(framework::EventManager& bus) {
        bus.Subscribe<game::BuildingDismantledEvent>(this, &Announced::OnDismantled);
        bus.Subscribe<game::BuildingImprovedEvent>(this, &Announced::OnImproved);
        bus.Subscribe<game::ItemNoticeEvent>(this, &Announced::OnText);
    }
    void OnDismantled(const game::BuildingDismantledEvent& event) {
        events.push_back("dismantled " + event.Name + " " + std::to_string(event.Level));
    }
    void OnImproved(const game::BuildingImprovedEvent& event) {
        events.push_back("improved " + event.Name + " " + std::to_string(event.Level));
    }
    void OnText(const game::ItemNoticeEvent& event) {
        // The count is optional; a notice without one is recorded as the bare message, with no
        // number after it.
        events.push_back("text " + event.Message + (event.Count ? " +" + std::to_string(*event.Count) : ""));
    }
    std::vector<std::string> events;
};

class BuildingAssistantManageTest : public AssistantFixture {
protected:
    // Fills the bag's slots from `from` on with full stacks of planks.
    void FillBag(std::uint32_t from) {
        for (std::uint32_t slot = from; slot < bag->CollectionSize(); ++slot) Put(*bag, slot, kPlanks, 50);
    }
    // Adds up the stacks of every item kind and skips empty slots, so a stray nail in a refund
    // would show here as well as in the nail count.
    std::uint32_t Units() const {
        std::uint32_t total = 0;
        for (const auto& slot : bag->Items())
            if (slot && slot->item()) total += slot->item()->CurrentStackSize();
        return total;
    }
};

TEST_F(BuildingAssistantManageTest, DismantlingRefundsHalfOfEveryRowOfTwoOrMoreThatFits) {
    // The wall costs 5 planks and 1 nail: 5 / 2 gives 2 planks, and the single nail gives nothing.
    // With 49 planks in slot 0 and every other slot full at 50, just one more fits and the second
    // plank is lost. With no room at all the wall is dismantled all the same.
    struct Case {
        const char* name;
        std::uint32_t planksInSlot0;  // a part stack in slot 0 (0: none)
        std::uint32_t fullFrom;       // slots from here on hold full plank stacks
        std::uint32_t planksBack;
    } cases[] = {
        {"room: 5 planks and 1 nail give 2 planks", 0, 30, 2},
        {"one unit of room", 49, 1, 1},
        {"no room", 0, 0, 0},
    };
    StartAssistant();
    Announced announced(bus);
    const std::string planks = controller.TryGetItemConfig(kPlanks)->NameLocalize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.ClearLootCollections();
        assistant->ClearBase();
        Saved(kFloor, 5, 5);
        Saved(kWall1, 5, 5, CellEdge::Top);
        assistant->DrawBuildingItems();
        if (c.planksInSlot0) Put(*bag, 0, kPlanks, c.planksInSlot0);
        // Filling starts at slot 0 only in the last case; in the others it leaves alone the part
        // stack or free slots set up before.
        FillBag(c.fullFrom);
        const std::uint32_t before = Units();
        // Cleared after the setup, so only what the dismantling itself announces is compared.
        announced.events.clear();
        ASSERT_TRUE(Select(kWall1, 5, 5, BuildingInventoryType::Building));
        assistant->DismantleSelected();
        EXPECT_EQ(ItemAt(kWall1, 5, 5), nullptr);
        EXPECT_EQ(Units(), before + c.planksBack);
        EXPECT_EQ(Held(kNails), 0u);
        std::vector<std::string> expected;
        // One notice carries the number that really fitted, not the 2 that were due, and it comes
        // before the dismantled event. When nothing fits there is no notice.
        if (c.planksBack) expected.push_back("text " + planks + " +" + std::to_string(c.planksBack));
        expected.push_back("dismantled Wall 1 1");
        EXPECT_EQ(announced.events, expected);
    }
}

TEST_F(BuildingAssistantManageTest, AFloorUnderFurnitureOrAWallStays) {
    struct Case {
        const char* name;
        std::int32_t onTop;  // 0: nothing
        bool dismantled;
    } cases[] = {{"bare floor", 0, true}, {"under a stool", kStool, false}, {"with a wall on an edge", kWall1, false}};
    StartAssistant();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->ClearBase();
        Saved(kFloor, 3, 3);
        // The edge matters for the wall, which stands on the floor's bottom edge; the stool blocks
        // by sharing the cell.
        if (c.onTop) Saved(c.onTop, 3, 3, CellEdge::Bottom);
        assistant->DrawBuildingItems();
        ASSERT_TRUE(Select(kFloor, 3, 3, BuildingInventoryType::Building));
        assistant->DismantleSelected();
        EXPECT_EQ(ItemAt(kFloor, 3, 3) == nullptr, c.dismantled);
    }
}

TEST_F(BuildingAssistantManageTest, APutBackGivesEveryResultItemOrChangesNothing) {
    // Putting the table back yields two things, the table and one nail. With slot 0 as the only
    // free slot, the table would take it and leave the nail without a place. With 10 nails already
    // in slot 0, the nail could join them but the table has nowhere to go. Either shortage must
    // stop the whole put-back.
    struct Case {
        const char* name;
        std::uint32_t fullFrom;   // slots from here on hold full plank stacks
        std::uint32_t nailsInSlot0;
        bool back;
    } cases[] = {
        {"room for both", 30, 0, true},
        {"room for the table only", 1, 0, false},
        {"room for the nail only", 1, 10, false},
    };
    StartAssistant();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.ClearLootCollections();
        assistant->ClearBase();
        for (std::int32_t i = 2; i <= 4; ++i) Saved(kFloor, i, 2);
        Saved(kTable, 4, 2);
        assistant->DrawBuildingItems();
        if (c.nailsInSlot0) Put(*bag, 0, kNails, c.nailsInSlot0);
        FillBag(c.fullFrom);
        // Read after the bag is filled, because the last case starts with 10 nails and the check
        // is on the difference.
        const std::uint32_t tablesHeld = Held(kTable), nailsHeld = Held(kNails);
        ASSERT_TRUE(Select(kTable, 4, 2, BuildingInventoryType::Furniture));
        assistant->PutBackSelected();
        EXPECT_EQ(ItemAt(kTable, 4, 2) == nullptr, c.back);
        EXPECT_EQ(Held(kTable), tablesHeld + (c.back ? 1 : 0));
        EXPECT_EQ(Held(kNails), nailsHeld + (c.back ? 1 : 0));
        if (!c.back) {
            EXPECT_EQ(HintText(), "Inventory is full");
            // A refusal leaves the item selected, so the player can go on to another operation.
            EXPECT_NE(assistant->Selected(), nullptr);
        }
    }
}

TEST_F(BuildingAssistantManageTest, AChestKeepsItsContentsWhenImprovedAndCannotBePutBackFull) {
    Saved(kFloor, 5, 5);
    Saved(kChest1, 5, 5).UniqueName = "Box_3";
    StartAssistant();
    Step();  // the box's saver has loaded (nothing saved yet)
    // Index 1 is the chest, as the floor was saved first and the records follow that order.
    auto* box = assistant->DrawnItems()[1]->buildingItemGO->GetComponent<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    box->SetItems({&Make(kNails, 7)});
    Give(kPlanks, 5);
    Announced announced(bus);

    ASSERT_TRUE(Select(kChest1, 5, 5, BuildingInventoryType::Furniture));
    // Refused because the box holds 7 nails. The improvement below then acts on the same
    // selection, without selecting again.
    assistant->PutBackSelected();
    EXPECT_EQ(HintText(), "Item is not empty");
    ASSERT_NE(ItemAt(kChest1, 5, 5), nullptr);

    assistant->ImproveSelected();
    EXPECT_EQ(ItemAt(kChest1, 5, 5), nullptr);
    const game::BuildingItem* better = ItemAt(kChest2, 5, 5);
    ASSERT_NE(better, nullptr);
    // The improvement takes 3 of the 5 planks.
    EXPECT_EQ(Held(kPlanks), 2u);
    EXPECT_EQ(announced.events, (std::vector<std::string>{"improved model 2"}));
    // The replacement is a new object with its own box, which gets frames to load before its
    // contents are read.
    Step(2);
    ASSERT_NE(assistant->Selected(), nullptr);
    auto* newBox = assistant->Selected()->buildingItemGO->GetComponent<game::BoxTrigger>();
    ASSERT_NE(newBox, nullptr);
    // Contents are saved under the box's name, so the new box must carry the name of the new item
    // in the model to find the 7 nails again.
    EXPECT_EQ(newBox->uniqueName, better->UniqueName.value_or(""));
    ASSERT_FALSE(newBox->Items().empty());
    ASSERT_TRUE(newBox->Items()[0]);
    EXPECT_EQ(newBox->Items()[0]->ID(), static_cast<std::uint32_t>(kNails));
    EXPECT_EQ(newBox->Items()[0]->CurrentStackSize(), 7u);
}

TEST_F(BuildingAssistantManageTest, AnImprovementWithoutItsResourcesChangesNothing) {
    Saved(kFloor, 5, 5);
    Saved(kWall1, 5, 5, CellEdge::Top);
    StartAssistant();
    // The better wall needs 3 planks, so 2 fall one short and none may be taken. The one plank
    // given later makes exactly 3, and the same selection then improves and leaves 0.
    Give(kPlanks, 2);
    ASSERT_TRUE(Select(kWall1, 5, 5, BuildingInventoryType::Building));
    assistant->ImproveSelected();
    EXPECT_EQ(HintText(), "Resources isn't enough");
    EXPECT_NE(ItemAt(kWall1, 5, 5), nullptr);
    EXPECT_EQ(Held(kPlanks), 2u);

    Give(kPlanks, 1);
    assistant->ImproveSelected();
    const game::BuildingItem* wall = ItemAt(kWall2, 5, 5);
    ASSERT_NE(wall, nullptr);
    // The replacement must stand on the same edge of the cell as the wall it replaces.
    EXPECT_EQ(wall->Position, CellEdge::Top);
    EXPECT_EQ(Held(kPlanks), 0u);
}

} // namespace
} // namespace assistanttest
