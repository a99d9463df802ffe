// The shipped home's workbench is marked for start items in its own data:
// a fresh game gives it its first blueprint's wood and planks in the amounts
// the workbench settings name for "Workbench 1", logged, and a
// second run of the same game, after the player emptied it, gives nothing.
#include <gtest/gtest.h>

#include "game/crafting/WorkbenchController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kPlanks = 136;
constexpr const char* kFilled = "[StationStartItems] Workbench 1 starts with 6 units";

game::WorkbenchController& HomeBench() {
    return *platform::GameObject::Find("Workbench")->GetComponent<game::WorkbenchController>();
}

TEST(StationStartItemsHomeTest, AFreshGameFillsTheHomeWorkbenchOnce) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        game::WorkbenchController& bench = HomeBench();
        EXPECT_EQ(bench.GetDisplayName(), "Workbench 1") << "the bench keeps the name its saves are stored under";
        EXPECT_TRUE(game.log.Contains(kFilled));
        EXPECT_EQ(bench.craftingItemsCollection().GetItemCount(kWood), 4u) << "the amount the settings name";
        EXPECT_EQ(bench.rewardItemsCollection().GetItemCount(kPlanks), 2u);
        EXPECT_FALSE(bench.IsCrafting());
        bench.craftingItemsCollection().Clear(false);
        bench.rewardItemsCollection().Clear(false);
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    EXPECT_FALSE(game.log.Contains(kFilled));
    EXPECT_EQ(HomeBench().craftingItemsCollection().GetItemCount(kWood), 0u);
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
