// The player's own collections under the storage: every slot saved, read back
// into the first free slots, and nothing of "Inventory", "Character" or
// "Skillbar" written while the player is dead.

#include <gtest/gtest.h>

#include "game/player/death/PlayerDeathController.h"
#include "game/player/death/PlayerDeathModel.h"
#include "tests/game/loot/storage/StorageWorld.h"

namespace loottest {
namespace {

using game::ContainerStorage;
using game::PrefsStore;

// Binds collections by name to a ContainerStorage, saves them and compares the text in PrefsStore.
// Binding loads a text that exists, while a collection with none keeps its items. The death test
// shares one PlayerDeathModel with the controller and flips its flag between two saves to see
// which names still write.
class OwnCollectionStorageTest : public StorageWorld {
protected:
    // Each call makes a new object and storage, so a bind does not meet what an earlier storage
    // has bound.
    ContainerStorage& Storage() { return platform::GameObject::Create("Player").AddComponent<ContainerStorage>(); }
};

TEST_F(OwnCollectionStorageTest, AllSlotsAreSavedAndReadBack) {
    auto bag = MakeCollection(3, "Pouch Bag");
    Put(*bag, 1, itemstest::kShippedWood, 6);
    Storage().BindCollection(*bag);
    Storage().BindCollection(*bag);  // nothing saved yet: nothing changes
    ContainerStorage& storage = Storage();
    storage.BindCollection(*bag);
    storage.Save();
    EXPECT_EQ(PrefsStore::GetString("Collection_Pouch_Bag"),
              "ID=-1&index=0&amount=0&durability=0&repair=0;ID=21&index=1&amount=6&durability=0&repair=0;"
              "ID=-1&index=0&amount=0&durability=0&repair=0");

    auto again = MakeCollection(1, "Pouch Bag");
    Storage().BindCollection(*again);
    // One slot grows to 3, the number of saved records, empty ones included.
    ASSERT_EQ(again->CollectionSize(), 3u);
    // The saved index is not a slot: the item takes the first free one.
    ASSERT_NE(again->Item(0u).item(), nullptr);
    EXPECT_EQ(again->Item(0u).item()->CurrentStackSize(), 6u);

    auto inventory = MakeCollection(4, "Inventory");
    PrefsStore::SetString("Collection_Inventory", "ID=21&index=0&amount=6&durability=0&repair=0");
    Storage().BindCollection(*inventory);
    // "Inventory" goes by its own size: 10 slots, from 4 made and 1 record saved.
    EXPECT_EQ(inventory->CollectionSize(), 10u);
}

TEST_F(OwnCollectionStorageTest, TheDeadPlayersCollectionsKeepTheirSavedText) {
    auto& death = platform::GameObject::Create("Death").AddComponent<game::PlayerDeathController>();
    game::PlayerDeathModel deathModel;
    death.SetModel(&deathModel);
    ASSERT_EQ(game::PlayerDeathController::Instance(), &death);
    for (const char* name : {"Inventory", "Character", "Skillbar", "Stash"}) {
        SCOPED_TRACE(name);
        // The round before left the player dead; without this reset the first save would be held
        // back for the guarded names.
        deathModel.Data().IsStartDie = false;
        auto collection = MakeCollection(10, name);
        Put(*collection, 0, itemstest::kShippedWood, 6);
        ContainerStorage& storage = Storage();
        storage.BindCollection(*collection);
        storage.Save();
        const std::string key = game::ContainerStorageGuard::CollectionKey(name);
        const std::string before = PrefsStore::GetString(key);
        deathModel.Data().IsStartDie = true;
        ASSERT_TRUE(death.IsDead());
        // The second item makes the text due to change, so an equal text proves the save was held
        // back; "Stash" shows that another name still writes.
        Put(*collection, 1, itemstest::kShippedBeans, 2);
        storage.Save();
        const bool kept = std::string(name) != "Stash";
        EXPECT_EQ(PrefsStore::GetString(key) == before, kept);
    }
}

} // namespace
} // namespace loottest
