// The home screen's energy: the buy-energy popup (a gold refill that pays
// first, three advert refills a day), the countdown to the next point, the
// rest bonus of a bed or a sofa and its badge, on the shipped home scene, and
// the rest bonus and advert window standing still without trusted time.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/GameCore.h"
#include "game/core/energy/EnergyAdvertWindow.h"
#include "game/core/energy/RestBonus.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/popups/EnergyRefillTimer.h"
#include "screens/hud/popups/EnergyShopView.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::EnergyAdvertWindow;
using game::hud::EnergyShopView;

// Checks the energy rules first as plain functions fed from tables, then through the home HUD of a
// booted game. Each HomeEnergy test boots on a temporary folder, reads the service's time once
// into now and finds the popup, countdown and badge in the scene. It puts gold and energy in a
// known state, acts, and reads back balances, labels and stored prefs. Stored moments are the text
// of DateTime::ToBinary, so ages are counted in ticks back from now.
constexpr std::int64_t kHour = 3600 * platform::TimeSpan::TicksPerSecond;

// The rate and the badge follow different rules. The rate wants exactly one item of a kind, a
// single bed before a single sofa, while the badge only asks whether a bed, or else a sofa, is
// there. Two beds and a sofa thus earn the sofa's 1.1 under a +20% badge.
TEST(RestBonus, RatesAndBadgesByTheBuiltItems) {
    using Names = std::vector<std::string>;
    const struct {
        Names built;
        float multiplier;  // 0: no bonus
        const char* badge;
    } cases[] = {
        {{"Bed"}, 1.2f, "+20%"},
        {{"Bed", "Bed", "Sofa"}, 1.1f, "+20%"},
        {{"WoodenBed", "Sofa"}, 1.2f, "+20%"},
        {{"Sofa"}, 1.1f, "+10%"},
        {{"Sofa", "Sofa"}, 0, "+10%"},
        {{"Bed", "Bed"}, 0, "+20%"},
        {{"Wall", "Door"}, 0, ""},
        {{"bed"}, 0, ""},
        {{}, 0, ""},
    };
    for (const auto& c : cases) {
        const auto rate = game::RestBonus::RateFor(c.built);
        EXPECT_EQ(rate ? rate->Multiplier : 0.0f, c.multiplier) << c.built.size();
        EXPECT_EQ(game::RestBonus::BadgeText(c.built), c.badge);
    }
    // Four hours are 14400 seconds, and at 1.2 they add 24 points, six an hour. The float result
    // needs a tolerance; the cases that add nothing must be exactly zero.
    EXPECT_NEAR(game::RestBonus::ExtraEnergy(14400, 1.2f), 24.0f, 1e-3f) << "four hours with one bed";
    EXPECT_EQ(game::RestBonus::ExtraEnergy(-14400, 1.2f), 0.0f) << "time that ran backwards adds nothing";
    EXPECT_EQ(game::RestBonus::ExtraEnergy(0, 1.2f), 0.0f);
}

// Seconds are cut, not rounded, so 119.9 reads 01:59. Whole hours drop out of the text: 3725
// seconds are an hour, two minutes and five seconds, and read 02:05.
TEST(EnergyCountdown, MinutesAndSecondsOfTheHour) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{120, "02:00"}, {119.9f, "01:59"}, {59, "00:59"}, {0, "00:00"}, {3725, "02:05"}};
    for (const auto& c : cases) EXPECT_EQ(game::hud::EnergyRefillTimer::FormatCountdown(c.seconds), c.text);
}

