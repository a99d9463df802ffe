/*
 * Checks how the item balance tables are loaded from JSON, how faults in them are reported, and
 * whether the shipped tables produce usable item definitions. Load turns a folder into rows plus a
 * list of problems, and the problems also reach the log, so the tests install a memory sink before
 * loading when they want to read them. The rows are then injected into a model, and a controller
 * built on it hands out the finished item configs. Faulty input is written to a temporary folder
 * that belongs to the running test.
 */
#include "game/items/catalogue/ItemTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/SourcePaths.h"

namespace itemstest {
namespace {

// Owns a folder that exists from construction to destruction. It has to be created inside a
// running test, because the path includes the current test's name and there is no current test
// elsewhere.
class TempFolder {
public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("hf-item-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test name give the same path again, so files left by an interrupted
        // run are cleared before the folder is created.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(ItemTablesTest, TheShippedTablesLoadCleanlyAndCoverEveryKind) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    const game::ItemTables tables = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    // Adds one failure per problem and carries on, so a single run lists every fault in the
    // shipped tables.
    for (const auto& problem : tables.problems) ADD_FAILURE() << problem.table << ": " << problem.message;
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_GE(tables.items.size(), 40u);

    std::set<game::ItemTypeLogic> logics;
    std::set<game::ItemNameCategory> categories;
    std::set<std::string> equipment;
    for (const auto& row : tables.items) {
        logics.insert(row.TypeLogic);
        categories.insert(row.ItemNameCategory);
        equipment.insert(row.EquipmentType);
    }
    // An exact count, so a new kind of item logic or the loss of the last item of a kind fails
    // here. The name categories below have just a lower bound and may grow.
    EXPECT_EQ(logics.size(), 5u);
    EXPECT_GE(categories.size(), 12u);
    for (const char* slot : {"Head", "Body", "Legs", "Boots", "Weapon", "Bag"}) EXPECT_TRUE(equipment.count(slot)) << slot;

    // Every item has its name and description in the English table.
    auto table = platform::LocalizationDatabase::LoadFile(std::filesystem::path(HF_CONTENT_DIR) / "localization/table.json");
    // The lookups below are static calls that take no table, so the loaded one has to be bound
    // first and stay alive until they are done. For ItemId 7 the keys are Items_Name/Item_7 and
    // Items_Desc/Item_7.
    table.Bind();
    for (const auto& row : tables.items) {
        std::string text;
        EXPECT_TRUE(platform::LocalizationManager::TryGetTranslation("Items_Name/Item_" + std::to_string(row.ItemId), text))
            << row.ToString();
        EXPECT_TRUE(platform::LocalizationManager::TryGetTranslation("Items_Desc/Item_" + std::to_string(row.ItemId), text))
            << row.ToString();
    }
    for (const auto& stat : tables.database.statDefinitions)
        EXPECT_FALSE(stat.StatNameLocalize().empty()) << stat.StatName;
}

TEST(ItemTablesTest, TheShippedTablesBuildEveryDefinition) {
    const game::ItemTables tables = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    game::ItemAssets assets(tables.database);
    assets.equipmentTypes = tables.database.equipmentTypes;
    game::ItemModel model(assets);
    model.InjectBalance(tables.items);
    model.InjectBalance(tables.stats);
    model.InjectBalance(tables.pouches);
    model.InjectBalance(tables.rarities);
    game::ItemController controller(model);
    // Installed after loading and injecting, so the final check covers the errors logged while the
    // controller hands out the definitions.
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    for (const auto& row : tables.items) {
        const game::IItemBase& item = controller.GetItemConfig(row.ItemId);
        for (const auto& stat : item.ItemStats()) EXPECT_NE(stat.StatDefinition, nullptr) << row.ToString();
        // Compares presence in both directions: a name in the row must resolve to an object, and
        // an empty one must give null. The currency and pouch checks below work the same way.
        EXPECT_EQ(item.EquipmentType() != nullptr, !row.EquipmentType.empty()) << row.ToString();
        EXPECT_EQ(item.Currency() != nullptr, !row.ItemCurrency.empty()) << row.ToString();
        EXPECT_EQ(item.ItemsForGenerate().empty(), row.TypeLogic != game::ItemTypeLogic::Pouch) << row.ToString();
        // Stops the test when the rarity is null, since the next line dereferences it.
        ASSERT_NE(item.RarityConfig(), nullptr) << row.ToString();
        EXPECT_EQ(item.RarityConfig()->RarityId, row.RarityId);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ItemTablesTest, BadRowsAreReportedWithTableRowAndField) {
    TempFolder folder;
    folder.Write("game.StatDefinition.json", R"([{"ID":1,"StatName":"HP"},{"ID":1,"StatName":"Again"}])");
    folder.Write("game.CurrencyDefinition.json", R"([{"ID":1,"Name":"Gold"}])");
    // Rows are counted from 0 in the messages, so the second entry with ItemId 1 is row 1. Several
    // rows carry more than one fault, which shows that checking a row goes on after its first
    // problem.
    folder.Write("game.ItemConfig.json", R"([
      {"ItemId":1,"ItemName":"a","MaxStackSize":5},
      {"ItemId":1,"ItemName":"b","MaxStackSize":5},
      {"ItemId":2,"ItemName":"a","TypeLogic":7,"MaxStackSize":0,"EquipmentType":"Tail","ItemCurrency":"Diamonds"},
      {"ItemId":3,"ItemName":"c","MaxStackSize":"lots","Colour":"red"},
      {"ItemId":4,"ItemName":"coin","TypeLogic":2,"MaxStackSize":10,"RarityId":"mythic"}
    ])");
    folder.Write("game.ItemRarityConfig.json", R"([{"RarityId":"common"},{"RarityId":"common"}])");
    folder.Write("game.StatConfig.json", R"([{"ItemId":9,"StatId":1,"Value":"1"},{"ItemId":1,"StatId":5,"Value":"x"}])");
    // One row with three faults: item 1 exists but is not a pouch, item 8 does not exist, and the
    // minimum of 4 lies above the maximum of 2.
    folder.Write("game.PouchItemConfigs.json", R"([{"ItemId":1,"GenerateItemId":8,"MinStackSize":4,"MaxStackSize":2}])");

    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    const game::ItemTables tables = game::ItemTables::Load(folder.Path());
    // The entry for [3].MaxStackSize stops after the colon, leaving the JSON reader's own wording
    // out of the comparison.
    const char* expected[] = {
        "game.StatDefinition.json: row 1, field ID: duplicate id 1",
        "game.ItemConfig.json: [3].MaxStackSize: ",
        "game.ItemConfig.json: unknown member [3].Colour",
        "game.ItemConfig.json: row 1, field ItemId: duplicate id 1; the catalogue refuses this id",
        "game.ItemConfig.json: row 2, field ItemName (ItemId 2): duplicate name a",
        "game.ItemConfig.json: row 2, field TypeLogic (ItemId 2): unknown value 7, the item uses the Base template",
        "game.ItemConfig.json: row 2, field MaxStackSize (ItemId 2): 0, no slot could hold the item",
        "game.ItemConfig.json: row 2, field EquipmentType (ItemId 2): unknown equipment type Tail",
        "game.ItemConfig.json: row 2, field ItemCurrency (ItemId 2): unknown currency Diamonds",
        "game.ItemRarityConfig.json: row 1, field RarityId: duplicate id common; the first row is used",
        "game.ItemConfig.json: row 4, field ItemCurrency (ItemId 4): a currency item names no currency",
        "game.ItemConfig.json: row 4, field RarityId (ItemId 4): no rarity row 'mythic', the item has no rarity",
        "game.StatConfig.json: row 0, field ItemId: unknown item 9",
        "game.StatConfig.json: row 1, field StatId: unknown stat 5",
        "game.StatConfig.json: row 1, field Value: 'x' is not a number and reads as 0",
        "game.PouchItemConfigs.json: row 0, field ItemId: item 1 is not a pouch and never opens",
        "game.PouchItemConfigs.json: row 0, field GenerateItemId: unknown item 8",
        "game.PouchItemConfigs.json: row 0, field MinStackSize: above MaxStackSize",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(std::string("[ItemTables] ") + line)) << line;
    // With each expected line found above, an equal count means that nothing beyond these 18
    // problems was reported.
    EXPECT_EQ(tables.problems.size(), std::size(expected));
    EXPECT_EQ(tables.items.size(), 5u) << "rows stay; the catalogue decides what they give";
    // Index 3 is the row with ItemId 3, whose MaxStackSize was the text "lots".
    EXPECT_EQ(tables.items[3].MaxStackSize, 1u) << "a field that does not read keeps its default";
}

TEST(ItemTablesTest, AMissingOrBrokenTableIsAnError) {
    TempFolder folder;
    folder.Write("game.ItemConfig.json", "{ not json");
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    const game::ItemTables tables = game::ItemTables::Load(folder.Path());
    // Six tables are expected: five files are absent and the sixth is not valid JSON, and each
    // counts as one error.
    EXPECT_EQ(tables.ErrorCount(), 6u);
    EXPECT_TRUE(tables.items.empty());
    // The text ends before the path, which changes with the temporary folder.
    EXPECT_TRUE(log.Contains("[ItemTables] game.StatConfig.json: cannot be read from", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[ItemTables] game.ItemConfig.json: ", platform::LogLevel::Error));
}

}  // namespace
}  // namespace itemstest
