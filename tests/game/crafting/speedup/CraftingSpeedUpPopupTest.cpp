// The speed-up offer: its price of the time left, what confirming does with
// the gold, the shop and the offer's validity, the earned speed-up, and a
// seeded run of all of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/GameWorld.h"

namespace speeduptest {
namespace {

using game::CraftingSpeedUpPopup;

// Checks the price formula by itself, then drives a popup wired by hand to a settable clock, a
// real event bus and a real gold account. Showing the popup hands it a blueprint, the workbench's
// record and two callbacks, one counting completions and one answering whether the offer still
// holds. A click on the button or a speed-up event then ends the offer, and the tests compare
// gold, completions and shop calls. The closing test repeats these steps in random order against a
// small model of the expected totals.
constexpr std::int32_t kNow = 1'800'000'000;

// The price is two gold per whole minute left, with a floor of 1. For 119 s left, one whole minute
// gives 2; for 3599 s, 59 minutes give 118; 59 s, zero and negative times fall to the floor.
TEST(CraftingSpeedUpPrice, TwoGoldAWholeMinuteLeftAndOneBelowAMinute) {
    struct Case {
        float left;
        std::int32_t price;
    };
    // The hours count: 3,600 s costs 120, not 1; there is no cap.
    const Case cases[] = {{59, 1},    {60, 2},     {119, 2},    {120, 4},  {3599, 118},
                          {3600, 120}, {3660, 122}, {7200, 240}, {0, 1},    {-30, 1}};
    // 7200 s at factor 2 last 3600 s, so a start 3600 - left seconds ago leaves exactly the wanted
    // time. For -30 the start lies 3630 s back, which is a craft 30 s overdue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // A 2 h craft at factor 2 started 3,600 s - left ago.
        EXPECT_EQ(CraftingSpeedUpPopup::PriceFor(7200, 2, kNow - static_cast<std::int32_t>(3600 - c.left), kNow),
                  c.price);
    }
    // Without a clock reading no time has passed.
    EXPECT_EQ(CraftingSpeedUpPopup::PriceFor(600, 1, kNow, std::numeric_limits<std::int32_t>::min()), 20);
    // The two readings lie 2^32 - 1 seconds apart, more than a 32-bit difference can hold. Wrapped
    // around it would be -1, and the craft would look as if it had just begun and cost about 20
    // instead of 1.
    EXPECT_EQ(CraftingSpeedUpPopup::PriceFor(600, 1, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()),
              1)
        << "the difference does not overflow";
}

// Builds the popup without a scene. The component is added while its object is inactive and the
// object is switched on after the fields are wired, so code that runs on activation finds them
// filled.
class SpeedUpPopupTest : public gametest::PrefsWorld {
protected:
    SpeedUpPopupTest() {
        platform::GameObject& object = platform::GameObject::Create("CraftingSpeedUpPopup");
        platform::GameObject& window = platform::GameObject::Create("Window");
        window.GetTransform().SetParent(&object.GetTransform(), false);
        window.SetActive(false);
        auto& title = platform::GameObject::Create("Title").AddComponent<platform::Text>();
        auto& price = platform::GameObject::Create("Price").AddComponent<platform::Text>();
        auto& button = platform::GameObject::Create("Confirm").AddComponent<platform::Button>();
        for (platform::Component* part : std::vector<platform::Component*>{&title, &price, &button})
            part->GetTransform().SetParent(&window.GetTransform(), false);
        object.SetActive(false);
        popup = &object.AddComponent<CraftingSpeedUpPopup>();
        popup->root = &window;
        popup->titleText = &title;
        popup->priceText = &price;
        popup->confirmButton = &button;
        // Reads the member at each call, so a test moves the popup's time by changing now.
        popup->clock = [this] { return now; };
        popup->bus = &bus;
        popup->currency = &currency;
        object.SetActive(true);
        CraftingSpeedUpPopup::ShopOpener() = [this](const std::string& category) { shops.push_back(category); };

        row.BlueprintId = 9001;
        // 600 s at factor 1, started at kNow, are ten whole minutes: the full price is 20 gold.
        row.CraftingTimeDuration = 600;
        blueprint = std::make_unique<game::BlueprintEntity>(row);
        record.TimeStartCraft = kNow;
        record.WorkbenchSpeedFactor = 1;
    }
    // The shop hook is static and its lambda holds this fixture's address; left in place, it would
    // outlive the fixture and reach into the next test.
    ~SpeedUpPopupTest() override { CraftingSpeedUpPopup::ShopOpener() = nullptr; }

    // Both callbacks read the fixture when they are called, so a test can change valid after the
    // popup is shown and the popup sees the new answer.
    void Show() {
        popup->Show(*blueprint, record, [this] { ++completions; }, [this] { return valid; });
    }
    // The label, a blank and the price.
    ::testing::AssertionResult PriceShows(const std::string& price) const {
        const std::string& text = popup->priceText.Get()->GetText();
        // The leading blank keeps "1" from matching a price such as 11 or 21.
        const std::string tail = " " + price;
        // The length is compared first because the subtraction is unsigned and would wrap around
        // for a text shorter than the tail.
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the price text is \"" << text << "\"";
    }
    void Click() { popup->confirmButton.Get()->onClick.Invoke(); }

