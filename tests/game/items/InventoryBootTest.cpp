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

#include "game/core/prefs/PrefsStore.h"
#include "game/items/CollectionSerialization.h"
#include "game/items/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemCollectionBase.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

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

}  // namespace
}  // namespace itemstest
