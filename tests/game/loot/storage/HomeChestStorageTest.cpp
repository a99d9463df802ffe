// The shipped home's chests as storage: the start base's chest counts towards
// what the player holds at home as soon as its cells change, gives items back out of its cells, and opens
// in the home's own loot window.

#include <gtest/gtest.h>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HomeStorageBox.h"
#include "game/loot/LootWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace loottest {
namespace {

constexpr std::uint32_t kWood = 21;

TEST(HomeChestStorage, TheStartChestCountsAtHomeAsItFillsAndGivesItemsBack) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    game.Engine().StepFrames(2);
    EXPECT_FALSE(game.log.Contains(game::BoxTrigger::kNoWindowWarning));
    EXPECT_NE(platform::FindObjectOfType<game::inventory::LootWindow>(true), nullptr);

    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    game::HomeStorageBox* chest = nullptr;
    for (const auto& record : assistant->DrawnItems())
        if (platform::GameObject* object = record->buildingItemGO.Get())
            if (auto* found = object->GetComponentInChildren<game::HomeStorageBox>(true)) chest = found;
    ASSERT_NE(chest, nullptr) << "the start base has a chest";
    EXPECT_NE(chest->Id, 0);
    game::BoxTrigger& box = *chest->Box();
    EXPECT_EQ(box.CollectionName, game::HomeStorageBox::kCollectionName);

    auto& storage = *game::inventory::HomeStorageInventory::Instance();
    const std::uint32_t before = storage.GetItemCount(kWood);
    game::ItemCells cells = box.Items();
    game::InventoryItemBase& wood = game::ItemController::Controller()->InstantiateItemView(kWood);
    wood.CurrentStackSize(7);
    cells.emplace_back(&wood);
    box.SetItems(std::move(cells));  // as the loot window hands its cells back
    EXPECT_EQ(storage.GetItemCount(kWood), before + 7);

    // An item put in through Add (a dead player's gear, a script) counts at once too.
    game::InventoryItemBase& more = game::ItemController::Controller()->InstantiateItemView(kWood);
    more.CurrentStackSize(5);
    box.Add(more);
    EXPECT_EQ(storage.GetItemCount(kWood), before + 12);
    ASSERT_EQ(storage.RemoveFromStorage(kWood, 5), 5u);
    EXPECT_EQ(storage.GetItemCount(kWood), before + 7);

    game::InventoryItemBase* taken = storage.TakeFromStorage(kWood, 3);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 3u);
    EXPECT_EQ(storage.GetItemCount(kWood), before + 4);
    game::ItemWorld::Current()->Destroy(taken);
    gametest::ExpectNoErrors(game.log);
}

} // namespace
} // namespace loottest
