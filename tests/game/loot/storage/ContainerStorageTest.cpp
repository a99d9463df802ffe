// A home chest and a station keep their items as record texts: the text a
// save writes, how it reads back, and the takes out of a saved text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/loot/ContainerRecordText.h"
#include "game/loot/ContainerSaveSerializer.h"
#include "game/loot/ContainerSerialization.h"
#include "tests/game/loot/storage/StorageWorld.h"
#include "tests/SourcePaths.h"

namespace loottest {
namespace {

using game::ContainerSaveSerializer;
using game::ContainerStorage;
using game::PrefsStore;
// Checks saved container text from two sides: through a live ContainerStorage, which loads on bind
// and writes on Save, and through ContainerSaveSerializer, which reads and edits the text by
// container name alone. PrefsStore is the state they share, so the tests plant or inspect strings
// under the key a name leads to. A text must be set before the bind that is to load it. The last
// test works on a JSON model of a chest instead of record text.
constexpr const char* E = game::ContainerRecordText::kEmptyRecord;

// Trailing newlines are cut because the text a save writes has none, while a data file may end in
// one. A file that cannot be opened gives an empty string, not an error of its own.
std::string Golden(const char* name) {
    std::ifstream in(std::filesystem::path(HF_TEST_DATA_DIR) / "loot" / name);
    std::stringstream text;
    text << in.rdbuf();
    std::string out = text.str();
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

class ContainerStorageTest : public StorageWorld {};

TEST_F(ContainerStorageTest, AChestSavesEveryCellAndReadsBackTheSame) {
    auto& chest = Chest("Chest 1", 25, {{0, itemstest::kShippedBeans, 4}, {3, itemstest::kShippedWood, 30}});
    ContainerStorage& storage = StorageOf(chest);
    storage.BindBox("Chest 1");
    storage.Save();
    const std::string text = PrefsStore::GetString("Container_Chest_1");
    EXPECT_EQ(text, Golden("chest-25-cells.txt"));

    // Made with 4 cells and another name, but bound under the saved one: the 25 cells and their
    // items below can only come from the text, not from the chest itself.
    auto& again = Chest("Chest 1 copy", 4);
    StorageOf(again).BindBox("Chest 1");
    const auto cells = Cells(again);
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[0], (std::pair<std::int64_t, std::uint32_t>{itemstest::kShippedBeans, 4}));
    EXPECT_EQ(cells[3], (std::pair<std::int64_t, std::uint32_t>{itemstest::kShippedWood, 30}));
    EXPECT_EQ(cells[1].first, -1);
    // Saving the loaded chest must give the same text, so one load and save neither loses nor adds
    // anything.
    StorageOf(again).Save();
    EXPECT_EQ(PrefsStore::GetString("Container_Chest_1"), text);
}

TEST_F(ContainerStorageTest, LoadedValuesAreBroughtIntoRange) {
    const std::int32_t most = Make(itemstest::kShippedKnife, 1).MaxDurability();
    ASSERT_GT(most, 0);
    struct Case {
        const char* record;
        std::uint32_t stack;
        std::int32_t wear;
    };
    // An amount of 0 loads as 1, a durability above the knife's own maximum is cut to it, and a
    // negative one becomes 0. The second row is already in range and stays as written.
    const std::vector<Case> cases = {
        {"ID=1&index=0&amount=0&durability=1&repair=0", 1, 1},
        {"ID=1&index=0&amount=1&durability=1&repair=0", 1, 1},
        {"ID=1&index=0&amount=1&durability=999999&repair=0", 1, most},
        {"ID=1&index=0&amount=1&durability=-5&repair=0", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        PrefsStore::SetString("Container_Range", c.record);
        auto& chest = Chest("Range", 2);
        StorageOf(chest).BindBox("Range");
        ASSERT_EQ(chest.Items().size(), 1u);
        const game::InventoryItemBase* item = chest.Items()[0].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->CurrentStackSize(), c.stack);
        EXPECT_EQ(item->CurrentDurability, c.wear);
    }
}

TEST_F(ContainerStorageTest, ARecordThatDoesNotReadIsSkippedAndItsTextKeptAside) {
    const std::string text = std::string("ID=5&index=0&amount=4&durability=0&repair=0;") +
                             "ID=21&index=1&amount=x&durability=0&repair=0;" + "ID=1&index=2&amount=1&durability=0&repair=0";
    PrefsStore::SetString("Container_Damaged", text);
    ExpectError("Unreadable item record 'ID=21&index=1&amount=x&durability=0&repair=0' in Container_Damaged");
    auto& chest = Chest("Damaged", 3);
    StorageOf(chest).BindBox("Damaged");
    const auto cells = Cells(chest);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].first, itemstest::kShippedBeans);
    // The damaged record still takes up its cell, left empty, which keeps the knife in cell 2.
    EXPECT_EQ(cells[1].first, -1);
    EXPECT_EQ(cells[2].first, itemstest::kShippedKnife);
    // The whole text is kept under the second key, good records included, not just the damaged
    // one.
    EXPECT_EQ(PrefsStore::GetString("Container_Damaged_Unreadable"), text);

