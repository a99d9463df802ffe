// The premium bonus lists of the home HUD's premium popups on the shipped
// game: the texts the bonus table builds (value, a replacing text, a long
// format), their rebuilding after a language change, and the rows the lists
// make, show and hide; a grant greets the player with its days and bonuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "game/core/manager/GameManager.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/premium/PremiumAccountViewController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/PremiumAccountViewMiniUIController.h"
#include "screens/shop/PremiumBonusView.h"
#include "screens/shop/PremiumStartUIController.h"
#include "tests/game/ShippedHome.h"
#include "ui/settings/LocalizationController.h"

namespace premiumtest {
namespace {

using game::shop::PremiumAccountViewMiniUIController;

// The last two flags choose the short lists a row appears in, big icons and mini icons. An empty
// longKey leaves the long text on the short format, and an empty valueOverride leaves the number
// in place.
game::PremiumConfig Bonus(std::int32_t id, float value, std::string key, std::string longKey = {},
                          std::string valueOverride = {}, bool big = true, bool mini = true) {
    game::PremiumConfig row;
    row.BonusId = id;
    row.Value = value;
    row.IconBonus = "icon_premium_experience";
    row.KeyLocalize = std::move(key);
    row.OverrideLongKeyLocalize = std::move(longKey);
    row.OverrideValueWithUI = std::move(valueOverride);
    row.ShowInShortBigIcon = big;
    row.ShowInShortMiniIcon = mini;
    return row;
}

// The texts the shown rows of a list read, in order; hidden rows are left out.
std::vector<std::string> ShownTexts(const PremiumAccountViewMiniUIController& list) {
    std::vector<std::string> texts;
    // A row may have been destroyed while its reference is still in the list, so it is checked
    // before use.
    for (const auto& view : list.Views())
        if (view.Get() && view->GetGameObject().ActiveSelf()) texts.push_back(view->text->GetText());
    return texts;
}

// Runs on the shipped home scene, with its own popups and translations. Tests may replace the
// bonus table through UseRows, otherwise the shipped one applies.
class HomePremiumBonusListsTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lookups below would run on a game that did not start.
        if (HasFatalFailure()) return;
        bonuses = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountViewController>();
        ASSERT_NE(bonuses, nullptr);
        for (auto* list : platform::FindObjectsOfType<PremiumAccountViewMiniUIController>(true))
            (list->mode == 1 ? startList : endList) = list;
        ASSERT_TRUE(startList && endList);
    }
    // The table of the moment with these rows, its texts built anew.
    void UseRows(std::vector<game::PremiumConfig> rows) {
        bonuses->GetModel()->InjectBalance(std::move(rows));
        // Built texts are kept between queries, so new rows alone would not show. The language
        // handler is called directly because it makes the controller build them again.
        bonuses->OnLanguageChanged();
    }

    game::PremiumAccountViewController* bonuses = nullptr;
    PremiumAccountViewMiniUIController* startList = nullptr;
    PremiumAccountViewMiniUIController* endList = nullptr;
};

TEST_F(HomePremiumBonusListsTest, EachBonusTextTakesItsValueOrTheTextThatReplacesIt) {
    struct Case {
        const char* name;
        game::PremiumConfig row;
        const char* shortText;
        const char* longText;
    };
    // The number takes the place in the translated format, without a needless fraction: 10 reads
    // "+10%" and 2.5 reads "+2.5%". An override goes through translation first, so a known key
    // becomes "Mail" while "x2" stays as written. A long key changes the long text alone.
    const Case cases[] = {
        {"value", Bonus(1, 10, "Premium/Bonus_Experience"), "Experience +10%", "Experience +10%"},
        {"fraction", Bonus(2, 2.5f, "Premium/Bonus_Energy"), "Energy +2.5%", "Energy +2.5%"},
        {"translated override", Bonus(3, 10, "Premium/Bonus_Energy", {}, "UI_In_Game/Mail"), "Energy +Mail%",
         "Energy +Mail%"},
        {"untranslated override", Bonus(4, 10, "Premium/Bonus_Energy", {}, "x2"), "Energy +x2%", "Energy +x2%"},
        {"own long format", Bonus(5, 25, "Premium/Bonus_Energy", "Premium/Bonus_Resource"), "Energy +25%",
         "Harvest +25%"},
    };
    std::vector<game::PremiumConfig> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    UseRows(rows);
    const game::BonusEntries& entries = bonuses->AllEntries();
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(entries[i]->ShortText(), cases[i].shortText);
        EXPECT_EQ(entries[i]->LongText(), cases[i].longText);
        EXPECT_NE(entries[i]->Icon(), nullptr);
    }
    // Compares addresses, not contents: the same list object must come back.
    EXPECT_EQ(&bonuses->AllEntries(), &entries) << "a second query reads the built list";
}

