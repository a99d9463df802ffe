// The developer scene "LegacyStore" as shipped: its buttons open a pack (one
// unopened pack taken, the name and count in the title, the items revealed
// after the delay), start the secret box's hour, and grant a pack; the
// manager's gold spend refuses the exact balance. A seeded run of grants,
// spends and openings keeps every item, the gold and the counts sound.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailModel.h"
#include "game/monetisation/store/legacy/LegacyItemView.h"
#include "game/monetisation/store/legacy/LegacyStoreManager.h"
#include "game/monetisation/store/legacy/PackSkin.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "game/monetisation/store/legacy/SecretBoxTimer.h"
#include "game/monetisation/store/legacy/StoreWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "game/monetisation/offers/legacy/LegacyOffer.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "services/time/TimeService.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ShippedHome.h"

namespace legacystorescene {

using game::PrefsStore;
using game::legacystore::LegacyStoreManager;
using game::legacystore::PriceCatalog;
using game::legacystore::SecretBoxTimer;
using game::legacystore::StoreWindow;

// Loads the shipped home first and then the store scene on top of that running game, so a test
// drives real buttons and reads the result in the window, the preferences, the mail and the
// currency controller. The helpers below turn that spread-out state into values a test can compare
// before and after an action.
class LegacyStoreScene : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // Counted after the home has started and before the store scene loads, so entries from
        // this index on belong to the store's own start.
        homeLines = game_->log.Entries().size();
        platform::SceneManager::LoadScene("LegacyStore");
        ASSERT_TRUE(game_->Engine().RunUntil(
            [this] {
                // The search passes true because the window's object is inactive until a pack is
                // opened, and a search of active objects alone would miss it.
                window = platform::FindObjectOfType<StoreWindow>(true);
                manager = platform::FindObjectOfType<LegacyStoreManager>();
                timer = platform::FindObjectOfType<SecretBoxTimer>();
                return window && manager && timer && PriceCatalog::Instance() &&
                       platform::SceneManager::GetActiveScene().name == "LegacyStore";
            },
            120));
        // Two more frames after the objects are found let the scene's first updates run before a
        // test presses anything.
        game_->Engine().StepFrames(2);
    }
    void Press(const std::string& name) {
        platform::GameObject* button = platform::GameObject::Find(name);
        // A fatal assertion in a void helper ends only the helper. When the button is missing the
        // calling test goes on and its later expectations fail as well.
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<platform::Button>()->onClick.Invoke();
    }
    void Frames(int count) { game_->Engine().StepFrames(count); }
    game::GameManagerCurrencyController& Currency() { return game::GameManager::Instance()->Currency(); }
    // Counts are summed by item id, so two records of the same item compare equal to one record
    // with their total. Without a mail model the result is an empty map. It is a copy, so a
    // snapshot taken before a grant stays as it was.
    std::map<std::int32_t, std::int64_t> Mail() const {
        std::map<std::int32_t, std::int64_t> counts;
        if (auto* mail = platform::FindObjectOfType<game::MailModel>())
            for (const auto& record : mail->MailRecords()) counts[record.Id] += record.Count;
        return counts;
    }
    // An unknown pack is reported by name and grants nothing.
    template <class F>
    void ExpectUnknownPack(const std::string& id, F grant) {
        const auto before = Mail();
        const std::int32_t reanimators = Currency().ReanimatorsCount();
        grant();
        EXPECT_EQ(Mail(), before);
        EXPECT_EQ(Currency().ReanimatorsCount(), reanimators);
        bool reported = false;
        for (const auto& entry : game_->log.Errors())
            reported = reported || entry.message.find("\"" + id + "\" is not in the price catalogue") != std::string::npos;
        EXPECT_TRUE(reported);
        // Clearing keeps a later call with the same id from passing on this old message. The index
        // in homeLines no longer fits the log after this, so use it only before.
        game_->log.Clear();
    }
    float ItemAlpha(std::size_t slot) const { return window->itemImages[slot].Get()->GetColor().a; }
    std::string CountText(std::size_t slot) const { return window->countTexts[slot].Get()->GetText(); }
    // Gives one character per slot, 'o' for on and '.' for off, so a single comparison covers the
    // whole grid. It reads each slot's own flag, whatever the state of its parents.
    std::string ShownSlots() const {
        std::string shown;
        for (const auto& slot : window->itemSlots) shown += slot.Get()->GetGameObject().ActiveSelf() ? 'o' : '.';
        return shown;
    }

    StoreWindow* window = nullptr;
    LegacyStoreManager* manager = nullptr;
    SecretBoxTimer* timer = nullptr;
    std::size_t homeLines = 0;
};

