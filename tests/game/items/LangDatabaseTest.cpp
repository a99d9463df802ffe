/*
 * Checks the inventory's texts at three levels: lookup in a tiny table, delivery of a notice to
 * the display, and coverage by the shipped content. The lookup tests bind a localization table
 * first and keep it alive while texts are read. The delivery test binds an ItemWorld instead and
 * catches what its showNotice callback receives.
 */
#include "game/items/catalogue/LangDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/items/catalogue/ItemTables.h"
#include "game/items/ItemTypes.h"
#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/SourcePaths.h"

namespace itemstest {
namespace {

// The table holds a single term, so the other keys read here have no translation and come back
// unchanged.
TEST(LangDatabaseTest, TextsAreTranslatedOrShowTheirKey) {
    auto table = platform::LocalizationDatabase::FromJson(
        R"({"languages":[{"name":"English","code":"en"}],"terms":{"Inventory_Popup/IsFull_Label":["{0} does not fit"]}})");
    table.Bind();
    game::LangDatabase texts;
    EXPECT_EQ(texts.collectionFull.message(), "{0} does not fit");
    EXPECT_EQ(texts.collectionFull.title(), "");
    EXPECT_EQ(texts.itemCannotBeSold.message(), "Inventory_Popup/ItemCannotBeSold_Label");
    EXPECT_EQ(texts.deleteConfirmation.title(), "DeleteItem_Popup/Confirmation_Label");
    EXPECT_EQ(texts.missingItemsToCraft.duration, game::NoticeDuration::Long);
    EXPECT_FLOAT_EQ(texts.pointsAlert.color.r, 0.98039216f);
    EXPECT_EQ(texts.itemCooldown.duration, game::NoticeDuration::Medium);
}

// An empty parameter list means repeat the last one: the second Show passes nothing, yet the
// display gets Pill, an empty text and Energy again. The empty middle entry has to stay, since
// parameters are matched by position.
TEST(LangDatabaseTest, ANoticeKeepsItsLastParametersAndReachesTheDisplay) {
    game::ItemWorld world;
    world.Bind();
    std::vector<game::InventoryNotice> shown;
    world.showNotice = [&](const game::InventoryNotice& notice) { shown.push_back(notice); };
    game::InventoryNoticeMessage& notice = world.langDatabase.itemStatTooLow;
    EXPECT_FALSE(notice.lastShowTime.has_value());
    notice.Show({"Pill", "", "Energy"});
    notice.Show({});
    // Stops the test on a wrong count, because the next lines index the second entry.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].messageKey, "Inventory_Popup/ItemCannotBeUsedLow_Label");
    EXPECT_EQ(shown[1].parameters, (std::vector<std::string>{"Pill", "", "Energy"}));
    EXPECT_TRUE(notice.lastShowTime.has_value());

    // A plain message also remembers its parameters, but the display count stays at 2.
    game::InventoryMessage question("DeleteItem_Popup/Confirmation_Label", "DeleteItem_Popup/Question_Label");
    question.Show({"Axe"});
    EXPECT_EQ(question.lastParameters(), (std::vector<std::string>{"Axe"}));
    EXPECT_EQ(shown.size(), 2u) << "a plain message is not a notice";
}

// Every key the inventory looks up has a text in the shipped table: the
// messages and notices, and the name, description and category of every
// shipped item and the name of every stat.
TEST(LangDatabaseTest, EveryKeyTheInventoryLooksUpHasAShippedText) {
    auto table = platform::LocalizationDatabase::LoadFile(std::filesystem::path(HF_CONTENT_DIR) / "localization/table.json");
    table.Bind();
    const game::ItemTables tables = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    // Without these two checks, tables that loaded empty would leave the loops below nothing to
    // look up.
    ASSERT_FALSE(tables.items.empty());
    ASSERT_FALSE(tables.database.statDefinitions.empty());

    std::vector<std::string> keys = game::LangDatabase{}.Keys();
    // A lower bound, so new messages can be added without touching the test.
    EXPECT_GE(keys.size(), 25u);
    keys.push_back("Inventory_Popup/IsFull_Inventories");
    for (const game::ItemConfig& row : tables.items) {
        // Keys are built from the id: item 5 needs Items_Name/Item_5 and Items_Desc/Item_5. The
        // category key is added once per item, so one missing category is reported as often as it
        // is used.
        keys.push_back("Items_Name/Item_" + std::to_string(row.ItemId));
        keys.push_back("Items_Desc/Item_" + std::to_string(row.ItemId));
        keys.push_back("Category_Name/" + game::NameOf(row.ItemNameCategory) + "_Label");
    }
    // Stat keys use the name and not the id, so renaming a stat also calls for a new term.
    for (const game::StatDefinition& stat : tables.database.statDefinitions) keys.push_back("StatsDefinition/Stat_" + stat.StatName);

    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        std::string text;
        // A term that exists but is empty counts as missing too. Keys are gathered first, so one
        // run reports them all.
        if (!platform::LocalizationManager::TryGetTranslation(key, text) || text.empty()) missing.push_back(key);
    }
    std::string list;
    for (const std::string& key : missing) list += "\n  " + key;
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a text:" << list;
}

}  // namespace
}  // namespace itemstest
