// A phone may end the game while a production station runs a round. A child
// process lays ore and coal into the home's melting plant through its window,
// goes through a save point and is killed with SIGKILL. The game comes back
// two and a half rounds later by the trusted clock (served from 127.0.0.1):
// once the plant is shown it produces the two rounds that fell due, and the
// third keeps the half round it has spent.

#include <gtest/gtest.h>

#include "tests/game/TrustedTimeGame.h"

#include <ctime>

#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/crafting/HomeWorkbench.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace gametest {
namespace {

constexpr std::uint32_t kCoal = 28, kIronOre = 29, kIronIngot = 134;
constexpr float kRound = 60.0f;  // recipe 401: 2 iron ore + 1 coal → 1 iron ingot

game::CraftingLayout* Plant() {
    for (auto* station : platform::FindObjectsOfType<game::CraftingLayout>())
        if (station->categoryId == "MeltingPlant") return station;
    return nullptr;
}

// Shows the plant and steps until its once-a-second look has run.
void ShowPlant(BootedGame& game, game::CraftingLayout& plant) {
    plant.OnTriggerUsed(nullptr);
    game.Engine().StepFrames(45);
}

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, std::time_t testStart, int reportFd) {
    char report = 'E';
    {
        services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
        ServeTrustedTime(endpoint, dataDir.parent_path(), testStart, 0);
        BootedGame game(dataDir);
        game::CraftingLayout* plant = HomeWorkbench(game) ? Plant() : nullptr;
        auto* window = platform::FindObjectOfType<game::CraftingWindowLayout>(true);
        game::ItemController* items = game::ItemController::Controller();
        report = plant && window && items ? 'W' : 'B';
        if (report == 'W') {
            ShowPlant(game, *plant);
            game::InventoryItemBase& ore = items->InstantiateItemView(kIronOre);
            ore.CurrentStackSize(10);
            game::InventoryItemBase& coal = items->InstantiateItemView(kCoal);
            coal.CurrentStackSize(5);
            window->LayoutCollection().SetItem(0, &ore);
            window->LayoutCollection().SetItem(1, &coal);
            game.Engine().StepFrames(45);
            if (plant->IsCrafting()) {
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

using StationKill = TrustedTimeTest;

TEST_F(StationKill, TheShownStationProducesTheRoundsThatFellDueAndKeepsTheRunningOnesTime) {
    const std::time_t start = std::time(nullptr);
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), start, reportFd); });
    // B: no plant, window or item catalogue; W: no round started.
    ASSERT_EQ(child.report, 'R') << "the child did not start its round";
    ASSERT_TRUE(child.killed);

    ServeTrustedTime(endpoint, data.Path().parent_path(), start, static_cast<int>(2.5f * kRound));
    BootedGame game(data.Path());
    ASSERT_NE(HomeWorkbench(game), nullptr);
    game::CraftingLayout* plant = Plant();
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->rewardItemsCollection().GetItemCount(kIronIngot), 0u) << "nothing is made before it is shown";
    ShowPlant(game, *plant);
    EXPECT_EQ(plant->RoundsCaughtUp(), 2);
    EXPECT_EQ(plant->rewardItemsCollection().GetItemCount(kIronIngot), 2u);
    EXPECT_EQ(plant->craftingItemsCollection().GetItemCount(kIronOre), 6u);
    EXPECT_EQ(plant->craftingItemsCollection().GetItemCount(kCoal), 3u);
    ASSERT_TRUE(plant->IsCrafting()) << "the third round runs on";
    EXPECT_GE(plant->TimeLeft(), 24.0f) << "half a round of 60 s is left";
    EXPECT_LE(plant->TimeLeft(), 32.0f);
    ExpectNoErrors(game.log);
}

} // namespace
} // namespace gametest
