// The second level's repair window finds its blueprint only among the
// blueprints a player learns in the window's crafting category: any other
// shows no rows and repairs nothing, and the rows are kept for the next
// showing rather than made anew.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"
#include "screens/inventory/mechanisms/RepairableStation.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"
#include "ui/windows/UIWindow.h"

namespace {

using game::inventory::ObjectRepairWindow;
using game::inventory::RepairableStation;

game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }

std::size_t RequiredRows(std::int32_t blueprintId) {
    const game::BlueprintEntity* blueprint = game::BlueprintCatalog::Instance()->GetBlueprint(blueprintId);
    return blueprint ? blueprint->RequiredItems.Items.size() : 0;
}

TEST(ObjectRepairWindowTest, OnlyALearnedBlueprintOfItsCategoryShowsRowsAndRepairs) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(inventorytest::EnterLevel02(game));
    ObjectRepairWindow* window = ObjectRepairWindow::Current();
    ASSERT_TRUE(window && window->rowContainer.Get());
    EXPECT_EQ(window->craftingCategoryId, "Repair") << "the level's window looks in the repair category";
    auto* ui = window->GetComponent<game::windows::UIWindow>();
    ASSERT_TRUE(ui);
    auto& generator = *platform::GameObject::Find("BrokenGenerator")->GetComponent<RepairableStation>();
    // Enough of everything the blueprints below ask for.
    for (std::uint32_t id : {21u, 23u, 26u, 36u}) Bag().AddItem(id, "Test", 10);
    const std::uint32_t scrapBefore = Bag().GetItemCount(23, false);

    struct Case {
        std::string category;
        std::int32_t blueprint;
        bool shows;
    };
    const std::vector<Case> cases{
        {"Repair", 950, true},      // the generator's repair
        {"Repair", 930, true},      // the oil rig's repair
        {"Repair", 104, false},     // learned, but of another category
        {"Hero", 104, true},        // the same blueprint where it is listed
        {"Hero", 101, false},       // listed, but never learned by a player
        {"Workbench", 950, false},  // the generator's repair looked for elsewhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category + " " + std::to_string(c.blueprint));
        ASSERT_GT(RequiredRows(c.blueprint), 0u);
        window->craftingCategoryId = c.category;
        window->SetBlueprintId(c.blueprint);
        window->SetTarget(generator);
        ui->Show();
        game.Engine().StepFrames(1);
        EXPECT_EQ(window->RowCounts().size(), c.shows ? RequiredRows(c.blueprint) : 0u);
        EXPECT_EQ(window->Selected() != nullptr, c.shows);
        EXPECT_EQ(window->repairButton.Get()->interactable, c.shows);
        if (!c.shows) {
            EXPECT_FALSE(window->Repair()) << "a blueprint the window cannot find repairs nothing";
            EXPECT_EQ(Bag().GetItemCount(23, false), scrapBefore);
            EXPECT_TRUE(generator.IsBroken());
        }
        for (platform::Text* count : window->RowCounts()) EXPECT_TRUE(count && count->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(window->rowTemplate.Get()->GetGameObject().ActiveInHierarchy()) << "the template is never shown";
        ui->Hide();
        game.Engine().StepFrames(1);
    }
    // Six showings of two rows each made no row beyond the window's first four.
    EXPECT_EQ(window->rowContainer.Get()->GetTransform().ChildCount(), 4);

    // The target set before the window opens is the one repaired.
    window->craftingCategoryId = "Repair";
    window->SetBlueprintId(950);
    window->SetTarget(generator);
    ui->Show();
    game.Engine().StepFrames(1);
    window->repairButton.Get()->onClick.Invoke();
    game.Engine().StepFrames(2);
    EXPECT_FALSE(generator.IsBroken());
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(Bag().GetItemCount(23, false), scrapBefore - 4);
    EXPECT_EQ(Bag().GetItemCount(36, false), 9u);
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