// The folder is declared before game_, and members are destroyed in reverse order, so the game is
// gone before its folder is. The raw pointers are borrowed from the running game and must not
// outlive it.
class HomeEnergy : public ::testing::Test {
protected:
    // A failed ASSERT ends the set-up here; GoogleTest then skips the test body but still runs
    // TearDown, which is why that one checks game_ for null.
    void SetUp() override {
        game_ = std::make_unique<BootedGame>(data.Path());
        ASSERT_TRUE(game_->StartUp(true));
        ASSERT_TRUE(EnterHome(*game_));
        manager = game::GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        shop = Only<EnergyShopView>();
        timer = Only<game::hud::EnergyRefillTimer>();
        badge = Only<game::hud::RestBonusBadge>();
        ASSERT_TRUE(shop && timer && badge) << "the home HUD's energy popup, countdown and badge";
        ASSERT_TRUE(services::TimeService::HasTime()) << "the boot runs its time service";
        now = services::TimeService::UtcNow();
    }
    void TearDown() override {
        if (game_) ExpectNoErrors(game_->log);
    }
    // Moves the balance by the difference only. Gold is read again for the second condition, so
    // nothing is added after spending down to the target.
    void SetGold(std::int32_t gold) {
        auto& currency = manager->Currency();
        if (currency.Gold() > gold) currency.SpendGold(currency.Gold() - gold, "Test");
        if (currency.Gold() < gold) currency.AddGold(gold - currency.Gold(), "Test");
    }
    void SetEnergy(float energy) {
        auto& bar = manager->Energy();
        bar.SpendEnergy(bar.Energy(), true, "Test");
        if (energy > 0) bar.Add(energy, true, "Test");
    }
    // A positive argument gives a past moment, a negative one a moment ahead: Binary(-4 * kHour)
    // lies four hours after now.
    std::string Binary(std::int64_t ticksAgo) const { return std::to_string(now.AddTicks(-ticksAgo).ToBinary()); }
    bool AdvertButtonOn() {
        shop->Update();
        return shop->advertButton.Get()->interactable;
    }
    // Publishes the advert's reward of 20 energy on the game's bus instead of calling the view, so
    // the subscription is tested along with the grant.
    void Advert() {
        game::GameCore::Instance()->Bus()->Publish(game::BuyEnergyEvent(20, "PlacementReward"));
    }
    BootedGame& Game() { return *game_; }

    platform::testing::TemporaryFolder data;
    game::GameManager* manager = nullptr;
    EnergyShopView* shop = nullptr;
    game::hud::EnergyRefillTimer* timer = nullptr;
    game::hud::RestBonusBadge* badge = nullptr;
    // Tests compare stored starts with exactly this value, which works only while the service's
    // time has not moved on since SetUp.
    platform::DateTime now;

private:
    std::unique_ptr<BootedGame> game_;
};

TEST_F(HomeEnergy, GoldRefillsPayFirstAndLabelTheEnergyReached) {
    SetGold(100);
    SetEnergy(50);
    shop->Open();
    EXPECT_EQ(shop->priceLabel.Get()->GetText(), "-30");
    EXPECT_EQ(shop->goldLabel.Get()->GetText(), "100");
    shop->buyButton.Get()->onClick.Invoke();
    EXPECT_EQ(manager->Currency().Gold(), 70);
    EXPECT_EQ(manager->Energy().Energy(), 200.0f);
    EXPECT_EQ(shop->energyLabel.Get()->GetText(), "200") << "the energy reached, not a fixed 100";
    EXPECT_EQ(game::PrefsStore::GetInt("CoinBuyEnergy"), 1);
    Game().Engine().StepFrames(2);
    EXPECT_TRUE(shop->IsActive()) << "the popup waits a second before it hides";

    // Gold spent elsewhere while the popup is open: the refill is refused.
    SetEnergy(10);
    shop->Open();
    // The view read 70 gold when it opened. The 50 spent next leave 20, below the price of 30, so
    // only a check against the live balance can refuse the purchase.
    ASSERT_EQ(shop->GoldRead(), 70);
    manager->Currency().SpendGold(50, "Elsewhere");
    shop->buyButton.Get()->onClick.Invoke();
    EXPECT_EQ(manager->Currency().Gold(), 20);
    EXPECT_EQ(manager->Energy().Energy(), 10.0f);
    EXPECT_TRUE(shop->panel.Get()->ActiveSelf()) << "short of gold the popup stays for the shop";
}

