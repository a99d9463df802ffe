// The lot cell binders on the shop's lot table: price buttons (currency,
// discount, text case, a lot whose price cannot be found), purchase counters,
// promotion countdowns in whole seconds, and the keys of many cells bound,
// unbound and changed at random.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ui/LotUIElement.h"
#include "platform/ui/widgets/Image.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "tests/game/monetisation/ShopWorld.h"
#include "tests/game/monetisation/shop/LotCellFixture.h"

namespace shoptest {
namespace {

using game::PurchaseUIElement;
using game::TextCase;

// Binds hand-built lot cells to the price, counter and promotion binders and checks what the cells
// show as lots, purchases and the clock change. Each test calls Start first, with its own extra
// rows, since the controllers and binders do not exist before that. Bind returns a key of zero or
// more, or -1 when a binder refuses the cell, and Unbind takes that key back. After a bind,
// updates reach the cell through lot changes, recorded purchases, or Process and Tick for
// promotions, so the tests trigger those and then read the cell's widgets directly.
class LotBindersTest : public ShopWorld {
protected:
    // Called from each test and not from SetUp, because the tables differ per test. The binders
    // copy the two controller pointers when they are built, so StartShop has to come first.
    void Start(ShopTables rows = {}) {
        StartShop(std::move(rows));
        binders = std::make_unique<LotBinders>(purchases, promotions);
    }
    // The id must be in the lot table: the result of GetLot is dereferenced without a check.
    game::LotEntity& LotOf(std::int32_t id) { return *purchases->GetLot(id); }

