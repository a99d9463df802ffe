// The entries of the building window's item list: their cost display, the
// choice of a blueprint, the crafting of unowned furniture and the refresh
// after the assistant has spent resources.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/building/HeldHomeBox.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/building/window/WindowFixture.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"

namespace windowtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using buildingtest::HeldBox;

// Drives single entries of the building window's list through the shared fixture. A typical test
// fills the bag with Give, opens the window on an inventory, taps an entry, and then reads the
// entry's widgets, the assistant's mode and blueprint, and the recorded events. The recordings
// accumulate, so ClearHeard marks where counting starts. Tests that loop over cases close the
// window and step a frame between passes. Two rules recur: listing an entry the player lacks
// cancels a running placement, and tapping an entry checks the full cost again.
class BuildingBlueprintToggleTest : public WindowFixture {
protected:
    bool Lacking(const game::BuildingBlueprintToggle& entry) const { return Shown(entry, "Lacking"); }

    // Puts the UIWindow and its crafting component on one object and lets a frame pass before
    // handing out the component. A test that needs crafting calls this before it taps unowned
    // furniture.
    TestCraftingWindow& MakeCraftingWindow() {
        platform::GameObject& object = platform::GameObject::Create("Crafting window");
        object.AddComponent<platform::RectTransform>();
        auto& ui = object.AddComponent<game::windows::UIWindow>();
        ui.windowName = "Crafting";
        auto& crafting = object.AddComponent<TestCraftingWindow>();
        Step();
        return crafting;
    }
};

