// The shipped game at start: the catalogue keeps the blueprint ids and names
// saved progress refers to, the rewards and constants are loaded, and a grant
// goes through the grant service with its "+count name" line.
#include <gtest/gtest.h>

#include <map>

#include "framework/controllers/ControllersManager.h"
#include "framework/models/ModelManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/ConstantsController.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/InventoryManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace craftingtest {
namespace {

// Boots the whole game on a temporary data folder and reads its services through the running
// instance, so the wiring is tested together with the content. StartUp has to succeed before
// anything else, since the catalogue, the inventory and the grant service are fetched from the
// started game. The later steps share one inventory, so the two grants add up.
TEST(CraftingBoot, CatalogueRewardsConstantsAndGrantsAreUpAtStart) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));

    const game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    ASSERT_NE(catalog, nullptr);
    // Ids paired with the names they must keep. A changed result item alters the name and fails
    // here just as a removed blueprint does.
    const std::map<std::int32_t, std::string> saved = {
        {101, "Stone Axe"}, {102, "Stone Pickaxe"}, {103, "Torch"},        {104, "Iron Axe"},
        {105, "Lockpick"},  {201, "Wooden Spear"},  {202, "Nail Bat"},     {203, "Crossbow"},
        {204, "Machete"},   {301, "Bandage"},       {302, "Wooden Barricade"}, {303, "Rain Collector"},
        {304, "Leather Backpack"}};
    for (const auto& [id, name] : saved) {
        const game::BlueprintEntity* blueprint = catalog->GetBlueprint(id);
        ASSERT_NE(blueprint, nullptr) << id;
        EXPECT_EQ(blueprint->GetName(), name) << id;
    }
    for (const char* id : {"Building", "Furniture", "Mechanism", "Trader", "Workbench", "MeltingPlant"})
        EXPECT_NE(catalog->GetCategory(id), nullptr) << id;
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetBuildingBlueprintsOfLevel(2).size(), 2u) << "a floor and a wall";
    ASSERT_NE(inventory->FindBlueprintByName("chest_2x2"), nullptr);

    auto* root = game::GameBootstrap::Instance();
    const auto* rewards = root->GetModelManager()->Get<game::RewardProvider>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetRewardItems(101).size(), 8u) << "the wooden loot box";
    EXPECT_GT(rewards->GetItemValue(21), 0);
    const auto* constants = root->GetControllersManager()->Get<game::ConstantsController>();
    ASSERT_NE(constants, nullptr);
    ASSERT_NE(constants->ReadConstantsModel(), nullptr);
    EXPECT_EQ(constants->ReadConstantsModel()->ReadConfigValue<std::int32_t>("PlayerStartDrones"), 3);

    game::ItemGrantService* grants = game::ItemGrantService::Instance();
    ASSERT_NE(grants, nullptr);
    ASSERT_TRUE(grants->CanAddItems(21, 1));
    // The starting stock is taken as the base, so the test does not depend on what a new game
    // hands out.
    const std::uint32_t before = inventory->GetItemCount(21, false);
    grants->AddItems(21, 3, game::ItemGrantRewardType::MultiplierWithPremium, "Chop");
    EXPECT_EQ(inventory->GetItemCount(21, false), before + 3) << "no premium at start";
    EXPECT_TRUE(run.log.Contains("+3 Wood"));
    // The service took the scene's provider: the premium bonus written there counts.
    auto* stats = root->GetControllersManager()->Get<game::StatusStatsProvider>();
    ASSERT_NE(stats, nullptr);
    // A bonus of 100 doubles the amount: the grant of 2 adds 4, and with the 3 from before the
    // count is 7 above the base. The value is written after the first grant, which therefore stays
    // at 3.
    stats->GetStat("Resource").Value = 100;
    grants->AddItems(21, 2, game::ItemGrantRewardType::MultiplierWithPremium, "Chop");
    EXPECT_EQ(inventory->GetItemCount(21, false), before + 7);
    // Quitting comes before the log is checked, so errors written during shutdown count as well.
    run.Engine().Quit();
    gametest::ExpectNoErrors(run.log);
}

} // namespace
} // namespace craftingtest
