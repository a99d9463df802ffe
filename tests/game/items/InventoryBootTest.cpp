// The shipped boot scene brings the player's collections up in the inventory
// manager; items granted in one run are found again, slot for slot, in the next
// run over the same data folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace itemstest {
namespace {

// Content ids: 1 knife (stack 1), 8 apple (stack 10), 21 wood (stack 50).
enum : std::uint32_t { kKnifeId = 1, kAppleId = 8, kWoodId = 21 };

// Stack per slot (0 = empty) and the item ids, of the collection so named.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Slots(const std::string& name) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
    const game::ItemCollectionBase* collection = game::ItemCollectionBase::FindByName(name);
    if (!collection) return slots;
    for (const auto& slot : collection->Items())
        slots.emplace_back(slot->item() ? slot->item()->ID() : 0, slot->item() ? slot->item()->CurrentStackSize() : 0);
    return slots;
}

TEST(InventoryBoot, GrantedItemsAreFoundAgainSlotForSlotAfterARestart) {
    platform::testing::TemporaryFolder data;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inventory, skillbar;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp());
        game::InventoryManager* manager = game::InventoryManager::Current();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->LootCollections().size(), 2u) << "the inventory and the skill bar";
        EXPECT_TRUE(manager->AddItem(kWoodId, "Pickup", 75));
        EXPECT_TRUE(manager->AddItem(kAppleId, "Pickup", 3));
        EXPECT_TRUE(manager->AddItem(kKnifeId, "Reward", 1));
        // Move one stack to another slot, so that positions matter.
        game::ItemCollectionBase* main = game::ItemCollectionBase::FindByName("Inventory");
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->SwapSlots(0, *main, 7));
        // And one into the skill bar, which keeps its own items as the pocket.
        game::ItemCollectionBase* bar = game::ItemCollectionBase::FindByName("Skillbar");
        ASSERT_NE(bar, nullptr);
        game::InventoryItemBase* knife = manager->FindInLootCollections(kKnifeId);
        ASSERT_NE(knife, nullptr);
        ASSERT_TRUE(main->SwapSlots(knife->ItemIndex, *bar, 0));
        EXPECT_EQ(manager->GetItemCount(kWoodId, false), 75u);
        inventory = Slots("Inventory");
        skillbar = Slots("Skillbar");
        run.Engine().Quit();  // a save point
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(Slots("Inventory"), inventory);
    EXPECT_EQ(Slots("Skillbar"), skillbar);
    ASSERT_FALSE(skillbar.empty());
    EXPECT_EQ(skillbar.front(), std::make_pair(std::uint32_t{kKnifeId}, std::uint32_t{1}));
    ASSERT_NE(game::InventoryManager::Current(), nullptr);
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kWoodId, false), 75u);
    gametest::ExpectNoErrors(again.log);
}

// A boot scene whose player collection asks for more slots than any save could
// hold is named in an error, and the collection gets the most there can be
// instead of taking memory by the gigabyte.
TEST(InventoryBoot, ASlotCountBeyondTheMaximumIsRefusedWithAnError) {
    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "scenes" / "InitializationServiceScene.json");
    std::ostringstream scene;
    scene << in.rdbuf();
    std::string text = scene.str();
    const std::string asked = R"("collectionName": "Inventory", "slots": 20)";
    const std::size_t at = text.find(asked);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, asked.size(), R"("collectionName": "Inventory", "slots": 2000000000)");
    platform::testing::TemporaryFolder data;
    const auto sceneFile = data / "Boot.json";
    std::ofstream(sceneFile) << text;
    gametest::BootedGame run(data.Path(), sceneFile);
    ASSERT_TRUE(run.StartUp());
    EXPECT_TRUE(run.log.Contains("PlayerCollection Inventory asks for 2000000000 slots, more than the 1000",
                                 platform::LogLevel::Error));
    const game::ItemCollectionBase* inventory = game::ItemCollectionBase::FindByName("Inventory");
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->CollectionSize(), game::kMaxCollectionSlots);
}

// The player has one gold: the game's balance. A gold coin picked up, a gold
// reward and a spend through the inventory all reach it, under the ids the
// rewards use (3 gold, 279 reanimators); the collections hold no gold of their own.
TEST(InventoryBoot, PickupsRewardsAndSpendingReachTheOneGoldBalance) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    game::InventoryManager* manager = game::InventoryManager::Current();
    ASSERT_NE(manager, nullptr);
    auto& currency = game::GameManager::Instance()->Currency();
    const game::IItemBase* gold = game::ItemController::Controller()->TryGetItemConfig(game::RewardGrantRouter::kGoldItemId);
    const game::IItemBase* drone =
        game::ItemController::Controller()->TryGetItemConfig(game::RewardGrantRouter::kReanimatorItemId);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(gold->TypeLogic(), game::ItemTypeLogic::Currency);
    ASSERT_NE(gold->Currency(), nullptr);
    EXPECT_EQ(gold->Currency()->Name, "Gold");
    EXPECT_EQ(drone->TypeLogic(), game::ItemTypeLogic::Currency);
    ASSERT_NE(drone->Currency(), nullptr);
    std::uint32_t goldId = 0;
    for (const game::CurrencyDefinition& each : game::ItemWorld::Current()->itemDatabase->currencies)
        if (each.Name == "Gold") goldId = each.ID;
    ASSERT_NE(goldId, 0u);

    const std::int32_t before = currency.Gold();
    const std::int32_t drones = currency.ReanimatorsCount();
    EXPECT_TRUE(manager->AddItem(game::RewardGrantRouter::kGoldItemId, "Pickup", 25));
    EXPECT_EQ(currency.Gold(), before + 25) << "a picked-up coin";
    EXPECT_FLOAT_EQ(manager->GetCurrencyCount(goldId, true), static_cast<float>(before + 25));
    game::GameManager::Instance()->Bus()->Publish(game::RewardGrantEvent(game::RewardGrantRouter::kGoldItemId, 10, "Quest"));
    EXPECT_EQ(currency.Gold(), before + 35) << "a reward";
    EXPECT_TRUE(manager->RemoveCurrency(goldId, 5.0f));
    EXPECT_EQ(currency.Gold(), before + 30) << "a spend through the inventory";
    EXPECT_FALSE(manager->RemoveCurrency(goldId, static_cast<float>(before + 31)));
    EXPECT_EQ(currency.Gold(), before + 30);
    for (const game::ItemCollectionBase* collection : {game::ItemCollectionBase::FindByName("Inventory")})
        EXPECT_FLOAT_EQ(collection ? collection->GetCurrencyCount(goldId, false) : -1.0f, 0.0f);
    EXPECT_TRUE(manager->AddItem(game::RewardGrantRouter::kReanimatorItemId, "Pickup", 2));
    EXPECT_EQ(currency.ReanimatorsCount(), drones + 2);
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace itemstest
