// Random chests, stations and home boxes (fixed seeds): a save and a load give
// the same items cell for cell and a second save the same text; takes and
// removes over twenty home boxes keep each id's total.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "tests/game/loot/storage/StorageWorld.h"

namespace loottest {
namespace {

using game::ContainerStorage;
using game::PrefsStore;

// Both tests draw from this pool. RandomCells asks each item for its greatest durability, so items
// with and without wear can share it.
const std::vector<std::uint32_t> kIds = {itemstest::kShippedKnife, itemstest::kShippedBeans, itemstest::kShippedWood,
                                         itemstest::kShippedStew, itemstest::kShippedBandage};

class StoragePropertyTest : public StorageWorld {
protected:
    // Gives at most one entry per cell, in rising cell order, so filling a chest never puts two
    // items in one place. About one cell in three stays empty, and the whole list may be empty.
    std::vector<Cell> RandomCells(platform::RandomSource& random, std::size_t cells) {
        std::vector<Cell> out;
        for (std::uint32_t i = 0; i < cells; ++i) {
            if (random.Range(0, 3) == 0) continue;
            const std::uint32_t id = kIds[std::size_t(random.Range(0, int(kIds.size())))];
            // The limit is known only to an item, so one of stack 1 is made just to ask for it.
            const std::int32_t most = Make(id, 1).MaxDurability();
            // Stacks run from 1 to 5 and wear from 0 to the full durability, both ends included.
            // The values in braces are evaluated from left to right, so the stack is always drawn
            // before the wear and a seed gives the same cells with every compiler.
            out.push_back({i, id, std::uint32_t(random.Range(1, 6)), most > 0 ? random.Range(0, most + 1) : 0});
        }
        return out;
    }
};

// Each round sends one chest and one station through the same path: fill, save, read into a second
// object of the same name, compare, save again. The round number in the names keeps the saved
// texts of the rounds apart.
TEST_F(StoragePropertyTest, ChestsAndStationsReadBackWhatTheySaved) {
    platform::RandomSource random(2027);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const std::string name = "Chest " + std::to_string(round);
        const std::size_t size = std::size_t(random.Range(1, 30));
        auto& chest = Chest(name, size, RandomCells(random, size));
        StorageOf(chest).FindSaverLoader();
        StorageOf(chest).Save();
        const std::string text = PrefsStore::GetString("Container_Chest_" + std::to_string(round));
        // The second chest starts with a single cell, so the size compared below has to come from
        // the saved text.
        auto& again = Chest(name, 1);
        StorageOf(again).BindBox(name);
        // The loop below indexes both chests up to `size`, so a difference has to end the test
        // here.
        ASSERT_EQ(again.Items().size(), chest.Items().size());
        for (std::size_t i = 0; i < size; ++i) {
            const game::InventoryItemBase* a = chest.Items()[i].Get();
            const game::InventoryItemBase* b = again.Items()[i].Get();
            // Once both cells are known to be empty or both filled, checking `a` alone is enough
            // before using `b`.
            ASSERT_EQ(a == nullptr, b == nullptr) << i;
            if (!a) continue;
            EXPECT_EQ(a->ID(), b->ID());
            EXPECT_EQ(a->CurrentStackSize(), b->CurrentStackSize());
            EXPECT_EQ(a->CurrentDurability, b->CurrentDurability);
        }
        StorageOf(again).Save();
        // Comparing the texts also catches a saved value that the cell checks above do not look
        // at.
        EXPECT_EQ(PrefsStore::GetString("Container_Chest_" + std::to_string(round)), text);

        const std::string station = "Oven " + std::to_string(round);
        // The collection's name starts with the station's name, and its spaces become "_" in the
        // key: round 3 is saved under "Oven_3_ItemsCollection".
        auto items = MakeCollection(9, station + ContainerStorage::kItems);
        for (const Cell& cell : RandomCells(random, 9)) Put(*items, cell.index, cell.id, cell.stack, cell.wear);
        auto& storage = platform::GameObject::Create(station).AddComponent<ContainerStorage>();
        storage.Bind(station, {{ContainerStorage::kItems, items.get()}});
        storage.Save();
        const std::string stationText = PrefsStore::GetString("Oven_" + std::to_string(round) + "_ItemsCollection");
        auto back = MakeCollection(9, station + ContainerStorage::kItems);
        auto& reader = platform::GameObject::Create(station).AddComponent<ContainerStorage>();
        // Binding is the only step between the empty collection and the comparison, so it is what
        // has to read the saved text.
        reader.Bind(station, {{ContainerStorage::kItems, back.get()}});
        for (std::uint32_t slot = 0; slot < 9; ++slot) {
            const game::InventoryItemBase* a = items->Item(slot).item();
            const game::InventoryItemBase* b = back->Item(slot).item();
            ASSERT_EQ(a == nullptr, b == nullptr) << slot;
            if (a) {
                EXPECT_EQ(std::pair(a->ID(), a->CurrentStackSize()), std::pair(b->ID(), b->CurrentStackSize()));
            }
        }
        reader.Save();
        EXPECT_EQ(PrefsStore::GetString("Oven_" + std::to_string(round) + "_ItemsCollection"), stationText);
        // The storages were given plain pointers to `items` and `back`, which are freed at the end
        // of the round, so the storages go first.
        platform::DestroyImmediate(storage.GetGameObject());
        platform::DestroyImmediate(reader.GetGameObject());
    }
}

// `held` is a simple model of what the boxes contain. Each step changes the storage and the model
// alike, then counts the boxes afresh, so an error shows at the step that made it.
TEST_F(StoragePropertyTest, TakesAndRemovesOverTwentyHomeBoxesKeepEveryTotal) {
    // An empty builder is enough, since the test makes the boxes itself once the scene is loaded.
    platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("HomeLocation");
    Step(3);
    platform::RandomSource random(77);
    std::map<std::uint32_t, std::uint64_t> held;
    for (int i = 0; i < 20; ++i) {
        const auto cells = RandomCells(random, 8);
        for (const Cell& cell : cells) held[cell.id] += cell.stack;
        Chest("Home Box " + std::to_string(i), 8, cells).GetGameObject().AddComponent<game::HomeStorageBox>();
    }
    auto& storage = *game::inventory::HomeStorageInventory::Instance();
    ASSERT_EQ(storage.BoxCount(), 20u);
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const std::uint32_t id = kIds[std::size_t(random.Range(0, int(kIds.size())))];
        // Amounts run from 0 to 8, so asking for nothing and asking for more than is left both
        // occur.
        const std::uint32_t amount = std::uint32_t(random.Range(0, 9));
        if (random.Range(0, 2) == 0) {
            // A null result stands for nothing taken and counts as 0 in the check.
            game::InventoryItemBase* taken = storage.TakeFromStorage(id, amount);
            const std::uint32_t got = taken ? taken->CurrentStackSize() : 0;
            // All it asks for, up to a stack and what the boxes hold.
            EXPECT_EQ(got, std::min<std::uint64_t>({amount, held[id], storage.GetMaxStackSize(id)}));
            held[id] -= got;
            // The taken item has left the boxes, so the test has to release it.
            if (taken) world.Destroy(taken);
        } else {
            const std::uint32_t removed = storage.RemoveFromStorage(id, amount);
            // Unlike a take, a removal is not limited to one stack: asking for 8 with 5 held
            // removes 5, and with 30 held removes 8, however small a stack is.
            EXPECT_EQ(removed, std::min<std::uint64_t>(amount, held[id]));
            held[id] -= removed;
        }
        // Every id is checked, not just the one asked for, so a step that touched the wrong item
        // shows too. The cells are counted directly beside the storage's own count, because either
        // could be wrong alone.
        for (const std::uint32_t each : kIds) {
            std::uint64_t inBoxes = 0;
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
                for (const auto& cell : box->Items())
                    if (cell && cell->ID() == each) inBoxes += cell->CurrentStackSize();
            EXPECT_EQ(inBoxes, held[each]) << each;
            EXPECT_EQ(storage.GetStorageCount(each), held[each]) << each;
        }
    }
}

} // namespace
} // namespace loottest