TEST_F(LegacyStoreScene, StartsWithoutWarningsAndAPackAtZeroStaysAtZeroUnderItsPlainName) {
    const auto lines = game_->log.Entries();
    for (std::size_t i = homeLines; i < lines.size(); ++i)
        EXPECT_LT(lines[i].level, platform::LogLevel::Warning) << "the scene's start: " << lines[i].message;
    EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << "the window waits for a pack";

    Press("LegacyStoreOpen48");
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(window->CurrentPackId(), "pack_48");
    // Opening with no unopened pack still shows the window, but the count must stop at 0 and not
    // fall to -1. At 0 the title also carries no number and the badge stays hidden.
    EXPECT_EQ(PrefsStore::GetInt("Store_pack_48"), 0);
    EXPECT_EQ(window->title.Get()->GetText(), "Beginner's Pack");
    EXPECT_FALSE(window->countBadge.Get()->ActiveSelf());
    EXPECT_EQ(ItemAlpha(0), 0.0f) << "items wait for the reveal delay";
    ASSERT_NE(window->CurrentModel(), nullptr);
    EXPECT_EQ(window->CurrentModel()->CurrentPack(), "pack_48");

    Frames(16);  // just past the half second
    for (std::size_t slot = 0; slot < window->itemImages.size(); ++slot) EXPECT_EQ(ItemAlpha(slot), 1.0f) << slot;
    // Three guaranteed items in the first row, the two extras framed by their weights (20, 10) after it.
    EXPECT_EQ(ShownSlots(), "ooo...oo.");
    // Only the guaranteed items in slots 0 to 2 show a count. The extras in slots 6 and 7 are
    // visible with an empty text.
    const char* counts[] = {"5", "5", "5", "", "", "", "", "", ""};
    for (std::size_t slot = 0; slot < 9; ++slot) EXPECT_EQ(CountText(slot), counts[slot]) << slot;
    // The frame tells the extras apart: weight 20 in slot 6 gets sprite 1, and the rarer weight 10
    // in slot 7 gets sprite 2. Sprite 0 is the plain frame that closing puts back.
    EXPECT_EQ(window->itemFrames[6].Get()->sprite, window->frameSprites[1]);
    EXPECT_EQ(window->itemFrames[7].Get()->sprite, window->frameSprites[2]);

    Press("LegacyStoreClose");
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // All nine slots are checked, not just the five that were shown, because anything left over
    // would appear under the next pack opened.
    for (std::size_t slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(ItemAlpha(slot), 0.0f) << slot;
        EXPECT_EQ(CountText(slot), "") << slot;
        EXPECT_EQ(window->itemFrames[slot].Get()->sprite, window->frameSprites[0]) << slot;
    }
}

TEST_F(LegacyStoreScene, OpeningTakesOneUnopenedPackAndTitlesTheRest) {
    // Set before the press because opening reads and lowers this count. From 2 it goes to 1, and
    // the title shows the 1 that is left, not the 2 held before.
    PrefsStore::SetInt("Store_pack_53", 2);
    Press("LegacyStoreOpen53");
    EXPECT_EQ(PrefsStore::GetInt("Store_pack_53"), 1);
    EXPECT_EQ(window->title.Get()->GetText(), "Bunker Research - 1");
    EXPECT_TRUE(window->countBadge.Get()->ActiveSelf());
    ASSERT_NE(window->CurrentModel(), nullptr);
    EXPECT_EQ(window->CurrentModel()->CurrentPack(), "pack_53") << "the second model lists the bunker pack";
}

TEST_F(LegacyStoreScene, TheSecretBoxRunsAnHourAndCutsAnEndMovedFarAhead) {
    // The timer needs a reading from the time service to store an end, so the rest of the test
    // means nothing without one.
    ASSERT_TRUE(services::TimeService::HasTime());
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(timer->readyObject.Get()->ActiveSelf());
    Press("LegacyStoreSecretStart");
    Frames(31);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_FALSE(timer->readyObject.Get()->ActiveSelf());
    EXPECT_EQ(timer->timerText.Get()->GetText(), "59m 59s");

    // A saved end three hours ahead (a clock set back) is cut to half an hour at the next enable.
    timer->GetGameObject().SetActive(false);
    // Written while the timer is disabled, since enabling is what reads the saved end. Three hours
    // are 10800 seconds, and the enable brings them down to 1800.
    game::GameManagerTimeController::SaveDate(SecretBoxTimer::kSaveKey, services::TimeService::UtcNow().AddHours(3));
    timer->GetGameObject().SetActive(true);
    EXPECT_NEAR(timer->Remaining(), 1800.0f, 2.0f);
    // The cut must reach the saved value too, not just the running timer. The fallback is the
    // minimum date, so a missing key would give a hugely negative difference and fail the check.
    // The tolerance of 2 seconds covers the time that passes between readings.
    const platform::DateTime saved =
        game::GameManagerTimeController::LoadDate(SecretBoxTimer::kSaveKey, platform::DateTime::MinValue());
    EXPECT_NEAR((saved - services::TimeService::UtcNow()).TotalSeconds(), 1800.0, 2.0);

    // An end already past stops the timer and shows the box ready.
    timer->GetGameObject().SetActive(false);
    game::GameManagerTimeController::SaveDate(SecretBoxTimer::kSaveKey, services::TimeService::UtcNow().AddSeconds(-5));
    timer->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(timer->readyObject.Get()->ActiveSelf());
    // The fallback here is the Unix epoch, unlike the load above. Getting the minimum date back
    // therefore shows that it was really stored, as a missing key would return the epoch.
    EXPECT_EQ(game::GameManagerTimeController::LoadDate(SecretBoxTimer::kSaveKey, platform::DateTime::UnixEpoch()),
              platform::DateTime::MinValue());
}

