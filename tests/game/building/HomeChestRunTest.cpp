// The chests of the home base as a player keeps them: what lies in a chest is
// there again after a restart, and a second chest placed beside the first keeps
// its own items, not the first one's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace buildingtest {
namespace {

constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kStone = 22;
constexpr std::int32_t kChestBlueprint = 530;

// Boots the game over its data folder, runs the engine until HomeLocation is the active scene, and
// lets two more frames pass before handing out the assistant. A failed StartUp gives null, which
// is why the callers assert on the result before they use it.
game::BuildingAssistant* OpenHome(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return nullptr;
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    game.Engine().StepFrames(2);
    return game::BuildingAssistant::Instance();
}

// The first drawn item of the base that is a chest, with its record.
const game::BuildingItemObject* FirstChest(const game::BuildingAssistant& assistant) {
    // A record whose object handle gives null is passed over before the box is looked for, so a
    // record that comes back has both an object and a BoxTrigger, which BoxOf relies on. The
    // pointer still belongs to the assistant's list and must not be kept past that game.
    for (const auto& record : assistant.DrawnItems())
        if (platform::GameObject* object = record->buildingItemGO.Get())
            if (object->GetComponentInChildren<game::BoxTrigger>(true)) return record.get();
    return nullptr;
}

// Dereferences the object and the box unchecked, so the record must come from a lookup such as
// FirstChest or ChestNamed that has already found both.
game::BoxTrigger& BoxOf(const game::BuildingItemObject& record) {
    return *record.buildingItemGO.Get()->GetComponentInChildren<game::BoxTrigger>(true);
}

// Adds up the stack sizes of the cells that hold itemId, so an amount split over several cells is
// still counted whole. Empty cells are null and are skipped, and an item that is not in the box
// gives 0.
std::uint32_t CountIn(const game::BoxTrigger& box, std::uint32_t itemId) {
    std::uint32_t count = 0;
    for (const auto& cell : box.Items())
        if (cell && cell->ID() == itemId) count += cell->CurrentStackSize();
    return count;
}
std::uint32_t WoodIn(const game::BoxTrigger& box) { return CountIn(box, kWood); }

// Needs a running game, because the item is made by the game's own ItemController. The stack size
// is set before the item goes into the box, so that the box receives the full amount at once.
void Put(const game::BuildingItemObject& chest, std::uint32_t itemId, std::uint32_t amount) {
    game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(itemId);
    item.CurrentStackSize(amount);
    BoxOf(chest).Add(item);
}

// The chest drawn for the model item of that unique name.
const game::BuildingItemObject* ChestNamed(const game::BuildingAssistant& assistant, const std::string& name) {
    // UniqueName is optional, and a record without one matches no name at all. The model item is
    // tested for null before its name is read, and the object before its box.
    for (const auto& record : assistant.DrawnItems())
        if (record->buildingItem && record->buildingItem->UniqueName == name && record->buildingItemGO.Get() &&
            record->buildingItemGO.Get()->GetComponentInChildren<game::BoxTrigger>(true))
            return record.get();
    return nullptr;
}

// Places a chest beside the start base through the steps the building mode's
// confirmation takes (the object made, then registered with the model).
const game::BuildingItemObject* PlaceChest(game::BuildingAssistant& assistant) {
    const game::BlueprintEntity* chest = game::BlueprintCatalog::Instance()->GetBlueprint(kChestBlueprint);
    if (!chest || assistant.Cells().empty()) return nullptr;
    // The cell is the last of the grid, cloned so that the same copy and the same rotation of 0 go
    // into both calls below. The drawn object and the model's record then agree on where the chest
    // stands.
    const game::BuildingCell cell = assistant.Cells().back().Clone();
    platform::GameObject* object = assistant.CreateItemObject(chest, cell, 0.0f);
    if (!object) return nullptr;
    return assistant.RegisterPlacedItem(*object, *chest, cell, 0.0f, "Building");
}

TEST(HomeChestRun, AChestKeepsItsItemsOverARestart) {
    // Declared outside the inner block so that the folder outlives the first game; the second one
    // boots from what the first left there.
    platform::testing::TemporaryFolder data;
    std::string chestName;
    {
        gametest::BootedGame game(data.Path());
        game::BuildingAssistant* assistant = OpenHome(game);
        ASSERT_NE(assistant, nullptr);
        const game::BuildingItemObject* chest = FirstChest(*assistant);
        ASSERT_NE(chest, nullptr) << "the start base has a chest";
        // Copied out as a string, since the record goes away with the first game.
        chestName = chest->buildingItem->UniqueName.value_or("");
        Put(*chest, kWood, 7);
        game.Engine().StepFrames(2);
        game.Engine().Quit();  // a save point
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame again(data.Path());
    game::BuildingAssistant* assistant = OpenHome(again);
    ASSERT_NE(assistant, nullptr);
    const game::BuildingItemObject* chest = FirstChest(*assistant);
    ASSERT_NE(chest, nullptr);
    // The equal name shows that this is the saved chest come back and not another one that happens
    // to be drawn first.
    EXPECT_EQ(chest->buildingItem->UniqueName.value_or(""), chestName);
    EXPECT_EQ(WoodIn(BoxOf(*chest)), 7u);
    gametest::ExpectNoErrors(again.log);
}

TEST(HomeChestRun, ASecondChestKeepsItsOwnItemsOverARestart) {
    platform::testing::TemporaryFolder data;
    std::string firstName, secondName;
    {
        gametest::BootedGame game(data.Path());
        game::BuildingAssistant* assistant = OpenHome(game);
        ASSERT_NE(assistant, nullptr);
        const game::BuildingItemObject* first = FirstChest(*assistant);
        ASSERT_NE(first, nullptr);
        firstName = first->buildingItem->UniqueName.value_or("");
        Put(*first, kWood, 7);
        const game::BuildingItemObject* second = PlaceChest(*assistant);
        ASSERT_NE(second, nullptr);
        secondName = second->buildingItem->UniqueName.value_or("");
        // The names are the only means by which ChestNamed tells the two chests apart after the
        // restart.
        EXPECT_NE(secondName, firstName);
        EXPECT_EQ(WoodIn(BoxOf(*second)), 0u) << "a new chest is empty";
        // The chests get different items in different amounts, so a mix-up is visible from either
        // side: a shared store would show 3 stone in the first chest or 7 wood in the second.
        Put(*second, kStone, 3);
        game.Engine().StepFrames(2);
        game.Engine().Quit();  // a save point
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame again(data.Path());
    game::BuildingAssistant* assistant = OpenHome(again);
    ASSERT_NE(assistant, nullptr);
    const game::BuildingItemObject* first = ChestNamed(*assistant, firstName);
    const game::BuildingItemObject* second = ChestNamed(*assistant, secondName);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(WoodIn(BoxOf(*first)), 7u);
    EXPECT_EQ(CountIn(BoxOf(*first), kStone), 0u);
    EXPECT_EQ(CountIn(BoxOf(*second), kStone), 3u);
    EXPECT_EQ(WoodIn(BoxOf(*second)), 0u);
    gametest::ExpectNoErrors(again.log);
}

}  // namespace
}  // namespace buildingtest

namespace buildingtest {
namespace {

// False when there is no object of that name, when it has no UIWindow, or when the window is not
// visible. The check before the first opening therefore also holds if the window has not been made
// yet.
bool LootWindowShown() {
    platform::GameObject* window = platform::GameObject::Find("LootWindow");
    auto* ui = window ? window->GetComponent<game::windows::UIWindow>() : nullptr;
    return ui && ui->IsVisible();
}

// The start chest opens the home's loot window, and opens it again once the
// window has been closed.
TEST(HomeChestRun, TheStartChestOpensTheLootWindowEachTime) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    game::BuildingAssistant* assistant = OpenHome(game);
    ASSERT_NE(assistant, nullptr);
    const game::BuildingItemObject* chest = FirstChest(*assistant);
    ASSERT_NE(chest, nullptr);
    // The assertion that opens the second round also proves that Hide and the five frames after it
    // really closed the window.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_FALSE(LootWindowShown());
        BoxOf(*chest).OnTriggerUsed(nullptr);
        // The window is given 60 frames to appear before it is looked at.
        game.Engine().StepFrames(60);
        EXPECT_TRUE(LootWindowShown());
        platform::GameObject::Find("LootWindow")->GetComponent<game::windows::UIWindow>()->Hide();
        game.Engine().StepFrames(5);
    }
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace buildingtest
