// The saved "Inventory" loads into ten slots and those of the bag worn, however
// many records its text holds.

#include <gtest/gtest.h>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/collections/ICollectionItem.h"
#include "platform/engine/GameObject.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace loottest {
namespace {

// Binds an undersized "Inventory" collection to a saved text and checks the slot count that the
// load settles on. The bag is put on first, because its six slots are part of that count.
class InventoryBagStorageTest : public playertest::PlayerItemsFixture {};

TEST_F(InventoryBagStorageTest, TheInventoryTakesTenSlotsAndTheBagsSix) {
    ASSERT_EQ(Equippable(playertest::kBag6, 0).Use(), 1);
    // One text is shorter and one longer than the 16 slots (10 + 6), so the size cannot come from
    // the record count.
    for (const std::size_t records : {3u, 30u}) {
        SCOPED_TRACE(records);
        std::string text = "ID=21&index=0&amount=5&durability=0&repair=0";
        for (std::size_t i = 1; i < records; ++i) text += ";ID=-1&index=0&amount=0&durability=0&repair=0";
        game::PrefsStore::SetString("Collection_Inventory", text);
        auto saved = MakeCollection(2, "Inventory");
        platform::GameObject::Create("Player").AddComponent<game::ContainerStorage>().BindCollection(*saved);
        EXPECT_EQ(saved->CollectionSize(), 16u);
        ASSERT_NE(saved->Item(0u).item(), nullptr);
        EXPECT_EQ(saved->Item(0u).item()->CurrentStackSize(), 5u);
    }
}

} // namespace
} // namespace loottest