TEST_F(LegacyStoreScene, SpendingNeedsMoreGoldThanThePrice) {
    // Brings the balance to exactly 100 from either side: 40 gains 60, 130 loses 30. The prices
    // below are chosen around that number.
    if (Currency().Gold() < 100) Currency().AddGold(100 - Currency().Gold(), "Test");
    if (Currency().Gold() > 100) Currency().SpendGold(Currency().Gold() - 100, "Test");
    ASSERT_EQ(Currency().Gold(), 100);
    const struct {
        float price;
        bool spent;
        std::int32_t left;
    } cases[] = {{100, false, 100}, {150, false, 100}, {99, true, 1}, {1, false, 1}};
    // The cases share one balance, so their order matters. 100 - 100 leaves 0 and is refused, 150
    // is too much, 99 leaves 1 and passes, and then a price of 1 would leave 0 and is refused
    // again.
    for (const auto& c : cases) {
        EXPECT_EQ(manager->TrySpend(c.price), c.spent) << c.price;
        EXPECT_EQ(Currency().Gold(), c.left) << c.price;
    }
    EXPECT_FALSE(manager->TrySpendForDailyRewardRestore(1)) << "the restore follows the same rule";
}

TEST_F(LegacyStoreScene, GrantingAPackSendsReanimatorsToTheBalanceAndTheRestToTheMail) {
    const std::int32_t reanimators = Currency().ReanimatorsCount();
    const auto before = Mail();
    Press("LegacyStoreGrant49");
    EXPECT_EQ(Currency().ReanimatorsCount(), reanimators + 3);
    auto after = Mail();
    // Compared as a difference because the home may already have put mail there. The const
    // snapshot needs count and at, while operator[] on the later map adds a 0 for an id that is
    // absent.
    EXPECT_EQ(after[17] - (before.count(17) ? before.at(17) : 0), 3) << "three first aid kits in the mail";
    EXPECT_EQ(after[279], before.count(279) ? before.at(279) : 0) << "no reanimator goes to the mail";
}

TEST_F(LegacyStoreScene, GrantingOnlyTheItemsSendsEveryItemToTheMail) {
    const std::int32_t reanimators = Currency().ReanimatorsCount();
    auto before = Mail();
    // Unlike GrantPack, this path makes no exception for item 279, so the same three reanimators
    // arrive as mail and the balance stays put.
    manager->GrantPackItems("pack_49");
    auto after = Mail();
    EXPECT_EQ(Currency().ReanimatorsCount(), reanimators);
    EXPECT_EQ(after[279] - before[279], 3) << "the reanimators go to the mail too";
    EXPECT_EQ(after[17] - before[17], 3);
    ExpectUnknownPack("pack_1299", [this] { manager->GrantPack("pack_1299", ""); });
}

TEST_F(LegacyStoreScene, SelectingTheStoreOpensTheOffersTabOnlyWhileAnOfferIsInTheShop) {
    std::vector<platform::Toggle*> toggles;
    // Eleven tabs are needed so that index 10, the offers tab, exists. All start off, so an active
    // one must have been turned on by SelectTab.
    for (int i = 0; i < 11; ++i) {
        auto& toggle = platform::GameObject::Create("Tab" + std::to_string(i)).AddComponent<platform::Toggle>();
        toggle.SetIsOnWithoutNotify(false);
        toggles.push_back(&toggle);
        manager->tabs.push_back(&toggle);
    }
    manager->SelectTab(false);
    EXPECT_EQ(manager->FirstActiveTabName(), "");
    manager->SelectTab(true);
    EXPECT_EQ(manager->FirstActiveTabName(), "Tab4") << "no legacy offer is in the shop";
    // Turned off by hand because the search returns the first active tab, and Tab4 would otherwise
    // hide Tab10.
    toggles[4]->SetIsOnWithoutNotify(false);

    game::LegacyOffer* offer = game::LegacyOffersManager::Instance()->FindOffer("pack_38");
    ASSERT_NE(offer, nullptr);
    // An add time shortly before the offers' own clock puts the offer in the shop, which moves the
    // selection from Tab4 to Tab10.
    offer->timeAddedToShop = static_cast<std::int32_t>(game::LegacyOfferNow()) - 60;
    manager->SelectTab(true);
    EXPECT_EQ(manager->FirstActiveTabName(), "Tab10");
}

