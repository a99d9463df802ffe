// A phone may end the game while the workbench crafts. A child process starts
// a round through the workbench's window in the home location, goes through a
// save point and is killed with SIGKILL. The game comes back two and a half
// round times later by the trusted clock (served from 127.0.0.1): the two
// rounds that fell due are produced at start-up, the third keeps the half
// round it has spent, and no ingredient or result is lost or made twice.

#include <gtest/gtest.h>

#include "tests/game/TrustedTimeGame.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/GameBootstrap.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/crafting/HomeWorkbench.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"
#include "screens/crafting/CraftingWindowBase.h"
#include "ui/windows/UIWindow.h"

namespace gametest {
namespace {

constexpr std::int32_t kBench = 408;     // 3 planks → 1 wooden floor and 1 nails, 30 s
constexpr std::uint32_t kPlanks = 136;   // stack 50
constexpr std::uint32_t kFloor = 32;
constexpr std::uint32_t kNails = 26;
constexpr float kRound = 30.0f / 1.25f;  // the level-1 workbench's factor: 24 s
constexpr std::uint32_t kPlanksLaid = 15;

using gametest::ServerTime;
using gametest::ServiceSettingsFor;

std::uint32_t Count(const game::ItemCollectionBase& collection, std::uint32_t id) { return collection.GetItemCount(id); }

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, std::time_t testStart, int reportFd) {
    char report = 'E';
    {
        services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
        ServeTrustedTime(endpoint, dataDir.parent_path(), testStart, 0);
        BootedGame game(dataDir);
        game::WorkbenchController* bench = HomeWorkbench(game);
        game::ItemController* items = game::ItemController::Controller();
        report = bench ? (items ? 'W' : 'I') : 'B';
        if (bench && items) {
            game::InventoryItemBase& planks = items->InstantiateItemView(kPlanks);
            planks.CurrentStackSize(kPlanksLaid);
            bench->craftingItemsCollection().SetItem(0, &planks);
            // The player uses the workbench: its window shows the planks and starts the round.
            if (StartAtWindow(*bench, kBench)) {
                report = 'C';
                game.Engine().StepFrames(2);
                if (bench->IsCrafting() && Count(bench->craftingItemsCollection(), kPlanks) == kPlanksLaid - 3) {
                    game.Engine().SetFocus(false);  // going to the background: a save point
                    game.Engine().SetPaused(true);
                    report = 'R';
                }
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

using WorkbenchKill = TrustedTimeTest;

TEST_F(WorkbenchKill, TheRestartCatchesUpTheRoundsThatFellDueAndKeepsTheRunningOnesTime) {
    const std::time_t start = std::time(nullptr);
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), start, reportFd); });
    // B: no workbench, I: no item catalogue, W: the window did not show the recipe, C: no round started.
    ASSERT_EQ(child.report, 'R') << "the child did not start its round";
    ASSERT_TRUE(child.killed);

    // Two and a half rounds later by the server's clock.
    ServeTrustedTime(endpoint, data.Path().parent_path(), start, static_cast<int>(2.5f * kRound));
    BootedGame game(data.Path());
    game::WorkbenchController* bench = HomeWorkbench(game);
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->RoundsCaughtUp(), 2) << bench->saveData().ToJson() << " now "
                                          << game::GameManagerTimeController::CurrentDateSeconds();
    EXPECT_TRUE(game.log.Contains("Workbench 1 caught up 2 crafting rounds at start-up"));

    ASSERT_TRUE(bench->IsCrafting()) << "the third round runs on";
    EXPECT_EQ(bench->currentBlueprint()->BlueprintId, kBench);
    EXPECT_EQ(bench->saveData().BlueprintId, kBench);
    const std::int32_t spent = game::GameManagerTimeController::CurrentDateSeconds() - bench->saveData().TimeStartCraft;
    EXPECT_GE(spent, 11) << "half a round of 24 s has passed";
    EXPECT_LE(spent, 14);

    // Three rounds started (3 planks each), two finished (one floor and one nails each).
    EXPECT_EQ(Count(bench->craftingItemsCollection(), kPlanks), kPlanksLaid - 3 * 3);
    EXPECT_EQ(Count(bench->rewardItemsCollection(), kFloor), 2u);
    EXPECT_EQ(Count(bench->rewardItemsCollection(), kNails), 2u);
    ExpectNoErrors(game.log);
}

// Quitting while the workbench's window shows its planks, idle or with a round
// running: the item layer goes before the home's scene objects, and neither the
// window nor the workbench may reach a freed item on the way out. The next run
// finds the planks (less the running round's) and the round.
TEST_F(WorkbenchKill, QuittingWithTheWindowOpenTearsDownCleanlyAndKeepsTheItems) {
    ServeTrustedTime(endpoint, data.Path().parent_path(), std::time(nullptr), 0);
    for (const bool crafting : {false, true}) {
        SCOPED_TRACE(crafting ? "a round running" : "idle");
        {
            BootedGame game(data.Path());
            game::WorkbenchController* bench = HomeWorkbench(game);
            game::ItemController* items = game::ItemController::Controller();
            ASSERT_NE(bench, nullptr);
            ASSERT_NE(items, nullptr);
            bench->craftingItemsCollection().Clear(true);
            game::InventoryItemBase& planks = items->InstantiateItemView(kPlanks);
            planks.CurrentStackSize(kPlanksLaid);
            bench->craftingItemsCollection().SetItem(0, &planks);
            if (crafting) {
                ASSERT_TRUE(StartAtWindow(*bench, kBench));
                game.Engine().StepFrames(2);
                ASSERT_TRUE(bench->IsCrafting());
            } else {
                bench->OnTriggerUsed(nullptr);
            }
            auto* window = dynamic_cast<game::CraftingWindowBase*>(bench->window());
            ASSERT_TRUE(window && window->IsShown());
            ExpectNoErrors(game.log);
        }
        BootedGame again(data.Path());
        game::WorkbenchController* bench = HomeWorkbench(again);
        ASSERT_NE(bench, nullptr);
        EXPECT_EQ(Count(bench->craftingItemsCollection(), kPlanks), kPlanksLaid - (crafting ? 3 : 0));
        EXPECT_EQ(bench->IsCrafting(), crafting);
        ExpectNoErrors(again.log);
    }
}

} // namespace
} // namespace gametest