// A floor costs 2 planks and the wall shows 5, so the cases move the plank total across the first
// of these limits and up to the second.
TEST_F(BuildingBlueprintToggleTest, BuildingEntriesShowTheirFirstCostAgainstWhatThePlayerHoldsAtHome) {
    // The home storage counts its boxes only while the home location is the active scene.
    platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("HomeLocation", platform::LoadSceneMode::Additive);
    Step(3);
    // Loading additively does not make the scene active, so that is done by hand. The check also
    // stands before the box is registered, so a failure here leaves no pointer to a local behind.
    ASSERT_TRUE(platform::SceneManager::SetActiveScene(platform::SceneManager::GetSceneByName("HomeLocation")));
    HeldBox box;
    game::inventory::HomeStorageInventory::Instance()->RegisterBox(&box);

    struct Case {
        const char* name;
        std::uint32_t carried;  // planks in the bag
        std::uint32_t stored;   // planks in a home box
        bool floorLacking;
        bool wallLacking;
    };
    // In the first case 1 carried and 1 stored make 2, which pays for the floor but not the wall.
    // In the second the total is 1, short of both. In the third 5 carried planks meet the wall's
    // first cost, and its missing nails leave the entry unmarked.
    const Case cases[] = {
        {"enough only with the home box", 1, 1, false, true},
        {"one short", 1, 0, true, true},
        {"the wall's nails do not count: only its first cost", 5, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Clear(false);
        if (c.carried) Give(kPlanks, c.carried);
        // The contents are replaced directly in the box, so RefreshBox has to follow before the
        // window opens, or the storage could go on counting the previous case's planks.
        box.held = {{kPlanks, c.stored}};
        game::inventory::HomeStorageInventory::Instance()->RefreshBox(&box);
        Open(std::nullopt);
        // The list filled again while a floor is being placed.
        assistant->EnterBuildingMode(&Of(kFloor), true, game::BuildingMode::Create);
        // Opening and entering building mode may broadcast too. Clearing here makes the count
        // below cover just the refill.
        ClearHeard();
        window->ClearItemToggles();
        window->FillItems(Inventory::Building);
        for (const auto& [id, lacking] : {std::pair{kFloor, c.floorLacking}, std::pair{kWall1, c.wallLacking}}) {
            SCOPED_TRACE(id);
            const game::BuildingBlueprintToggle& entry = Entry(id);
            // The label gives the price, not what is held, so it stays the same in each case while
            // its colour changes.
            EXPECT_EQ(LabelText(entry), id == kFloor ? "2" : "5");
            EXPECT_TRUE(Shown(entry, "Cost") && Shown(entry, "Cost icon"));
            EXPECT_EQ(LabelColour(entry), lacking ? kLacking : kEnough);
            EXPECT_EQ(Lacking(entry), lacking);
            EXPECT_FALSE(ToggleOf(entry).IsOn());
        }
        // One lacking entry is enough to end the placement, even if it is not the one being
        // placed: in the first case the floor is affordable, yet the wall's entry cancels it.
        const bool anyLacking = c.floorLacking || c.wallLacking;
        EXPECT_EQ(assistant->Mode(), anyLacking ? game::BuildingMode::None : game::BuildingMode::Create);
        EXPECT_EQ(Heard(Events::CLOSE_CONFIRM_BUILDING_WND) > 0, anyLacking);
        window->Close();
        Step();
    }
    // The storage was given the address of a local, so the box must be unregistered before the
    // test returns.
    game::inventory::HomeStorageInventory::Instance()->UnregisterBox(&box);
}

// The bag is empty, so the floor's entry starts out lacking. A refresh that names the second wall
// must leave both its label and its mark alone.
TEST_F(BuildingBlueprintToggleTest, ABlueprintOfAnotherLevelKeepsTheCostDisplayItHad) {
    Open(std::nullopt);
    game::BuildingBlueprintToggle& entry = Entry(kFloor);
    ASSERT_TRUE(Lacking(entry));
    entry.RefreshCost(Of(kWall2));
    EXPECT_EQ(LabelText(entry), "2");
    EXPECT_TRUE(Lacking(entry));
}

TEST_F(BuildingBlueprintToggleTest, FurnitureEntriesMarkOnlyWhatThePlayerDoesNotOwn) {
    Give(kChest1, 1);
    Open(Inventory::Furniture);
    const game::BuildingBlueprintToggle& chest = Entry(kChest1);
    const game::BuildingBlueprintToggle& table = Entry(kTable);
    EXPECT_EQ(chest.GetGameObject().Name(), "Chest 1");
    // Furniture shows no price whether it is owned or not. Ownership appears in the lacking mark
    // and the label colour instead.
    for (const auto* entry : {&chest, &table}) {
        EXPECT_FALSE(Shown(*entry, "Cost"));
        EXPECT_FALSE(Shown(*entry, "Cost icon"));
    }
    EXPECT_FALSE(Lacking(chest));
    EXPECT_EQ(LabelColour(chest), kEnough);
    EXPECT_TRUE(Lacking(table));
    EXPECT_EQ(ListedIds().front(), kChest1) << "owned furniture first";
}

// No window is opened: the answer depends on the assistant's current inventory type, the blueprint
// passed in and what is held. The same owned chest gives true under Furniture and false under
// Building or with no inventory, and a null blueprint gives false.
TEST_F(BuildingBlueprintToggleTest, OwnershipIsJudgedOnlyInTheFurnitureInventory) {
    Give(kChest1, 1);
    struct Case {
        const char* name;
        std::optional<Inventory> shown;
        const game::BlueprintEntity* blueprint;
        bool owned;
    };
    const Case cases[] = {
        {"owned furniture", Inventory::Furniture, &Of(kChest1), true},
        {"furniture to craft", Inventory::Furniture, &Of(kTable), false},
        {"no blueprint", Inventory::Furniture, nullptr, false},
        {"the building inventory", Inventory::Building, &Of(kChest1), false},
        {"no inventory shown", std::nullopt, &Of(kChest1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assistant->currentInventoryType = c.shown;
        EXPECT_EQ(game::BuildingBlueprintToggle::HasFurnitureItem(c.blueprint), c.owned);
    }
}

TEST_F(BuildingBlueprintToggleTest, TheLootCollectionsAreGatheredOnceAFrame) {
    assistant->currentInventoryType = Inventory::Furniture;
    // This call matters for more than its result: it gathers the frame's list of collections,
    // which is why the pocket added next goes unnoticed until a frame has passed.
    EXPECT_FALSE(game::BuildingBlueprintToggle::HasFurnitureItem(&Of(kStool)));
    std::unique_ptr<game::ItemCollectionBase> pocket = MakeCollection(2, "Pocket");
    Put(*pocket, 0, kStool, 1);
    inventory.AddLootCollection(*pocket);
    EXPECT_FALSE(game::BuildingBlueprintToggle::HasFurnitureItem(&Of(kStool))) << "this frame's list is filled";
    Step();
    EXPECT_TRUE(game::BuildingBlueprintToggle::HasFurnitureItem(&Of(kStool)));
    // A collection gone within the frame is skipped, never reached.
    inventory.RemoveLootCollection(*pocket);
    // The pocket is destroyed in the same frame in which the call above gathered it, so the next
    // call meets a list that still mentions a dead collection.
    pocket.reset();
    EXPECT_FALSE(game::BuildingBlueprintToggle::HasFurnitureItem(&Of(kStool)));
}

// One tap on an entry: published is the exact list of bus events expected, and enters tells
// whether the tap starts a new placement or finds the blueprint already being placed.
struct ChoiceCase {
    const char* name;
    std::optional<Inventory> tab;
    std::int32_t id;
    bool alreadyPlacing;
    std::vector<std::string> published;
    bool enters;
};

TEST_F(BuildingBlueprintToggleTest, ChoosingAnEntryPlacesItsBlueprint) {
    const ChoiceCase cases[] = {
        {"a floor", std::nullopt, kFloor, false, {"chosen Floor"}, true},
        {"the floor being placed", std::nullopt, kFloor, true, {}, false},
        // Owned furniture is announced twice, once before the check of the current blueprint.
        {"owned furniture", Inventory::Furniture, kChest1, false, {"chosen Chest 1", "chosen Chest 1"}, true},
        {"the furniture being placed", Inventory::Furniture, kChest1, true, {"chosen Chest 1"}, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two planks pay for exactly one floor, so the floor's entry is not refused for its cost.
        Give(kPlanks, 2);
        Give(kChest1, 1);
        Open(c.tab);
        // The placement is started directly, without a tap, and both recordings are cleared
        // afterwards so that they hold only what the tap causes.
        if (c.alreadyPlacing) assistant->EnterBuildingMode(&Of(c.id), true, game::BuildingMode::Create);
        ClearHeard();
        calls.clear();
        Tap(Entry(c.id));
        EXPECT_EQ(busHeard->events, c.published);
        EXPECT_EQ(assistant->CurrentBlueprint(), &Of(c.id));
        EXPECT_EQ(assistant->Mode(), game::BuildingMode::Create);
        // Mode and blueprint end up the same in each case, so the centring of the view is what
        // tells a fresh entry into building mode from a tap that changed nothing.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "view centre"), c.enters ? 1 : 0);
        EXPECT_EQ(Heard(Events::CLOSE_MANAGE_BUILDING_WND), 1) << "the cursor is reset";
        window->Close();
        Step();
        // Without this the gifts would add up from pass to pass.
        bag->Clear(false);
    }
}

// The mark looks at the first cost alone, while the choice looks at the whole cost. An entry that
// seems affordable can therefore still be refused.
TEST_F(BuildingBlueprintToggleTest, ABlueprintThePlayerCannotAffordIsNotChosen) {
    Give(kPlanks, 5);  // the wall's first cost, without its nail
    Open(std::nullopt);
    game::BuildingBlueprintToggle& wall = Entry(kWall1);
    ASSERT_FALSE(Lacking(wall));
    // A floor is already being placed, which shows that the refused choice also ends the earlier
    // placement instead of leaving it running.
    assistant->EnterBuildingMode(&Of(kFloor), true, game::BuildingMode::Create);
    ClearHeard();
    Tap(wall);
    EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
    EXPECT_EQ(assistant->CurrentBlueprint(), nullptr);
    EXPECT_FALSE(ToggleOf(wall).IsOn());
    EXPECT_THAT(busHeard->events, IsEmpty());
}

TEST_F(BuildingBlueprintToggleTest, UnownedFurnitureOpensTheCraftingWindowAndItsClosingRefreshesTheListOnce) {
    TestCraftingWindow& crafting = MakeCraftingWindow();
    game::windows::UIWindow& ui = *crafting.CraftingWindow();
    Open(Inventory::Furniture);
    ClearHeard();
    Tap(Entry(kTable));
    EXPECT_TRUE(ui.IsVisible());
    // The order is part of the check: the blueprint request comes first, then the one for the
    // window.
    EXPECT_THAT(crafting.requests, ElementsAre("blueprint 122", "window"));
    EXPECT_EQ(assistant->CurrentBlueprint(), nullptr);
    // The choice is published although no blueprint becomes current.
    EXPECT_THAT(busHeard->events, ElementsAre("chosen Table, Nails"));

    Give(kTable, 1);  // crafted meanwhile
    ui.Hide();
    EXPECT_EQ(Heard(InventoryEvents::UPDATE_FURNITURE_ITEMS), 1);
    // The list has been rebuilt, so the entry is looked up anew; a reference taken before the
    // refresh should not be used here.
    EXPECT_FALSE(Lacking(Entry(kTable))) << "listed again, now owned";
    Step();
    ui.Show();
    ui.Hide();
    // Nothing was cleared since before the tap, so 1 is the total over both hidings.
    EXPECT_EQ(Heard(InventoryEvents::UPDATE_FURNITURE_ITEMS), 1) << "the callback went with the first hiding";
}

TEST_F(BuildingBlueprintToggleTest, ACraftingWindowHiddenAfterTheBuildingWindowClosedRefreshesNothing) {
    TestCraftingWindow& crafting = MakeCraftingWindow();
    game::windows::UIWindow& ui = *crafting.CraftingWindow();
    // The crafting window is hidden once before any frame has passed since the closing and once
    // after, because a closed window's objects may still be around until the frame ends.
    for (const bool sameFrame : {true, false}) {
        SCOPED_TRACE(sameFrame ? "in the same frame" : "a frame later");
        Open(Inventory::Furniture);
        Tap(Entry(kTable));
        ASSERT_TRUE(ui.IsVisible());
        window->Close();
        if (!sameFrame) Step();
        ClearHeard();
        // The list it would refresh is gone, and with it the window that listened.
        EXPECT_NO_THROW(ui.Hide());
        EXPECT_EQ(Heard(InventoryEvents::UPDATE_FURNITURE_ITEMS), 0);
        Step();
    }
}

// MakeCraftingWindow is deliberately not called, so the tap finds nothing to open and must leave
// the assistant idle.
TEST_F(BuildingBlueprintToggleTest, WithoutACraftingWindowUnownedFurnitureChoosesNothing) {
    Open(Inventory::Furniture);
    Tap(Entry(kTable));
    EXPECT_EQ(assistant->CurrentBlueprint(), nullptr);
    EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
}

TEST_F(BuildingBlueprintToggleTest, PlacingRepeatsUntilThePlacedBlueprintCanNoLongerBePaid) {
    Give(kPlanks, 6);  // three floors; a wall needs five
    Open(std::nullopt);
    Tap(Entry(kFloor));
    ASSERT_EQ(assistant->CurrentBlueprint(), &Of(kFloor));
    struct Piece {
        std::int32_t column;
        std::uint32_t planksLeft;
        bool placing;
        bool floorLacking;
        bool wallLacking;
    };
    // Each floor takes 2 planks: 6 become 4, then 2, then 0. The wall needs 5 and is lacking from
    // the first step on, yet placing continues until the floor itself cannot be paid.
    const Piece steps[] = {{2, 4, true, false, true}, {3, 2, true, false, true}, {4, 0, false, true, true}};
    for (const Piece& step : steps) {
        SCOPED_TRACE(step.column);
        ClearHeard();
        // Each step uses a new column so that the floors do not meet. The cell is passed by
        // address and stays alive until the placement is confirmed.
        const game::BuildingCell cell = Cell(step.column, 2);
        assistant->SelectCell(&cell);
        assistant->ConfirmPlacement();
        EXPECT_NE(ItemAt(kFloor, step.column, 2), nullptr);
        EXPECT_EQ(Held(kPlanks), step.planksLeft);
        EXPECT_EQ(assistant->Mode() == game::BuildingMode::Create, step.placing);
        EXPECT_EQ(assistant->CurrentBlueprint() == &Of(kFloor), step.placing);
        EXPECT_EQ(Lacking(Entry(kFloor)), step.floorLacking);
        EXPECT_EQ(Lacking(Entry(kWall1)), step.wallLacking);
        // Each entry shows its own cost.
        EXPECT_EQ(LabelText(Entry(kFloor)), "2");
        EXPECT_EQ(LabelText(Entry(kWall1)), "5");
    }
}

} // namespace
} // namespace windowtest
