// A home chest gives up items smallest stack first, and the home storage
// counts it only while it is enabled.

#include <gtest/gtest.h>

#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/loot/storage/StorageWorld.h"

namespace loottest {
namespace {

using game::inventory::HomeStorageInventory;

// Runs a home box and the shared HomeStorageInventory together, checking takes and removals both
// in the box's cells and in the storage's count. The fixture loads HomeLocation before a test
// makes its box, as boxes elsewhere do not count. Box() gives both tests the same start of 10 wood
// in two stacks.
class HomeStorageBoxTest : public StorageWorld {
protected:
    // The storage counts boxes at home only.
    HomeStorageBoxTest() {
        platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
        platform::SceneManager::LoadScene("HomeLocation");
        Step(3);
    }
    // A chest with 3 and then 7 wood, as a home storage box.
    game::HomeStorageBox& Box() {
        game::BoxTrigger& chest = Chest("Home Chest", 4, {{0, itemstest::kShippedWood, 3}, {2, itemstest::kShippedWood, 7}});
        return chest.GetGameObject().AddComponent<game::HomeStorageBox>();
    }
    // An empty cell shows as 0, so the lists check where the stacks lie as well as their sizes.
    static std::vector<std::uint32_t> Stacks(game::HomeStorageBox& box) {
        std::vector<std::uint32_t> out;
        for (const auto& cell : box.Box()->Items()) out.push_back(cell.Get() ? cell.Get()->CurrentStackSize() : 0);
        return out;
    }
};

TEST_F(HomeStorageBoxTest, TakesSmallestStacksFirst) {
    struct Case {
        std::uint32_t take;
        std::uint32_t got;
        std::vector<std::uint32_t> left;
        bool aStackItself;  // the emptied 3-stack is the object handed out
    };
    // Taking 5 uses up the 3-stack and 2 of the 7, leaving 5. Asking for 12 gives the 10 there
    // are. Taking 2 leaves the 3-stack in its cell with 1, so the item handed out has to be
    // another object.
    const std::vector<Case> cases = {
        {5, 5, {0, 0, 5, 0}, true},
        {10, 10, {0, 0, 0, 0}, true},
        {12, 10, {0, 0, 0, 0}, true},
        {2, 2, {1, 0, 7, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.take);
        game::HomeStorageBox& box = Box();
        const game::InventoryItemBase* three = box.Box()->Items()[0].Get();
        game::InventoryItemBase* got = box.TakeItem(itemstest::kShippedWood, c.take);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->CurrentStackSize(), c.got);
        EXPECT_EQ(got == three, c.aStackItself);
        EXPECT_EQ(Stacks(box), c.left);
        EXPECT_EQ(HomeStorageInventory::Instance()->GetStorageCount(itemstest::kShippedWood), 10 - c.got);
        world.Destroy(got);
        // The box goes at once; left in the scene, its remaining wood would add to the count of
        // the next case, which expects to start from 10.
        platform::DestroyImmediate(box.GetGameObject());
    }
}

TEST_F(HomeStorageBoxTest, RemovesAndCountsOnlyWhileEnabled) {
    game::HomeStorageBox& box = Box();
    EXPECT_EQ(box.Box()->CollectionName, game::HomeStorageBox::kCollectionName);
    EXPECT_NE(box.Id, 0);
    HomeStorageInventory& storage = *HomeStorageInventory::Instance();
    EXPECT_EQ(storage.GetStorageCount(itemstest::kShippedWood), 10u);
    EXPECT_EQ(box.TakeItem(itemstest::kShippedWood, 0), nullptr);
    EXPECT_EQ(box.RemoveItem(itemstest::kShippedWood, 0), 0u);

    // A recount follows the box's own changes.
    Fill(*box.Box(), 4, {{1, itemstest::kShippedWood, 4}, {3, itemstest::kShippedWood, 8}});
    EXPECT_EQ(storage.GetStorageCount(itemstest::kShippedWood), 12u);
    // RemoveItem returns what it could not remove: 14 asked of 12 held leaves 2.
    EXPECT_EQ(box.RemoveItem(itemstest::kShippedWood, 14), 2u);
    EXPECT_EQ(Stacks(box), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(storage.GetStorageCount(itemstest::kShippedWood), 0u);

    Fill(*box.Box(), 2, {{0, itemstest::kShippedWood, 5}});
    // Disabling clears the id and takes the box out of the storage, so its 5 wood stop counting.
    box.SetEnabled(false);
    EXPECT_EQ(box.Id, 0);
    EXPECT_EQ(storage.GetStorageCount(itemstest::kShippedWood), 0u);
    EXPECT_EQ(storage.BoxCount(), 0u);
}

} // namespace
} // namespace loottest