TEST_F(HomePremiumBonusListsTest, ALanguageChangeBuildsTheTextsAgainInTheNewLanguage) {
    // This key's text has no place for a value, so the bonus reads as the bare translation and the
    // 10 does not appear.
    UseRows({Bonus(1, 10, "UI_In_Game/Mail")});
    ASSERT_EQ(bonuses->AllEntries().front()->ShortText(), "Mail");
    auto* language = game::settings::LocalizationController::Instance();
    ASSERT_NE(language, nullptr);
    // UseRows is not called again, so the change of language must itself bring the new texts.
    language->ChangeLanguage("Русский");
    EXPECT_EQ(bonuses->AllEntries().front()->ShortText(), "Почта");
    language->ChangeLanguage("English");
    // Read through the big icon list this time, which must be rebuilt along with the full one. The
    // row is in it because Bonus sets that flag by default.
    EXPECT_EQ(bonuses->BigIconEntries().front()->ShortText(), "Mail");
}

// Rows made for a longer list stay: the shorter one shows as many as it has
// and hides the rest, and a mode the list does not know shows none.
TEST_F(HomePremiumBonusListsTest, AListShowsItsModesEntriesAndHidesTheRowsLeftOver) {
    std::vector<game::PremiumConfig> rows;
    for (std::int32_t id = 1; id <= 5; ++id)
        rows.push_back(Bonus(id, static_cast<float>(id), "Premium/Bonus_Energy", {}, {}, id <= 2, id == 5));
    UseRows(rows);
    // Mode 2 lists all entries, so this first repaint makes the five rows that the shorter lists
    // then leave partly unused.
    startList->mode = 2;
    startList->Repaint();
    ASSERT_EQ(startList->Views().size(), 5u);
    const auto* firstRow = startList->Views().front().Get();

    struct Case {
        std::int32_t mode;
        std::vector<std::string> shown;
    };
    // The full list comes last, straight after the unknown mode has hidden all rows, so it also
    // proves that hidden rows are shown again.
    const Case cases[] = {{1, {"Energy +1%", "Energy +2%"}}, {0, {"Energy +5%"}}, {7, {}},
                          {2, {"Energy +1%", "Energy +2%", "Energy +3%", "Energy +4%", "Energy +5%"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        startList->mode = c.mode;
        startList->Repaint();
        EXPECT_EQ(startList->Views().size(), 5u) << "no row is made or destroyed";
        EXPECT_EQ(ShownTexts(*startList), c.shown);
    }
    // Equal counts could hide a row destroyed and made anew, so the first row must also be the
    // same object.
    EXPECT_EQ(startList->Views().front().Get(), firstRow);
}

TEST_F(HomePremiumBonusListsTest, AGrantGreetsWithItsDaysAndBigBonusesAndTheEndListsThemAll) {
    auto* greeting = platform::FindObjectsOfType<game::shop::PremiumStartUIController>(true).front();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(greeting && account);
    auto* bus = game::GameManager::Instance()->Bus();
    struct Grant {
        std::int32_t minutes;
        const char* greeting;
    };
    // Minutes become days at 1,440 each: 4,320 is three days and 43,200 is thirty, which is
    // greeted as a month.
    const Grant grants[] = {{4320, "Three days of premium have begun"}, {43200, "A month of premium has begun"}};
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.minutes);
        bus->Publish(game::AddPremiumEvent(grant.minutes));
        game_->Engine().Step();
        ASSERT_TRUE(greeting->IsActive());
        EXPECT_EQ(greeting->text->GetText(), grant.greeting);
        EXPECT_NE(greeting->icon->sprite, nullptr);
        EXPECT_TRUE(startList->IsActive());
        // The shipped table has four bonuses, and the trip time is not among the big ones. It is
        // missing here and appears in the end list below.
        EXPECT_EQ(ShownTexts(*startList), (std::vector<std::string>{"Experience +20%", "Energy +25%", "Harvest +25%"}));
        for (const auto& view : startList->Views()) EXPECT_NE(view->image->sprite, nullptr);
        // Closed by hand so that the last check of the loop means something: a greeting still open
        // from the grant would look like one opened by the end.
        greeting->Close();

        // Ends the premium time, which opens the end popup in the next frame. It also lets the
        // second grant begin from an ended account.
        account->GetModel()->RequestReset();
        game_->Engine().Step();
        ASSERT_TRUE(endList->IsActive()) << "the end popup shows its list";
        EXPECT_EQ(ShownTexts(*endList),
                  (std::vector<std::string>{"Experience +20%", "Energy +25%", "Trip time -15%", "Harvest +25%"}));
        EXPECT_FALSE(greeting->IsActive()) << "an end greets no days";
    }
}

} // namespace
} // namespace premiumtest