TEST_F(HomeEnergy, ThreeAdvertsADayThenTheWindowResets) {
    SetEnergy(10);
    shop->Open();
    ASSERT_TRUE(AdvertButtonOn());
    // Three rewards of 20 lift the energy from 10 to 70, and the third uses up the day's limit.
    for (int i = 0; i < 3; ++i) {
        shop->Open();
        Advert();
    }
    EXPECT_EQ(manager->Energy().Energy(), 70.0f) << "each advert grants its energy";
    EXPECT_EQ(shop->AdvertCount(), 3);
    EXPECT_FALSE(AdvertButtonOn());
    EXPECT_EQ(game::PrefsStore::GetString(EnergyAdvertWindow::kStartKey), std::to_string(now.ToBinary()))
        << "the window starts with its first advert";

    // Start of the view on later days: the stored start decides.
    const struct {
        std::int32_t count;
        std::int64_t startAgo;  // -1: no start stored
        std::int32_t countAfter;
        bool buttonOn;
    } cases[] = {
        {3, 1 * kHour, 3, false},
        {3, 23 * kHour, 3, false},
        {3, 24 * kHour, 0, true},
        {3, 25 * kHour, 0, true},
        {2, -1, 0, true},
    };
    // Each row rewrites the prefs and reruns StartWindow, which must take its state from them. The
    // limit is inclusive: a start 23 hours old keeps the count of 3, one exactly 24 hours old
    // clears it, and a count with no start is cleared as well.
    for (const auto& c : cases) {
        game::PrefsStore::SetInt(EnergyAdvertWindow::kCountKey, c.count);
        if (c.startAgo < 0)
            game::PrefsStore::DeleteKey(EnergyAdvertWindow::kStartKey);
        else
            game::PrefsStore::SetString(EnergyAdvertWindow::kStartKey, Binary(c.startAgo));
        shop->StartWindow();
        EXPECT_EQ(shop->AdvertCount(), c.countAfter) << c.startAgo;
        EXPECT_EQ(AdvertButtonOn(), c.buttonOn) << c.startAgo;
        // A reset removes the count key instead of storing 0, so the key exists exactly when a
        // count remains.
        EXPECT_EQ(game::PrefsStore::HasKey(EnergyAdvertWindow::kCountKey), c.countAfter != 0) << c.startAgo;
    }
}

TEST_F(HomeEnergy, WithoutTrustedTimeTheAdvertWindowStandsStill) {
    game::PrefsStore::SetInt(EnergyAdvertWindow::kCountKey, 3);
    // Thirty hours would reset the window under a trusted clock, so the false flag alone must hold
    // the reset back.
    game::PrefsStore::SetString(EnergyAdvertWindow::kStartKey, Binary(30 * kHour));
    std::int32_t count = 0;
    EXPECT_EQ(EnergyAdvertWindow::Start(false, platform::DateTime(), count), 0.0);
    EXPECT_EQ(count, 3) << "no reset on an untrusted clock";
    EXPECT_TRUE(game::PrefsStore::HasKey(EnergyAdvertWindow::kStartKey));
    game::PrefsStore::DeleteKey(EnergyAdvertWindow::kStartKey);
    // An advert still counts without trusted time, 3 becoming 4, but writes no start. The next
    // one, with trusted time, makes 5 and stores its own moment because none exists.
    EXPECT_EQ(EnergyAdvertWindow::Record(false, platform::DateTime()), 4);
    EXPECT_FALSE(game::PrefsStore::HasKey(EnergyAdvertWindow::kStartKey)) << "no zero date is stored";
    EXPECT_EQ(EnergyAdvertWindow::Record(true, now), 5);
    EXPECT_EQ(game::PrefsStore::GetString(EnergyAdvertWindow::kStartKey), std::to_string(now.ToBinary()));
}

TEST_F(HomeEnergy, TheRestBonusOfFourHoursWithOneBed) {
    badge->Refresh();
    EXPECT_FALSE(badge->label.Get()->GetGameObject().ActiveSelf()) << "the start base has no bed or sofa";
    // A bed in the saved layout (its blueprint is not in this content pack).
    auto bed = std::make_unique<game::BuildingItem>();
    bed->BlueprintName = "Bed";
    // The model takes ownership, and bed is empty afterwards. The names read next come from this
    // model, so the added item has to reach both the rate and the badge.
    manager->BuildingDataModel()->AddItem(std::move(bed));
    const std::vector<std::string> built = game::hud::EnergyRefillTimer::BuiltNames();
    const auto rate = game::RestBonus::RateFor(built);
    ASSERT_TRUE(rate.has_value());
    ASSERT_EQ(rate->Source, "Bed");
    badge->Refresh();
    EXPECT_EQ(badge->label.Get()->GetText(), game::RestBonus::BadgeText(built));
    EXPECT_TRUE(badge->label.Get()->GetGameObject().ActiveSelf());

    // One bed over four hours adds 24 points: 100 becomes 124, while 190 would become 214 and
    // stops at 200.
    const struct {
        float energy;
        std::int64_t ago;
        float after;
    } cases[] = {
        {100, 4 * kHour, 124},
        {190, 4 * kHour, 200},  // clamped
        {100, -4 * kHour, 100},  // a clock that ran backwards
        {100, 0, 100},
    };
    game::GameManagerMapController& map = manager->Map();
    for (const auto& c : cases) {
        SetEnergy(c.energy);
        map.SetLocationName("Home");
        map.SetTimeAtHome(Binary(c.ago));
        timer->ApplyRestBonus();
        EXPECT_NEAR(manager->Energy().Energy(), c.after, 0.01f) << c.energy << " " << c.ago;
        // Applying the bonus at home must leave a usable moment behind, neither the cleared 0 nor
        // the text of a default DateTime.
        EXPECT_NE(map.TimeAtHome(), "0");
        EXPECT_NE(map.TimeAtHome(), std::to_string(platform::DateTime().ToBinary()));
    }
    // Without trusted time nothing is granted and the moment is kept.
    SetEnergy(100);
    map.SetTimeAtHome(Binary(4 * kHour));
    // The location is still Home and four hours are owed, so only the false flag stops the grant.
    // Keeping the moment means those hours are not lost.
    timer->ApplyRestBonus(false, platform::DateTime());
    EXPECT_EQ(manager->Energy().Energy(), 100.0f);
    EXPECT_EQ(map.TimeAtHome(), Binary(4 * kHour)) << "no zero date replaces it";
    // Away from home the time at home is cleared.
    map.SetLocationName("Level02");
    timer->ApplyRestBonus();
    EXPECT_EQ(map.TimeAtHome(), "0");
}