    // The reader of saved records goes past it the same way.
    const auto records = ContainerSaveSerializer::ReadRecords("Damaged", true);
    ASSERT_EQ(records.size(), 2u);
    // Here the damaged record leaves no gap: the knife is the second of 2 records, though its
    // saved index is 2.
    EXPECT_EQ(records[1].ID, static_cast<std::int32_t>(itemstest::kShippedKnife));
}

TEST_F(ContainerStorageTest, AStationTextReadsBackSlotForSlotPastItsNineSlots) {
    PrefsStore::SetString("Workbench_ItemsCollection", Golden("workbench-items.txt"));
    auto& go = platform::GameObject::Create("Workbench");
    auto& storage = go.AddComponent<ContainerStorage>();
    auto items = MakeCollection(9, "Workbench ItemsCollection");
    auto reward = MakeCollection(3, "Workbench RewardItemsCollection");
    // A station has one text per collection, keyed by station name and collection name, without
    // the Container_ prefix of a box.
    storage.Bind("Workbench", {{ContainerStorage::kItems, items.get()}, {ContainerStorage::kRewardItems, reward.get()}});
    // Nine slots grow to 12 because the text reaches slot 11; slot 1 stays empty between filled
    // ones.
    ASSERT_EQ(items->CollectionSize(), 12u);
    const auto at = [&](std::uint32_t slot) { return items->Item(slot).item(); };
    ASSERT_NE(at(0), nullptr);
    EXPECT_EQ(at(0)->ID(), itemstest::kShippedWood);
    EXPECT_EQ(at(0)->CurrentStackSize(), 12u);
    EXPECT_EQ(at(1), nullptr);
    ASSERT_NE(at(2), nullptr);
    EXPECT_EQ(at(2)->CurrentStackSize(), 3u);
    ASSERT_NE(at(11), nullptr);
    EXPECT_EQ(at(11)->CurrentDurability, 4);
    EXPECT_EQ(at(11)->CurrentRepair, 1);
    storage.Save();
    EXPECT_EQ(PrefsStore::GetString("Workbench_ItemsCollection"), Golden("workbench-items.txt"));
    EXPECT_EQ(PrefsStore::GetString("Workbench_RewardItemsCollection"), "");
    EXPECT_EQ(storage.GetName(false), "Workbench");
    storage.SetSavedTime(75);
    EXPECT_EQ(PrefsStore::GetInt("Workbench_Dat"), 75);
    EXPECT_EQ(storage.GetSavedTime(), 75);
}