// Seeded grants, spends and openings: every pack item reaches the reanimators
// or the mail exactly once, a legacy spend never leaves the gold at 0 or
// below, and no unopened count goes below 0.
TEST_F(LegacyStoreScene, SeededGrantsSpendsAndOpeningsKeepItemsGoldAndCounts) {
    const PriceCatalog& catalog = *PriceCatalog::Instance();
    std::vector<std::string> ids;
    for (const auto& [id, pack] : catalog.Packs()) ids.push_back(id);
    for (std::uint32_t seed : {1270u, 1271u, 1272u}) {
        platform::RandomSource random(seed);
        // Taken afresh for each seed, because the mail and the balance carry over from the seed
        // before.
        std::map<std::int32_t, std::int64_t> expectedMail = Mail();
        std::int64_t expectedReanimators = Currency().ReanimatorsCount();
        for (int step = 0; step < 60; ++step) {
            const std::string& id = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size()) - 1))];
            switch (random.Range(0, 2)) {
            case 0:
                // The expected totals come from the catalogue rows, not from what the grant
                // reports. A pack that lists an item twice adds both counts.
                for (const auto& item : catalog.FindPack(id)->Pack) {
                    if (item.Item == LegacyStoreManager::kReanimatorItem)
                        expectedReanimators += item.Count;
                    else
                        expectedMail[item.Item] += item.Count;
                }
                manager->GrantPack(id, "Test");
                break;
            case 1: {
                const std::int32_t gold = Currency().Gold();
                // Prices run past the balance on purpose. With 10 gold they range from 0 to 15,
                // where 0 to 9 pass and 10 to 15 are refused, the exact balance included.
                const float price = static_cast<float>(random.Range(0, gold + 5));
                const bool spent = manager->TrySpend(price);
                EXPECT_EQ(spent, gold - price > 0) << "seed " << seed << " step " << step;
                if (spent) {
                    EXPECT_GT(Currency().Gold(), 0) << "seed " << seed << " step " << step;
                }
                break;
            }
            default:
                // Starting from 0 or 1 covers both the count that must stay at 0 and the one that
                // drops to it.
                PrefsStore::SetInt(StoreWindow::CountKey(id), random.Range(0, 1));
                window->Open(id);
                EXPECT_GE(PrefsStore::GetInt(StoreWindow::CountKey(id)), 0) << id;
                // About half the openings close at once, before the reveal delay is over, so
                // closing is also tried with the reveal still pending.
                if (random.Range(0, 1) == 1) Frames(16);
                window->Close();
                break;
            }
        }
        // Equality of the whole map also shows that spends and openings put nothing in the mail.
        EXPECT_EQ(Mail(), expectedMail) << "seed " << seed;
        EXPECT_EQ(Currency().ReanimatorsCount(), expectedReanimators) << "seed " << seed;
        for (const std::string& id : ids) EXPECT_GE(PrefsStore::GetInt(StoreWindow::CountKey(id)), 0) << id;
    }
}

// Before the time service's first reading the clock reads the year 1: the
// timer neither cuts nor stores a saved end until the reading comes.
class SecretBoxBeforeTheClock : public gametest::PrefsWorld {};

TEST_F(SecretBoxBeforeTheClock, StoresNothingUntilTheTimeServiceHasATime) {
    ASSERT_FALSE(services::TimeService::HasTime());
    auto& go = platform::GameObject::Create("SecretBox");
    auto& timer = go.AddComponent<SecretBoxTimer>();
    Step();
    // An end computed now would lie an hour after the year 1, so starting must not save it.
    timer.StartTimer();
    Step(3);
    EXPECT_FALSE(PrefsStore::HasKey(SecretBoxTimer::kSaveKey)) << "no end near the year 1";
    // Disabling is a second moment at which the timer could save its end, so the key is checked
    // again after it.
    go.SetActive(false);
    EXPECT_FALSE(PrefsStore::HasKey(SecretBoxTimer::kSaveKey));
}

}  // namespace legacystorescene