    // Declared before the currency controller, which takes its address on construction and is
    // destroyed before it.
    framework::EventManager bus;
    game::GameManagerCurrencyController currency{nullptr, &bus};
    CraftingSpeedUpPopup* popup = nullptr;
    game::CraftingBlueprintConfig row;  // the entity keeps a pointer to it
    std::unique_ptr<game::BlueprintEntity> blueprint;
    game::WorkbenchSaveData record;
    std::int32_t now = kNow;
    bool valid = true;
    int completions = 0;
    std::vector<std::string> shops;
};

TEST_F(SpeedUpPopupTest, ThePriceCountsDownWhileShown) {
    Show();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(PriceShows("20"));
    // 600 - 61 leaves 539 s, eight whole minutes, hence 16; another 480 s leave 59 s and the floor
    // of 1. The price text follows at the next step, not when the clock moves.
    now += 61;
    Step();
    EXPECT_TRUE(PriceShows("16"));
    now += 480;
    Step();
    EXPECT_TRUE(PriceShows("1"));
    popup->Hide();
    now += 1;
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(SpeedUpPopupTest, ConfirmingSpendsPaysOrSendsToTheShop) {
    struct Case {
        const char* name;
        bool valid;
        std::int32_t gold;
        std::int32_t goldAfter;
        int completions;
        std::vector<std::string> shops;
    };
    // The clock stands still, so the price is 20 in each case. One gold less leads to the shop and
    // spends nothing; an offer that no longer holds neither spends nor opens the shop, although 25
    // gold would do.
    const Case cases[] = {
        {"enough gold", true, 25, 5, 1, {}},
        {"exactly the price", true, 20, 0, 1, {}},
        {"too little gold", true, 19, 19, 0, {"Coins"}},
        {"the round ended meanwhile", false, 25, 25, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The account carries over from case to case, so it is emptied first; the check avoids
        // spending an amount of zero.
        if (currency.Gold() > 0) currency.SpendGold(currency.Gold(), "test");
        currency.AddGold(c.gold, "test");
        completions = 0;
        shops.clear();
        valid = c.valid;
        Show();
        Click();
        EXPECT_EQ(currency.Gold(), c.goldAfter);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(shops, c.shops);
        EXPECT_FALSE(popup->IsShown()) << "the popup hides in every case";
    }
}

TEST_F(SpeedUpPopupTest, AnEarnedSpeedUpCompletesWithoutGoldWhileTheOfferHolds) {
    currency.AddGold(100, "test");
    Show();
    bus.Publish(game::SpeedUpEvent());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(currency.Gold(), 100);
    bus.Publish(game::SpeedUpEvent());
    EXPECT_EQ(completions, 1) << "a hidden popup completes nothing";
    // The popup still opens for an offer that does not hold; validity decides when the event
    // arrives, which then hides the popup without a completion.
    valid = false;
    Show();
    bus.Publish(game::SpeedUpEvent());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popup->IsShown());
    // Disabled, it listens no more.
    valid = true;
    Show();
    popup->SetEnabled(false);
    bus.Publish(game::SpeedUpEvent());
    EXPECT_EQ(completions, 1);
}

TEST_F(SpeedUpPopupTest, AZeroSpeedFactorIsLoggedAndCountsAsOne) {
    // The factor divides the craft's duration, so zero needs a substitute: counted as one, 600 s
    // keep their price of 20.
    record.WorkbenchSpeedFactor = 0;
    Show();
    EXPECT_EQ(popup->Price(), 20);
    EXPECT_TRUE(log.Contains("speed factor 0"));
}

TEST_F(SpeedUpPopupTest, GoldFallsByExactlyThePricesOfPaidConfirmations) {
    // The seed is fixed and the raw generator output is reduced with %, not with a library
    // distribution, so the same steps come up on each run and platform.
    std::mt19937 random(68);
    std::int32_t expectedGold;
    int expectedCompletions = 0;
    currency.AddGold(1, "test");
    expectedGold = 1;
    for (int step = 0; step < 400; ++step) {
        switch (random() % 5) {
        case 0: {
            const std::int32_t add = static_cast<std::int32_t>(1 + random() % 30);
            currency.AddGold(add, "test");
            expectedGold += add;
            break;
        }
        case 1:
            // May happen while the popup shows, so an offer can lose or regain its validity
            // between showing and confirming.
            valid = !valid;
            break;
        case 2:
            // Up to 699 s after the start, beyond the 600 s craft, so overdue offers at the floor
            // price occur too. The clock may also step back between two showings.
            now = kNow + static_cast<std::int32_t>(random() % 700);
            Show();
            break;
        case 3: {
            // The button can be pressed only while the popup shows.
            if (!popup->IsShown()) break;
            // Taken before the click, which hides the popup whatever its outcome.
            const std::int32_t price = popup->Price();
            Click();
            if (valid && expectedGold >= price) {
                expectedGold -= price;
                ++expectedCompletions;
            }
            break;
        }
        default: {
            // Noted before publishing, because the event itself hides the popup and the answer
            // afterwards would be false.
            const bool shown = popup->IsShown();
            bus.Publish(game::SpeedUpEvent());
            if (shown && valid) ++expectedCompletions;
            break;
        }
        }
        // Compared after each step and stopped at the first difference, so the reported step is
        // the one that went wrong.
        ASSERT_EQ(currency.Gold(), expectedGold) << "step " << step;
        ASSERT_EQ(completions, expectedCompletions) << "step " << step;
    }
}

} // namespace
} // namespace speeduptest