TEST_F(ContainerStorageTest, TakesOutOfASavedText) {
    struct Case {
        const char* name;
        std::int32_t id;
        // The stack size the saved record must have exactly, not a minimum; take is how many leave
        // it, with 0 for all of it.
        std::uint32_t amount;
        std::uint32_t take;
        bool found;
        std::string after;
    };
    const std::string saved = std::string("ID=5&index=0&amount=10&durability=0&repair=0;") + E +
                              ";ID=21&index=2&amount=30&durability=0&repair=2";
    // A take rewrites the text: 10 - 3 leaves amount=7, a stack taken whole loses its record, and
    // the empty record in the middle is dropped while index=2 stays on the other stack. A take
    // that finds no match leaves the text as it was, empty record included.
    const std::vector<Case> cases = {
        {"part of a stack", 5, 10, 3, true, "ID=5&index=0&amount=7&durability=0&repair=0;ID=21&index=2&amount=30&durability=0&repair=2"},
        {"a whole stack", 5, 10, 10, true, "ID=21&index=2&amount=30&durability=0&repair=2"},
        {"nothing named: the whole stack", 21, 30, 0, true, "ID=5&index=0&amount=10&durability=0&repair=0"},
        {"a stack of another size", 5, 9, 3, false, saved},
        {"a missing id", 1, 1, 1, false, saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::SetString("Container_Shed", saved);
        // The last argument picks the key: true reads the box text under Container_, false the
        // station's pair of texts, as used below.
        EXPECT_EQ(ContainerSaveSerializer::TakeFromSaved("Shed", c.id, c.amount, c.take, true), c.found);
        EXPECT_EQ(PrefsStore::GetString("Container_Shed"), c.after);
    }
    // A station's two texts: the match may be in the second.
    PrefsStore::SetString("Oven_1_ItemsCollection", "ID=5&index=0&amount=2&durability=0&repair=0");
    PrefsStore::SetString("Oven_1_RewardItemsCollection", "ID=10&index=1&amount=4&durability=0&repair=0");
    EXPECT_TRUE(ContainerSaveSerializer::TakeFromSaved("Oven 1", 10, 4, 1, false));
    EXPECT_EQ(PrefsStore::GetString("Oven_1_RewardItemsCollection"), "ID=10&index=1&amount=3&durability=0&repair=0");
    EXPECT_EQ(ContainerSaveSerializer::ReadRecords("Oven 1", false).size(), 2u);
}

TEST_F(ContainerStorageTest, ANewChestIsNamedOnceAndNeverSharesAKey) {
    StartGameManager();
    auto& first = Chest("Chest", 4);
    StorageOf(first).FindSaverLoader();
    const std::string named = first.uniqueName;
    ASSERT_NE(named, "Chest");
    // A second call must keep the name, since the save key is built from it and a new name would
    // no longer lead to the saved text.
    StorageOf(first).FindSaverLoader();
    EXPECT_EQ(first.uniqueName, named);
    EXPECT_EQ(StorageOf(first).saveName(), "Container_" + game::ContainerRecordText::Blanked(named));

    // Every number of this second is taken by a saved box: the name is drawn again.
    const std::int32_t seconds = game::GameManagerTimeController::CurrentDateSeconds();
    std::set<std::string> taken;
    for (int n = 0; n < 1000; ++n) {
        taken.insert("Crate " + std::to_string(seconds) + std::to_string(n));
        PrefsStore::SetString("Container_Crate_" + std::to_string(seconds) + std::to_string(n), E);
    }
    // Both start from the same name, so each has to avoid the 1000 saved keys and the other's new
    // name as well.
    auto& a = Chest("Crate", 4);
    auto& b = Chest("Crate", 4);
    StorageOf(a).FindSaverLoader();
    StorageOf(b).FindSaverLoader();
    EXPECT_FALSE(taken.contains(a.uniqueName)) << a.uniqueName;
    EXPECT_FALSE(taken.contains(b.uniqueName)) << b.uniqueName;
    EXPECT_NE(a.uniqueName, b.uniqueName);
}

TEST_F(ContainerStorageTest, ClearingAPackageCellKeepsEveryOtherCell) {
    auto& chest = Chest("Old Chest", 3, {{0, itemstest::kShippedBeans, 2}, {1, itemstest::kShippedWood, 5},
                                         {2, itemstest::kShippedKnife, 1}});
    const std::string key = game::ContainerSaveKey("Old Chest");
    PrefsStore::SetString(key, game::ToJson(game::SerializeContainerModel(chest)));
    EXPECT_FALSE(ContainerSaveSerializer::ClearPackageContainerItem("Old Chest", 37));
    EXPECT_FALSE(ContainerSaveSerializer::ClearPackageContainerItem("No Chest", 5));
    ASSERT_TRUE(ContainerSaveSerializer::ClearPackageContainerItem("Old Chest", itemstest::kShippedWood));
    const auto saved = game::ParseContainerModel(PrefsStore::GetString(key));
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->items.size(), 3u);
    EXPECT_EQ(saved->items[0].itemID, static_cast<std::int32_t>(itemstest::kShippedBeans));
    // Clearing turns the cell into itemID -1 and keeps it in the list; removing it would shift the
    // knife to cell 1.
    EXPECT_EQ(saved->items[1].itemID, -1);
    // The cell after the cleared one is still there.
    EXPECT_EQ(saved->items[2].itemID, static_cast<std::int32_t>(itemstest::kShippedKnife));
}

} // namespace
} // namespace loottest
