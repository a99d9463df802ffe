// What the rest of the game may ask of a storage, as one table over the three
// ways one is used: unbound, keeping a chest, keeping a station. A storage
// asked for what it does not keep answers with nothing and writes nothing;
// the collection and box keys replace the name's spaces by "_", the production
// time keeps the station's name as it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/game/loot/storage/StorageWorld.h"

namespace loottest {
namespace {

using game::ContainerStorage;
using game::PrefsStore;

class StorageCallsTest : public StorageWorld {};

enum class Use { unbound, chest, station };

const char* Name(Use use) {
    switch (use) {
    case Use::unbound: return "unbound";
    case Use::chest: return "chest";
    case Use::station: return "station";
    }
    return "";
}

TEST_F(StorageCallsTest, EachCallAnswersForWhatTheStorageKeeps) {
    // The stored keys each use may write.
    const std::vector<std::string> keys = {"Container_Old_Chest", "Old_Bench_ItemsCollection",
                                           "Old_Bench_RewardItemsCollection", "Old Bench_Dat"};
    struct Case {
        Use use;
        std::string boxName, stationName, saveName;
        bool bound;
        std::int32_t timeAfterSet;
        std::vector<std::string> written;  // by Save and SetSavedTime
    };
    const Case cases[] = {
        {Use::unbound, "", "", "", false, 0, {}},
        {Use::chest, "Old Chest", "", "Container_Old_Chest", false, 0, {"Container_Old_Chest"}},
        {Use::station, "", "Old Bench", "", true, 75,
         {"Old_Bench_ItemsCollection", "Old_Bench_RewardItemsCollection", "Old Bench_Dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.use));
        PrefsStore::Clear();
        std::unique_ptr<game::ItemCollectionBase> items, reward;
        ContainerStorage* storage = nullptr;
        switch (c.use) {
        case Use::unbound:
            storage = &platform::GameObject::Create("Plain").AddComponent<ContainerStorage>();
            break;
        case Use::chest: {
            game::BoxTrigger& chest = Chest("Old Chest", 4, {{1, itemstest::kShippedWood, 3}});
            storage = &StorageOf(chest);
            storage->BindBox("Old Chest");
            break;
        }
        case Use::station:
            storage = &platform::GameObject::Create("Bench").AddComponent<ContainerStorage>();
            items = MakeCollection(9, "Old Bench ItemsCollection");
            reward = MakeCollection(3, "Old Bench RewardItemsCollection");
            storage->Bind("Old Bench",
                          {{ContainerStorage::kItems, items.get()}, {ContainerStorage::kRewardItems, reward.get()}});
            break;
        }
        EXPECT_EQ(storage->GetName(true), c.boxName);
        EXPECT_EQ(storage->GetName(false), c.stationName);
        EXPECT_EQ(storage->saveName(), c.saveName);
        EXPECT_EQ(storage->IsBound(), c.bound);
        storage->Save();
        storage->SetSavedTime(75);
        EXPECT_EQ(storage->GetSavedTime(), c.timeAfterSet);
        for (const std::string& key : keys) {
            const bool expected = std::find(c.written.begin(), c.written.end(), key) != c.written.end();
            EXPECT_EQ(PrefsStore::HasKey(key), expected) << key;
        }
        platform::DestroyImmediate(storage->GetGameObject());
    }
}

}  // namespace
}  // namespace loottest
