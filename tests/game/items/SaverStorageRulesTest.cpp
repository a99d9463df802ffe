// The item savers defer to a crafting station's ContainerStorage: with one on
// the saver's object or under it they never write, and they skip their load
// only while the storage's own key is stored.

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {
namespace {

// Where Holder puts the ContainerStorage relative to the saver's object: nowhere, on the object
// itself, or on a child made for it.
enum class StoragePlace { None, OnObject, OnChild };

// One storage set-up with the outcome both savers must show. writes is the expected return of
// Save, while loads says whether an item must be there after loading, not what Load returns.
struct RuleCase {
    const char* name;
    StoragePlace storage;
    bool storageKeyStored;
    bool writes;
    bool loads;
};

// Any storage blocks writing, whether or not its key is stored. Loading is blocked only where a
// storage and its stored key come together, so the first row stores the key without a storage to
// show that the key alone stops nothing.
const std::vector<RuleCase> kCases = {
    {"no storage", StoragePlace::None, true, true, true},
    {"storage on the object, its key absent", StoragePlace::OnObject, false, false, true},
    {"storage on the object, its key stored", StoragePlace::OnObject, true, false, false},
    {"storage on a child, its key stored", StoragePlace::OnChild, true, false, false},
    {"storage on a child, its key absent", StoragePlace::OnChild, false, false, true},
};

class SaverStorageRulesTest : public ShippedItemsFixture {
protected:
    // Builds the object a saver sits on. For OnChild the storage goes on a separate object
    // parented under the holder, so a saver has to search downwards to find it.
    platform::GameObject& Holder(const char* name, StoragePlace storage) {
        auto& go = platform::GameObject::Create(name);
        if (storage == StoragePlace::OnObject) go.AddComponent<game::ContainerStorage>();
        if (storage == StoragePlace::OnChild) {
            auto& child = platform::GameObject::Create("Storage");
            child.GetTransform().SetParent(&go.GetTransform());
            child.AddComponent<game::ContainerStorage>();
        }
        return go;
    }
};

TEST_F(SaverStorageRulesTest, TheCollectionSaverDefersToTheStorage) {
    EXPECT_EQ(game::ContainerStorageGuard::CollectionKey("Home Shelf"), "Collection_Home_Shelf");
    EXPECT_EQ(game::ContainerStorageGuard::ContainerKey("Box 2"), "Container_Box_2");
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::Clear();
        auto shelf = MakeCollection(2, "Shelf");
        game::PrefsCollectionSaver saver(*shelf, nullptr);
        // The owner is the object whose storage decides the outcome. The second saver below gets
        // no owner, so it can write its text in every case.
        saver.owner = &Holder("ShelfObject", c.storage);
        // A saved text with 4 beans in slot 0, and the storage's own key when asked.
        {
            // This collection bears the same name as the shelf, which is what lets the first saver
            // find the text written here. The scope ends before the load, so the item must come
            // from the stored text.
            auto other = MakeCollection(2, "Shelf");
            Put(*other, 0, kShippedBeans, 4);
            game::PrefsCollectionSaver writer(*other, nullptr);
            writer.Start(nullptr);
            ASSERT_TRUE(writer.Save());
        }
        // The same form CollectionKey gives: the name Shelf becomes Collection_Shelf.
        if (c.storageKeyStored) game::PrefsStore::SetString("Collection_Shelf", "ID=5&index=0&amount=4");
        // Load answers true even when it leaves everything to the storage, so the return value
        // cannot tell the cases apart and slot 0 is looked at instead.
        EXPECT_TRUE(saver.Load());
        EXPECT_EQ(shelf->Item(0u).item() != nullptr, c.loads);
        // Slot 1 is free whether or not slot 0 was loaded, so this step works the same in every
        // case.
        Put(*shelf, 1, kShippedWood, 3);
        EXPECT_EQ(saver.Save(), c.writes);
    }
}

TEST_F(SaverStorageRulesTest, TheContainerSaverDefersToTheStorage) {
    framework::EventManager bus;
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::Clear();
        // The saver's own text lies under a lower-case form of the name, crate_9, while the
        // storage's key set below keeps the capital in Crate_9. They are two separate entries, so
        // either can be present without the other.
        game::PrefsStore::SetString("Stashwright_Container_crate_9",
                                    R"({"items":[{"itemID":5,"amount":4,"durability":0,"stats":[],"collectionName":""}]})");
        if (c.storageKeyStored) game::PrefsStore::SetString("Container_Crate_9", "ID=5&index=0&amount=4");
        platform::GameObject& go = Holder("Crate", c.storage);
        // The object stays inactive until the box has its name and the saver its bus, so
        // activation finds both in place.
        go.SetActive(false);
        auto& box = go.AddComponent<game::BoxTrigger>();
        box.uniqueName = "Crate 9";
        auto& saver = go.AddComponent<game::PrefsContainerSaver>();
        saver.Attach(&bus);
        go.SetActive(true);
        Step();
        // An empty list and an empty first entry both count as not loaded; checking the size first
        // keeps the index valid.
        EXPECT_EQ(!box.Items().empty() && box.Items()[0], c.loads);
        box.Add(Make(kShippedWood, 2));
        EXPECT_EQ(saver.Save(), c.writes);
    }
}

}  // namespace
}  // namespace itemstest
