// The item and workbench statistics in runs of the shipped game: crafts and
// repairs counted by the game core's StatisticManager and by the craft
// statistics, workbench levels, what a restart keeps, and what the quest tasks
// and the building assistant reach through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/statistics/CraftStatisticsController.h"
#include "game/core/statistics/StatisticManager.h"
#include "game/core/statistics/WorkbenchesModel.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/progression/quests/GameTaskStatistics.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::CraftStatisticsController;
using game::StatisticManager;
using game::WorkbenchStatisticsData;

framework::EventManager& Bus() { return *game::GameCore::Instance()->Bus(); }
StatisticManager& Statistics() { return *StatisticManager::Current(); }
CraftStatisticsController& Crafts() { return *CraftStatisticsController::Current(); }
const game::CraftStatisticsModel& CraftModel() { return *Crafts().GetModel(); }

TEST(ItemStatistics, CraftsAndRepairsCountAndARestartKeepsAllButTheSession) {
    platform::testing::TemporaryFolder data;
    {
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp());
        ASSERT_NE(StatisticManager::Current(), nullptr) << "the game core registers it";
        ASSERT_NE(CraftStatisticsController::Current(), nullptr) << "placed on the game core's object";
        ASSERT_NE(CraftModel().Workbenches(), nullptr);
        for (int i = 0; i < 3; ++i) Bus().Publish(game::ItemCraftedEvent(7, "A"));
        Bus().Publish(game::ItemCraftedEvent(9, "B"));

        struct Count {
            const char* bench;
            std::int32_t item;
            std::int32_t expected;
        };
        for (const Count& c : {Count{"A", 7, 3}, Count{"A", -1, 3}, Count{WorkbenchStatisticsData::ALL_BENCHES, 7, 3},
                               Count{WorkbenchStatisticsData::ALL_BENCHES, -1, 4}, Count{"B", 7, 0},
                               Count{"C", 7, 0}}) {
            SCOPED_TRACE(std::string(c.bench) + "/" + std::to_string(c.item));
            EXPECT_EQ(CraftModel().GetCrafted(c.bench, c.item), c.expected);
            EXPECT_EQ(CraftModel().GetSessionCrafted(c.bench, c.item), c.expected);
        }
        EXPECT_EQ(Statistics().GetCollectedCount(7), 3);
        EXPECT_EQ(Statistics().GetCollectedCount(8), 0);

        Statistics().AddRepairedItem("generator");
        Statistics().AddRepairedItem("generator");
        EXPECT_EQ(Statistics().GetRepairedCount("generator"), 1) << "marked repaired once";
        Bus().Publish(game::ItemRepairedEvent("generator"));
        EXPECT_EQ(Statistics().GetRepairedCount("generator"), 2);
        Statistics().AddRepairedItem("generator");
        EXPECT_EQ(Statistics().GetRepairedCount("generator"), 2) << "a higher count stays";

        // Saved at once, in the stored form.
        EXPECT_EQ(nlohmann::json::parse(game::PrefsStore::GetString(StatisticManager::kSaveKey, "null")),
                  nlohmann::json::parse(R"({"CollectedItems":{"7":3,"9":1},"RepairedItems":{"generator":2},"Data":{}})"));

        // The quest tasks read the same stores.
        const game::GameTaskStatistics tasks;
        EXPECT_EQ(tasks.GetCrafted(WorkbenchStatisticsData::ALL_BENCHES, 7), 3);
        EXPECT_EQ(tasks.RepairedCount("generator"), 2);
        game.Engine().Quit();
        ExpectNoErrors(game.log);
    }
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(CraftModel().GetCrafted("A", 7), 3);
    EXPECT_EQ(CraftModel().GetCrafted(WorkbenchStatisticsData::ALL_BENCHES, -1), 4);
    EXPECT_EQ(CraftModel().GetSessionCrafted("A", 7), 0) << "the session starts empty";
    EXPECT_EQ(CraftModel().GetSessionCrafted(WorkbenchStatisticsData::ALL_BENCHES, -1), 0);
    EXPECT_EQ(Statistics().GetCollectedCount(7), 3);
    EXPECT_EQ(Statistics().GetRepairedCount("generator"), 2);
    Bus().Publish(game::ItemCraftedEvent(7, "A"));
    EXPECT_EQ(CraftModel().GetCrafted("A", 7), 4);
    EXPECT_EQ(CraftModel().GetSessionCrafted("A", 7), 1);
    ExpectNoErrors(again.log);
}

TEST(ItemStatistics, WorkbenchLevelsAreTheHighestOfTheirKind) {
    platform::testing::TemporaryFolder data;
    {
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp());
        EXPECT_EQ(Crafts().HighestLevel(), 0);
        Bus().Publish(game::UpgradeCraftEvent(2, "forge", "Gold", "forge-1"));
        Bus().Publish(game::UpgradeCraftEvent(4, "forge", "Gold", "forge-2"));
        Bus().Publish(game::UpgradeCraftEvent(3, "lab", "Gold", "lab-1"));
        // A later, lower upgrade of one instance replaces its level.
        Bus().Publish(game::UpgradeCraftEvent(1, "lab", "Gold", "lab-1"));
        struct Case {
            const char* id;
            std::int32_t level;
            bool error;
        };
        for (const Case& c : {Case{"forge", 4, false}, Case{"lab", 1, false}, Case{"Forge", 0, false},
                              Case{"none", 0, false}, Case{"", 4, true}, Case{"  ", 4, true}}) {
            SCOPED_TRACE(std::string("'") + c.id + "'");
            game.log.Clear();
            EXPECT_EQ(Crafts().GetWorkbenchLevel(c.id), c.level);
            EXPECT_EQ(game.log.Contains("Null or Empty: workbenchId", platform::LogLevel::Error), c.error);
        }
        EXPECT_EQ(game::GameTaskStatistics().BenchLevel("forge"), 4);
        game.log.Clear();
        game.Engine().Quit();
        ExpectNoErrors(game.log);
    }
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(Crafts().HighestLevel(), 4) << "the largest stored level";
    EXPECT_EQ(Crafts().GetWorkbenchLevel("forge"), 4);
    EXPECT_EQ(CraftModel().Workbenches()->Data().WorkbenchData.at("lab-1"), (game::WorkbenchRecord{"lab", 1}));
    ExpectNoErrors(again.log);
}

TEST(ItemStatistics, TheHomeBaseMarksItsRepairedItemsInTheStatistics) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    ASSERT_TRUE(game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 150));
    game.Engine().StepFrames(2);
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_TRUE(assistant->hooks.recordRepairedItem) << "the assistant reaches the statistics by default";
    assistant->hooks.recordRepairedItem("283");
    assistant->hooks.recordRepairedItem("283");
    EXPECT_EQ(Statistics().GetRepairedCount("283"), 1);
}

} // namespace
} // namespace gametest