    std::unique_ptr<LotBinders> binders;
};

TEST_F(LotBindersTest, PriceButtonShowsCurrencyPriceAndDiscount) {
    ShopTables rows;
    rows.options.push_back(Option(30, "", 80, 1, 0, "", 0.25f));
    // A real-money option carries a bundle id and a row price of 0, so its price has to come from
    // the store entry set for that bundle below.
    rows.options.push_back(Option(31, "bundle31", 0, 1, 0, "", 0.3f));
    rows.lots.push_back(Lot(30, CurrencyType::Gold, "30"));
    rows.lots.push_back(Lot(31, CurrencyType::Real, "31"));
    store.Price("bundle31", "4.99");
    store.Price("bundle1", "1.99");
    Start(std::move(rows));
    struct Case {
        std::int32_t lot;
        const char* discount;  // "" without one
        bool gold, real, ads;
    };
    // Lots 1 to 4 come from the shop world's own tables and cover the cases without a discount.
    // Lot 4 expects all three currency icons off.
    const Case cases[] = {
        {30, "25%", true, false, false},
        {31, "30%", false, true, false},
        {1, "", false, true, false},
        {2, "", true, false, false},
        {3, "", false, false, true},
        {4, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lot " + std::to_string(c.lot));
        LotCell cell("Cell" + std::to_string(c.lot));
        ASSERT_GE(binders->prices->Bind(*cell.container, LotOf(c.lot)), 0);
        // Copied by value, so the expectations below work on a snapshot of the controller's
        // answer.
        const game::PurchaseOption info = *purchases->GetPriceInfo(c.lot);
        const bool discounted = *c.discount != 0;
        EXPECT_EQ(cell.discountText->GetText(), c.discount);
        EXPECT_EQ(cell.withDiscount->ActiveSelf(), discounted);
        EXPECT_EQ(cell.withoutDiscount->ActiveSelf(), !discounted);
        EXPECT_EQ(cell.goldIcon->ActiveSelf(), c.gold);
        EXPECT_EQ(cell.realIcon->ActiveSelf(), c.real);
        EXPECT_EQ(cell.adsIcon->ActiveSelf(), c.ads);
        // With a discount the main text carries the reduced price and the old price text carries
        // the full one; without a discount the main text carries the full price and the old price
        // text is disabled.
        const float shown = discounted ? info.DiscountedPrice : info.Price;
        if (info.Price < 0) {
            // Ad and free lots have no price (-1): the button shows its label alone.
            EXPECT_FALSE(cell.priceText->Enabled()) << "shown: " << cell.priceText->GetText();
            EXPECT_FALSE(cell.oldPriceText->Enabled());
            continue;
        }
        EXPECT_EQ(cell.priceText->GetText(), platform::Format("{0} {1}", shown, info.Currency));
        EXPECT_EQ(cell.oldPriceText->Enabled(), discounted) << "no old price without a discount";
        if (discounted) {
            EXPECT_EQ(cell.oldPriceText->GetText(), platform::Format("{0} {1}", info.Price, info.Currency));
        }
    }
    // The loop compares with the controller's own numbers, so an error shared by both sides would
    // pass there. This check pins one price as a literal: row 30 has price 80, and 80 is what the
    // button shows beside its 25% discount.
    LotCell cell("Gold");
    binders->prices->Bind(*cell.container, LotOf(30));
    EXPECT_EQ(cell.priceText->GetText(), "80 " + purchases->GetPriceInfo(30)->Currency);
}

TEST_F(LotBindersTest, TextCaseAndBlankValues) {
    struct Case {
        TextCase textCase;
        const char* value;
        const char* shown;  // null: the text is disabled
    };
    // ToUpper wraps the text in a tag and leaves the letters as they are, while the other modes
    // change the string itself. ToTitle also lowers the rest of each word, so "NOW" becomes "Now".
    // A value of blanks counts as empty and disables the text.
    const Case cases[] = {
        {TextCase::ToUpper, "buy now", "<uppercase>buy now</uppercase>"},
        {TextCase::DontModify, "Buy Now", "Buy Now"},
        {TextCase::ToLower, "Buy NOW", "buy now"},
        {TextCase::ToUpperFirst, "buy now", "Buy now"},
        {TextCase::ToTitle, "buy NOW", "Buy Now"},
        {TextCase::ToUpper, "   ", nullptr},
        {TextCase::DontModify, "", nullptr},
    };
    for (const Case& c : cases) {
        auto& go = platform::GameObject::Create("Price");
        auto& element = go.AddComponent<PurchaseUIElement>();
        auto& text = ChildOf(go, "Text").AddComponent<platform::Text>();
        // A starting text that matches no case, so a SetText that writes nothing would be noticed.
        text.SetText("before");
        element.textCase = c.textCase;
        element.SetText(&text, c.value);
        element.SetText(nullptr, c.value);  // a missing text is skipped
        EXPECT_EQ(text.Enabled(), c.shown != nullptr) << c.value;
        if (c.shown) {
            EXPECT_EQ(text.GetText(), c.shown);
        }
    }
    // 0.3f lies slightly above 0.3, so a hundred times it is a little over 30; cut to seven digits
    // it prints as "30". 0.125 is exact in binary and keeps its half percent.
    EXPECT_EQ(PurchaseUIElement::PercentText(0.3f), "30") << "at most seven significant digits";
    EXPECT_EQ(PurchaseUIElement::PercentText(0.125f), "12.5");
}

TEST_F(LotBindersTest, ALotWithoutPriceHidesEveryBoundButton) {
    Start();
    ExpectError("lot 2 names the option 2");
    ExpectError("Cant Get Purchase for LOT 2");
    // Two cells share lot 2 to show that a failed price reaches both of them and does not stop at
    // the first. The cell on lot 1 is the control that must stay visible.
    LotCell a("A"), b("B"), c("C");
    ASSERT_GE(binders->prices->Bind(*a.container, LotOf(2)), 0);
    ASSERT_GE(binders->prices->Bind(*b.container, LotOf(2)), 0);
    ASSERT_GE(binders->prices->Bind(*c.container, LotOf(1)), 0);
    // The lot's option leaves the table: its price can no longer be found.
    ShopTables rows;
    // The default tables hold the shop world's options; removing option 2 leaves lot 2 in place
    // with a reference to an option that no longer exists.
    std::erase_if(rows.options, [](const game::PurchaseOptionConfig& o) { return o.Id == 2; });
    lots->InjectBalance(rows.options);
    lots->Initialize();
    // The bound cells are refreshed by the lot's change event, so it is raised by hand once the
    // new table is in force.
    LotOf(2).RaiseChanged();
    EXPECT_FALSE(a.price->GetGameObject().ActiveSelf());
    EXPECT_FALSE(b.price->GetGameObject().ActiveSelf()) << "the second cell keeps no stale price";
    EXPECT_TRUE(c.price->GetGameObject().ActiveSelf()) << "another lot's cell";
    LotCell late("Late");
    // Binding fails with -1 here and still hides the button, so a refused cell does not show a
    // price left over from its template.
    EXPECT_EQ(binders->prices->Bind(*late.container, LotOf(2)), -1);
    EXPECT_FALSE(late.price->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("Cant Get Purchase for LOT 2"));
}

TEST_F(LotBindersTest, ATapRaisesBuyClickedUntilTheCellIsUnbound) {
    Start();
    // Declared before the connection, so it is destroyed after it; the handler writes to it by
    // reference.
    std::vector<std::int32_t> bought;
    platform::Connection heard = binders->prices->BuyClicked.Connect([&](std::int32_t lot) { bought.push_back(lot); });
    LotCell cell("Cell");
    const int key = binders->prices->Bind(*cell.container, LotOf(2));
    cell.button->onClick.Invoke();
    EXPECT_EQ(binders->prices->Unbind(key), cell.container);
    // The second tap comes after the unbind. A single 2 in `bought` proves both that the first tap
    // arrived and that this one did not.
    cell.button->onClick.Invoke();
    EXPECT_EQ(bought, std::vector<std::int32_t>{2});
    EXPECT_EQ(binders->prices->Unbind(key), nullptr) << "a key already released";
    LotCell bare("Bare");
    // The Price child object still exists; only the container's panel list is emptied. The binder
    // finds the button through that list, so the cell now counts as having none.
    bare.container->childPanels.clear();
    EXPECT_EQ(binders->prices->Bind(*bare.container, LotOf(2)), -1) << "a cell without a price button";
}

TEST_F(LotBindersTest, CounterShowsPurchasesLeftAndHidesForUnlimited) {
    Start();
    // Lot 3 has a limit of 3, lot 2 none.
    LotCell fresh("Fresh"), unlimited("Unlimited");
    const int key = binders->limits->Bind(*fresh.container, LotOf(3));
    binders->limits->Bind(*unlimited.container, LotOf(2));
    EXPECT_TRUE(fresh.counter->GetGameObject().ActiveSelf());
    EXPECT_EQ(fresh.counterText->GetText(), "3");
    EXPECT_FALSE(unlimited.counter->GetGameObject().ActiveSelf()) << "an unlimited lot shows no counter";
    // No rebind follows: the text of the bound cell has to change from 3 to 2 through the purchase
    // alone.
    purchases->RecordPurchase(3);
    EXPECT_EQ(fresh.counterText->GetText(), "2") << "limit 3 after one purchase";
    LotCell late("Late");
    binders->limits->Bind(*late.container, LotOf(3));
    EXPECT_EQ(late.counterText->GetText(), "2");
    EXPECT_EQ(binders->limits->Unbind(key), fresh.container);
    EXPECT_EQ(binders->limits->Unbind(key), nullptr);
    // The second purchase leaves 3 - 2 = 1. The cell still bound shows 1, while the released one
    // keeps the 2 it had when it was unbound.
    purchases->RecordPurchase(3);
    EXPECT_EQ(fresh.counterText->GetText(), "2") << "an unbound cell hears nothing";
    EXPECT_EQ(late.counterText->GetText(), "1");
    LotCell bare("Bare");
    bare.container->childPanels.clear();
    // Unlike the price binder, which answers -1 for a bare cell, the counter binder hands out a
    // key, so callers cannot read a valid key as proof that a counter exists.
    EXPECT_GE(binders->limits->Bind(*bare.container, LotOf(3)), 0) << "a key also without a counter";
}

TEST_F(LotBindersTest, ALotWithoutIconLogsAndHidesTheIcon) {
    ShopTables rows;
    rows.lots.push_back(Lot(60, CurrencyType::Gold, "2"));
    rows.lots.back().Icon = "";
    // The name key appears in the logged message, so it is set to a value that the error check can
    // recognise.
    rows.lots.back().NameKey = "Shop/Lot_60_Name";
    rows.lots.push_back(Lot(61, CurrencyType::Gold, "2"));
    rows.lots.back().Icon = "icon_lot_61";
    Start(std::move(rows));
    ExpectError("[LotUIElement] lot 60 (Shop/Lot_60_Name)");
    auto& go = platform::GameObject::Create("Info");
    // Switched off before the component is added, so that it is enabled with its icon already
    // assigned.
    go.SetActive(false);
    auto& info = go.AddComponent<game::LotUIElement>();
    auto& icon = ChildOf(go, "Icon").AddComponent<platform::Image>();
    info.icon = &icon;
    go.SetActive(true);
    // The lot with an icon goes first. The image is then known to be enabled, and its disabled
    // state after lot 60 is a result of the empty name.
    info.InitializeLot(LotOf(61));
    EXPECT_TRUE(icon.Enabled());
    EXPECT_EQ(info.Lot()->LotId, 61);
    info.InitializeLot(LotOf(60));
    EXPECT_FALSE(icon.Enabled()) << "an empty icon name hides the icon";
    EXPECT_TRUE(log.Contains("[LotUIElement] lot 60 (Shop/Lot_60_Name)"));
}

// In milliseconds, 3,600 seconds times 1,000, to match the promotion clock it is added to.
constexpr std::int64_t kHour = 3'600'000;

// A promotion that runs once from start to end at half price. `ids` is the text list of the lots
// it sells, separate from the promotion's own id.
game::PromoBalance PromoRow(std::int32_t id, std::string ids, platform::DateTime start, platform::DateTime end) {
    game::PromoBalance row;
    row.PromoId = id;
    row.Ids = std::move(ids);
    row.StartTime = start;
    row.ExpiredTime = end;
    row.Discount = 0.5f;
    row.Period = 10 * 24 * 3600;  // a long pause: no second window in the test
    return row;
}

TEST_F(LotBindersTest, APromotionStartingLateCountsDownInWholeSeconds) {
    ShopTables rows;
    // Promotion 3 sells lot 2: its id is lot 3's id, which must not matter.
    rows.promos.push_back(PromoRow(3, "2", At(1, 11), At(1, 13)));
    Start(std::move(rows));
    // The second cell is bound to lot 3, the lot whose id equals the promotion's. It would start
    // counting if the binder looked promotions up by their own id.
    LotCell cell("Lot2"), other("Lot3");
    // Binding succeeds although no promotion runs yet: the key is valid and the panel waits hidden
    // until one starts.
    const int key = binders->promos->Bind(*cell.container, LotOf(2));
    const int otherKey = binders->promos->Bind(*other.container, LotOf(3));
    ASSERT_GE(key, 0);
    EXPECT_FALSE(cell.promo->GetGameObject().ActiveSelf()) << "no promotion yet";
    EXPECT_FALSE(binders->promos->IsCounting(key));

    // Moving the clock comes first and Process after it, because Process is the step that starts
    // and ends promotions by the current time.
    promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(At(1, 11)));
    promotions->Process();
    ASSERT_TRUE(binders->promos->IsCounting(key));
    EXPECT_TRUE(cell.promo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(other.promo->GetGameObject().ActiveSelf()) << "a promotion id is not a lot id";
    EXPECT_FALSE(binders->promos->IsCounting(otherKey));

    // Read after the start so that the steps compare differences; the test then does not depend on
    // how much time the countdown began with.
    const auto first = static_cast<std::int64_t>(cell.timer->Remaining().TotalMilliseconds());
    struct Step {
        float seconds;
        std::int64_t elapsedMs;
    };
    // Seconds gather until they pass one; then they count, rounded half to even.
    const Step steps[] = {{0.5f, 0}, {0.4f, 0}, {0.2f, 1000}, {0.9f, 1000}, {1.5f, 3000}, {2.5f, 5000}};
    // 0.5 + 0.4 + 0.2 = 1.1 passes one and counts 1. Then 0.9 waits, and 0.9 + 1.5 = 2.4 counts 2.
    // The last 2.5 also counts 2, its even neighbour. The sum restarts at zero after each count:
    // with the remainders 0.1 and 0.5 carried over, the last step would reach 3.0 and the total
    // 6,000 ms.
    for (const Step& s : steps) {
        binders->promos->Tick(s.seconds);
        EXPECT_EQ(first - static_cast<std::int64_t>(cell.timer->Remaining().TotalMilliseconds()), s.elapsedMs) << s.seconds;
    }
    // One hour beyond the end, so the result does not hang on how the exact end moment is treated.
    promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(At(1, 13)) + kHour);
    promotions->Process();
    EXPECT_FALSE(binders->promos->IsCounting(key)) << "ended";
    binders->promos->Unbind(key);
    EXPECT_FALSE(cell.promo->GetGameObject().ActiveSelf());
    // These three calls must leave the free keys untouched. If releasing a key twice made it
    // available twice, the next two binds would receive the same key and their cells would share
    // one countdown.
    binders->promos->Unbind(-1);
    binders->promos->Unbind(key);  // twice
    binders->promos->Unbind(40);   // never handed out
    LotCell next("Next"), after("After");
    const int a = binders->promos->Bind(*next.container, LotOf(2));
    const int b = binders->promos->Bind(*after.container, LotOf(2));
    EXPECT_NE(a, b) << "a stray unbind hands no key out twice";
    // Built without the promotion panel, which this binder needs; it answers -1 like the price
    // binder does without a button.
    LotCell bare("Bare", false);
    EXPECT_EQ(binders->promos->Bind(*bare.container, LotOf(2)), -1);
}

TEST_F(LotBindersTest, BindingOnARunningPromotionCountsAtOnce) {
    ShopTables rows;
    rows.promos.push_back(PromoRow(1, "2", At(1, 9), At(1, 12)));
    Start(std::move(rows));
    promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(At(1, 10)));
    // Runs before the bind, the reverse of the test above. No Process follows, so Bind itself has
    // to find the running promotion and start the countdown.
    promotions->Process();
    LotCell cell("Cell");
    const int key = binders->promos->Bind(*cell.container, LotOf(2));
    EXPECT_TRUE(binders->promos->IsCounting(key));
    EXPECT_TRUE(cell.promo->GetGameObject().ActiveSelf());
}

// Seeded binds, unbinds and lot changes over 60 cells in the price and
// counter binders: live keys are unique, a change reaches exactly the cells
// bound to its lot, and unbound cells hear nothing.
TEST_F(LotBindersTest, KeysOverSixtyCellsStayApart) {
    Start();
    store.Price("bundle1", "1.99");
    store.Price("bundle2", "2.99");
    constexpr int kCells = 60;
    const std::vector<std::int32_t> lotIds{1, 2, 3, 4, 5, 6, 7};
    std::vector<std::unique_ptr<LotCell>> cells;
    // Built without a promotion panel, since the test uses just the price and counter binders.
    for (int i = 0; i < kCells; ++i) cells.push_back(std::make_unique<LotCell>("Cell" + std::to_string(i), false));
    struct Bound {
        std::int32_t lot;
        int priceKey;
        int limitKey;
    };
    std::map<int, Bound> bound;  // by cell index
    // A fixed seed and plain remainders instead of a library distribution: the standard fixes the
    // output of mt19937, so a failing step can be repeated on another platform.
    std::mt19937 random(139);
    for (int step = 0; step < 600; ++step) {
        const int cell = static_cast<int>(random() % kCells);
        const int action = static_cast<int>(random() % 3);
        // Binding a cell that is already bound, or unbinding a free one, falls through to the lot
        // change below, so a step with an unsuitable cell still tests something.
        if (action == 0 && !bound.contains(cell)) {
            const std::int32_t lot = lotIds[random() % lotIds.size()];
            const int priceKey = binders->prices->Bind(*cells[cell]->container, LotOf(lot));
            const int limitKey = binders->limits->Bind(*cells[cell]->container, LotOf(lot));
            ASSERT_GE(priceKey, 0);
            // Compared with live keys alone, because a key that was released may be handed out
            // again.
            for (const auto& [other, b] : bound) {
                ASSERT_NE(b.priceKey, priceKey) << "a price key serves two cells";
                ASSERT_NE(b.limitKey, limitKey) << "a counter key serves two cells";
            }
            bound[cell] = {lot, priceKey, limitKey};
        } else if (action == 1 && bound.contains(cell)) {
            EXPECT_EQ(binders->prices->Unbind(bound[cell].priceKey), cells[cell]->container);
            EXPECT_EQ(binders->limits->Unbind(bound[cell].limitKey), cells[cell]->container);
            bound.erase(cell);
        } else {
            const std::int32_t lot = lotIds[random() % lotIds.size()];
            // Unbound cells are marked too, so that a write to a cell that should hear nothing is
            // caught. The price text is enabled again because a lot without a price disables it,
            // and an old disabled state would look like a fresh update.
            for (auto& c : cells) {
                c->priceText->SetText("stale");
                c->priceText->SetEnabled(true);
                c->counterText->SetText("stale");
            }
            LotOf(lot).RaiseChanged();
            for (int i = 0; i < kCells; ++i) {
                // The expected result comes from the test's own map, so it is independent of the
                // binder's bookkeeping.
                const bool reached = bound.contains(i) && bound[i].lot == lot;
                // A price written, or (for a lot without one) the price text hidden.
                const bool priced = cells[i]->priceText->GetText() != "stale" || !cells[i]->priceText->Enabled();
                ASSERT_EQ(priced, reached) << "cell " << i << " lot " << lot;
                ASSERT_EQ(cells[i]->counterText->GetText() != "stale", reached) << "cell " << i << " lot " << lot;
            }
        }
    }
    // After the 600 steps the binder's index by lot must match the map exactly: a missing key or
    // one left from an unbound cell fails the comparison. A lot with no bound cell expects an
    // empty set.
    for (std::int32_t lot : lotIds) {
        std::set<int> expected;
        for (const auto& [cell, b] : bound)
            if (b.lot == lot) expected.insert(b.priceKey);
        EXPECT_EQ(binders->prices->KeysOf(lot), expected) << lot;
    }
}

}  // namespace
}  // namespace shoptest
