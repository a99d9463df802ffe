#include "game/items/LangDatabase.h"

#include <gtest/gtest.h>

#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationDatabase.h"

namespace itemstest {
namespace {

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

TEST(LangDatabaseTest, ANoticeKeepsItsLastParametersAndReachesTheDisplay) {
    game::ItemWorld world;
    world.Bind();
    std::vector<game::InventoryNotice> shown;
    world.showNotice = [&](const game::InventoryNotice& notice) { shown.push_back(notice); };
    game::InventoryNoticeMessage& notice = world.langDatabase.itemStatTooLow;
    EXPECT_FALSE(notice.lastShowTime.has_value());
    notice.Show({"Pill", "", "Energy"});
    notice.Show({});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].messageKey, "Inventory_Popup/ItemCannotBeUsedLow_Label");
    EXPECT_EQ(shown[1].parameters, (std::vector<std::string>{"Pill", "", "Energy"}));
    EXPECT_TRUE(notice.lastShowTime.has_value());

    game::InventoryMessage question("DeleteItem_Popup/Confirmation_Label", "DeleteItem_Popup/Question_Label");
    question.Show({"Axe"});
    EXPECT_EQ(question.lastParameters(), (std::vector<std::string>{"Axe"}));
    EXPECT_EQ(shown.size(), 2u) << "a plain message is not a notice";
}

}  // namespace
}  // namespace itemstest
