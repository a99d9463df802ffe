#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/events/SaveEvents.h"
#include "game/items/CollectionSerialization.h"
#include "game/items/PrefsCollectionSaver.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(HF_TEST_DATA_DIR) + "/items/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CollectionSaverTest : public ItemsFixture {
protected:
    std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& c) {
        std::vector<std::uint32_t> stacks;
        for (const auto& slot : c.Items()) stacks.push_back(slot->item() ? slot->item()->CurrentStackSize() : 0);
        return stacks;
    }

    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
};

TEST_F(CollectionSaverTest, SavedTextsMatchTheGoldenFilesByteForByte) {
    auto bag = MakeCollection(3, "Bag");
    bag->ReplaceCurrencies(game::CurrencyDecoratorCollection());
    Put(*bag, 1, kWood, 5);
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*bag)), Golden("ThreeSlotCollection.json"));

    auto inventory = MakeCollection(2, "Inventory");
    game::InventoryItemBase& knife = Put(*inventory, 0, kKnife, 1);
    knife.CurrentDurability = 7;
    ASSERT_TRUE(inventory->AddCurrency(1, 12.5f));
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*inventory)), Golden("InventoryWithStatsAndGold.json"));
}

// Currency amounts are written with the float's own shortest digits, like every
// other stored float, and read back as the same float.
TEST_F(CollectionSaverTest, CurrencyAmountsAreWrittenAsTheShortestFloatText) {
    for (const auto& [amount, text] : std::vector<std::pair<float, std::string>>{
             {0.1f, "0.1"}, {12.5f, "12.5"}, {1234.567f, "1234.567"}, {3.0f, "3.0"}, {1e-7f, "1e-07"}}) {
        game::ItemCollectionSerializationModel saved;
        saved.currencies.push_back({1, amount});
        const std::string json = game::ToJson(saved);
        EXPECT_NE(json.find("\"amount\":" + text + "}"), std::string::npos) << json;
        auto back = game::ParseCollectionModel(json);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->currencies.at(0).amount, amount) << json;
    }
}

TEST_F(CollectionSaverTest, KeysAreLowerCaseWithBlanksAsUnderscores) {
    EXPECT_EQ(game::CollectionSaveKey("My Big Bag"), "Stashwright_Collection_my_big_bag");
    EXPECT_EQ(game::CollectionSaveKey("Inventory"), "Stashwright_Collection_inventory");
}

TEST_F(CollectionSaverTest, ARestoreKeepsSlotPositionsStacksWearAndCurrencies) {
    auto original = MakeCollection(4, "Inventory");
    Put(*original, 1, kWood, 5);
    Put(*original, 3, kKnife, 1).CurrentDurability = 9;
    ASSERT_TRUE(original->AddCurrency(1, 12.5f));
    const std::string text = game::ToJson(game::SerializeCollectionModel(*original));
    original.reset();

    auto restored = MakeCollection(6, "Inventory");
    Put(*restored, 0, kApple, 2);  // what the restore replaces
    auto saved = game::ParseCollectionModel(text);
    ASSERT_TRUE(saved);
    game::RestoreInto(*saved, *restored);
    EXPECT_EQ(Stacks(*restored), (std::vector<std::uint32_t>{0, 5, 0, 1}));
    EXPECT_EQ(restored->Item(3u).item()->CurrentDurability, 9);
    EXPECT_EQ(restored->Item(1u).item()->ItemIndex, 1u);
    EXPECT_FLOAT_EQ(restored->GetCurrencyCount(1), 12.5f);
    EXPECT_EQ(restored->GetItemCount(kApple), 0u);
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*restored)), text) << "a round trip changes nothing";
}

TEST_F(CollectionSaverTest, AReferenceCollectionFindsItsItemsInTheNamedCollections) {
    auto inventory = MakeCollection(2, "Inventory");
    game::InventoryItemBase& wood = Put(*inventory, 1, kWood, 3);
    auto bar = MakeCollection(3, "Skillbar");
    bar->useReferences = true;
    game::ItemCollectionSerializationModel saved;
    saved.items.resize(3);
    saved.items[2].itemID = kWood;
    saved.items[2].amount = 3;
    saved.items[2].collectionName = "Inventory";
    game::RestoreInto(saved, *bar);
    EXPECT_EQ(bar->Item(2u).item(), &wood);
    EXPECT_EQ(inventory->Item(1u).item(), &wood) << "the item stays where it lives";
}

TEST_F(CollectionSaverTest, TheSaverWritesAtSavePointsOnlyAfterItsFirstLoad) {
    auto bag = MakeCollection(2, "Bag");
    game::PrefsCollectionSaver saver(*bag, &bus);
    const std::string key = saver.saveName();
    game::PrefsStore::SetString(key, Golden("ThreeSlotCollection.json").replace(0, 0, ""));
    Put(*bag, 0, kApple, 1);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_EQ(game::PrefsStore::GetString(key), Golden("ThreeSlotCollection.json")) << "not loaded yet: nothing written";

    ASSERT_TRUE(saver.Load());
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{0, 5, 0}));
    bag->AddItem(&Make(kApple, 2));
    bus.Publish<game::BeforeSaveEvent>();
    auto saved = game::ParseCollectionModel(game::PrefsStore::GetString(key));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items[0].itemID, static_cast<std::int32_t>(kApple));
    EXPECT_EQ(saved->items[1].amount, 5u);
}

TEST_F(CollectionSaverTest, NoSavedTextIsAFirstStart) {
    auto bag = MakeCollection(2, "Fresh");
    game::PrefsCollectionSaver saver(*bag, nullptr);
    EXPECT_TRUE(saver.Load());
    bool warned = false;
    for (const auto& entry : log.Entries())
        warned = warned || entry.message == "No serialized data found with key Stashwright_Collection_fresh";
    EXPECT_TRUE(warned);
    EXPECT_TRUE(saver.Save());
    EXPECT_TRUE(game::PrefsStore::HasKey("Stashwright_Collection_fresh"));
}

TEST_F(CollectionSaverTest, AnUnreadableTextIsLoggedKeptAsideAndNotOverwrittenByAnEmptyCollection) {
    ExpectError("Couldn't deserialize type ItemCollectionSerializationModel - ");
    ExpectError("Stashwright_Collection_bag");
    auto bag = MakeCollection(2, "Bag");
    game::PrefsCollectionSaver saver(*bag, &bus);
    const std::string broken = "{\"items\":[{\"itemID\":2,\"amount\":5";
    game::PrefsStore::SetString(saver.saveName(), broken);
    EXPECT_FALSE(saver.Load());
    EXPECT_TRUE(saver.LoadFailed());
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Collection_bag_Unreadable"), broken);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_EQ(game::PrefsStore::GetString(saver.saveName()), broken);
    // Once the player holds something again it is saved; the old text stays aside.
    Put(*bag, 0, kWood, 1);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_NE(game::PrefsStore::GetString(saver.saveName()), broken);
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Collection_bag_Unreadable"), broken);
}

}  // namespace
}  // namespace itemstest