// Below the maximum of 200 the label shows the time, 95 seconds as 01:35. At the maximum the
// object is hidden and its text emptied too, so no old time stays in it.
TEST_F(HomeEnergy, TheCountdownRunsBelowFullEnergyOnly) {
    SetEnergy(100);
    timer->Refresh(95);
    EXPECT_TRUE(timer->timerObject.Get()->ActiveSelf());
    EXPECT_EQ(timer->timerLabel.Get()->GetText(), "01:35");
    SetEnergy(200);
    timer->Refresh(95);
    EXPECT_FALSE(timer->timerObject.Get()->ActiveSelf());
    EXPECT_EQ(timer->timerLabel.Get()->GetText(), "");
}

// Gold refills, advert refills, spending elsewhere while the popup is open and
// restarts of the view in a fixed random order: the gold spent on energy is
// the refills paid times the price, and the energy never passes its maximum.
TEST_F(HomeEnergy, RandomRefillsNeverOverpayOrOverfill) {
    // The standard fixes mt19937's output for a seed, and the raw numbers are reduced with %
    // instead of a distribution, so the steps are the same on every platform. Cases 3 and 5 draw a
    // second number; adding or moving a draw changes the steps after it.
    std::mt19937 random(20270102);
    SetGold(500);
    SetEnergy(0);
    std::int32_t spentOnEnergy = 0;
    std::int32_t refills = 0;
    platform::Connection watch;
    for (int step = 0; step < 300; ++step) {
        const std::int32_t goldBefore = manager->Currency().Gold();
        switch (random() % 6) {
            case 0: shop->Open(); break;
            case 1:
                shop->BuyWithGold();
                // A refill counts only when the bar stands at 200 and gold fell by exactly the
                // price, while spentOnEnergy takes up any fall in gold. Gold lost without a refill
                // therefore breaks the equality at the end.
                if (manager->Energy().Energy() == 200.0f && goldBefore - manager->Currency().Gold() == shop->price)
                    ++refills;
                spentOnEnergy += goldBefore - manager->Currency().Gold();
                break;
            case 2: Advert(); break;
            case 3: manager->Currency().SpendGold(static_cast<std::int32_t>(random() % 40), "Elsewhere"); break;
            case 4: shop->StartWindow(); break;
            case 5:
                // Topping up below 60, twice the price, keeps refills affordable during the run,
                // and the energy spent next makes room for them.
                if (manager->Currency().Gold() < 60) manager->Currency().AddGold(100, "Test");
                manager->Energy().SpendEnergy(static_cast<float>(random() % 120), true, "Run");
                break;
        }
        ASSERT_LE(manager->Energy().Energy(), 200.0f) << "step " << step;
        ASSERT_GE(manager->Currency().Gold(), 0);
    }
    // Without a single refill the equality below would hold as 0 = 0 and prove nothing.
    EXPECT_GT(refills, 0);
    EXPECT_EQ(spentOnEnergy, refills * shop->price);
}

}  // namespace
}  // namespace gametest
