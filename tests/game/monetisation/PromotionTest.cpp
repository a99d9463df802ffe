// Promotions: the recurring windows (active only inside a window, never in the
// pause after it), a lot's list not used up by a promotion, the frame by frame
// starts and ends, blank rows and price texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/monetisation/ShopWorld.h"

namespace shoptest {
namespace {

// Checks promotions at two levels. The window arithmetic is tested directly through static
// functions of PromoModel, on plain millisecond counts. The other tests start a shop with chosen
// promotion rows, set the clock and process single frames, and read the start and end signals as
// short texts. Those texts collect in one list that FrameAt empties, so each expectation covers
// just the events since the last call.
constexpr std::int64_t kHour = 3'600'000;

TEST(PromoWindows, ActiveOnlyInsideAWindowOfTheCycle) {
    const std::int64_t start = 10 * kHour;
    const std::int64_t end = 12 * kHour;
    struct Case {
        const char* what;
        std::int64_t now;
        // The pause is added to the window's length to give the cycle: a 2 hour window with a 1
        // hour pause repeats every 3 hours, at 10-12, 13-15 and 16-18.
        std::int64_t pauseMs;
        bool active;
        std::int64_t windowStart;
        std::int64_t windowEnd;
    };
    // A window includes its start and excludes its end, so 15:00 less one millisecond is still
    // inside 13-15, and with no pause 12:00 already belongs to 12-14. Outside a window both bounds
    // are expected as 0.
    const Case cases[] = {
        {"before the first start", 9 * kHour, 0, false, 0, 0},
        {"at the start", 10 * kHour, 0, true, 10 * kHour, 12 * kHour},
        {"back to back: 13:00 is in 12:00-14:00", 13 * kHour, 0, true, 12 * kHour, 14 * kHour},
        {"at the end the next window starts", 12 * kHour, 0, true, 12 * kHour, 14 * kHour},
        {"in the pause 12:00-13:00", 12 * kHour + kHour / 2, kHour, false, 0, 0},
        {"the second window 13:00-15:00", 13 * kHour, kHour, true, 13 * kHour, 15 * kHour},
        {"the last moment of the second window", 15 * kHour - 1, kHour, true, 13 * kHour, 15 * kHour},
        {"the third window", 17 * kHour, kHour, true, 16 * kHour, 18 * kHour},
    };
    for (const Case& c : cases) {
        const game::PromoWindow window = game::PromoModel::GetWindow(start, end, c.now, c.pauseMs);
        EXPECT_EQ(window.Active, c.active) << c.what;
        EXPECT_EQ(window.Start, c.windowStart) << c.what;
        EXPECT_EQ(window.End, c.windowEnd) << c.what;
    }
    // With equal start and end and no pause the cycle is 0 long, so there is no length to divide
    // by; the answer must be inactive.
    EXPECT_FALSE(game::PromoModel::GetWindow(start, start, start, 0).Active) << "a window of no length";
    // The index counts from 0: 17:00 is 7 hours after the first start, 7 / 3 gives 2, and window 2
    // starts at 10 + 2 * 3 = 16:00.
    EXPECT_EQ(game::PromoModel::WindowIndex(start, end, 17 * kHour, kHour), 2);
    EXPECT_EQ(game::PromoModel::WindowStart(start, end, 2, kHour), 16 * kHour);
    EXPECT_EQ(game::PromoModel::WindowEnd(start, end, 2, kHour), 18 * kHour);
}

class Promotions : public ShopWorld {
protected:
    // The period is the pause after a window in seconds, not the length of the cycle: 3600 on a
    // 10-12 row brings the next window at 13:00. The ids are a comma separated list of lots.
    static game::PromoBalance Row(std::int32_t id, std::string ids, platform::DateTime start, platform::DateTime end,
                                  std::int32_t period, std::int32_t hardPrice = 0, std::string bundle = "") {
        game::PromoBalance row;
        row.PromoId = id;
        row.Ids = std::move(ids);
        row.StartTime = start;
        row.ExpiredTime = end;
        row.Period = period;
        row.HardPrice = hardPrice;
        row.BundleId = std::move(bundle);
        row.Discount = 0.5f;
        return row;
    }
    // The signals are connected after the shop has started, so the list holds only what happens
    // from then on.
    void Start(std::vector<game::PromoBalance> rows) {
        ShopTables shopTables;
        shopTables.promos = std::move(rows);
        StartShop(shopTables);
        started = promotions->PromoStarted.Connect([this](const game::PromoEntity& e) {
            events.push_back("start " + std::to_string(e.LotId) + " " + Hours(e.StartTime) + "-" + Hours(e.EndTime));
        });
        ended = promotions->PromoEnded.Connect(
            [this](const game::PromoEntity& e) { events.push_back("end " + std::to_string(e.LotId)); });
    }
    // Whole hours since midnight of 1 January. The division drops minutes, so 12:30 would read as
    // 12.
    std::string Hours(std::int64_t ms) const {
        return std::to_string((ms - game::UtcTimeUtils::ToUnixMilliseconds(At(1, 0))) / kHour);
    }
    // One frame at the given time of 1 January.
    std::vector<std::string> FrameAt(int hour, int minute = 0) {
        // The clock has to be set before Process, which judges the windows by it. The exchange
        // hands over the events and leaves an empty list for the next frame.
        promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(At(1, hour, minute)));
        promotions->Process();
        return std::exchange(events, {});
    }
    std::vector<std::string> events;
    platform::Connection started;
    platform::Connection ended;
};

TEST_F(Promotions, APauseBetweenWindowsRunsNothingAndTheNextWindowStillComes) {
    Start({Row(1, "2", At(1, 10), At(1, 12), 3600)});
    using Frames = std::vector<std::string>;
    EXPECT_EQ(FrameAt(9), Frames{}) << "before the start";
    // The clock jumps from 9:00 to 12:30, past the whole first window. No frame fell inside it, so
    // neither a start nor an end is reported for it.
    EXPECT_EQ(FrameAt(12, 30), Frames{}) << "in the pause";
    game::PromoEntity none;
    EXPECT_FALSE(promotions->TryGetActivePromo(2, none));
    EXPECT_EQ(FrameAt(13), Frames{"start 2 13-15"});
    EXPECT_EQ(FrameAt(14, 59), Frames{});
    EXPECT_EQ(FrameAt(15), Frames{"end 2"});
    EXPECT_EQ(FrameAt(16), Frames{"start 2 16-18"}) << "the list is not used up";
    // The pair holds the lot first and the promotion second.
    EXPECT_EQ(promotions->GetActivePromos(), (std::vector<game::PromotionPair>{{2, 1}}));
}

TEST_F(Promotions, BackToBackWindowsEndAndStartInOneFrame) {
    Start({Row(1, "2, 3", At(1, 10), At(1, 12), 0)});
    EXPECT_EQ(FrameAt(10), (std::vector<std::string>{"start 2 10-12", "start 3 10-12"}));
    // All ends come before the first start, so a listener has dropped the old promotion of a lot
    // before it hears of the new one.
    EXPECT_EQ(FrameAt(12), (std::vector<std::string>{"end 2", "end 3", "start 2 12-14", "start 3 12-14"}));
    game::PromoConfig config;
    ASSERT_TRUE(promotions->TryGetActivePromoConfig(3, config));
    EXPECT_EQ(config.PromoId, 1);
}

TEST_F(Promotions, TheFirstPromotionOfALotWhoseWindowHoldsWins) {
    // Row 1 comes first in the table but does not hold at 11:00, so row 2 gets the lot. Row 2's
    // pause of 100000 seconds is almost 28 hours, which keeps it from returning that day, and at
    // 14:00 row 1 takes over.
    Start({Row(1, "2", At(1, 14), At(1, 16), 0), Row(2, "2", At(1, 10), At(1, 12), 100000), Row(3, "", At(1, 0), At(1, 23), 0)});
    EXPECT_EQ(promoModel->PromoConfigs().size(), 2u) << "a row with blank ids makes no promotion";
    EXPECT_EQ(FrameAt(11), std::vector<std::string>{"start 2 10-12"});
    game::PromoEntity entity;
    ASSERT_TRUE(promotions->TryGetActivePromo(2, entity));
    EXPECT_EQ(entity.PromoId, 2);
    EXPECT_EQ(FrameAt(14), (std::vector<std::string>{"end 2", "start 2 14-16"}));
    EXPECT_TRUE(promotions->TryGetActivePromo(2, entity));
    EXPECT_EQ(entity.PromoId, 1);
}

TEST_F(Promotions, ThePriceTextOfEachCurrency) {
    Start({Row(7, "1", At(1, 10), At(1, 12), 0, 250, "promo_bundle")});
    store.Price("promo_bundle", "2.49", "EUR");
    // The text is looked up by promotion id, 7, not by lot id, 1. Gold shows the row's hard price
    // and Real the store's price of the row's bundle; the other two have no text.
    EXPECT_EQ(promotions->GetPriceText(7, CurrencyType::Gold), "250");
    EXPECT_EQ(promotions->GetPriceText(7, CurrencyType::Real), "2.49 EUR");
    EXPECT_EQ(promotions->GetPriceText(7, CurrencyType::Ads), "");
    EXPECT_EQ(promotions->GetPriceText(7, CurrencyType::Free), "");
}

TEST_F(Promotions, TheClockFollowsTheFramesUnscaledTime) {
    Start({Row(1, "2", At(1, 10), At(1, 12), 0)});
    // This is 50 ms before noon. The first Step must still fall in 10-12 and the second must cross
    // into 12-14, so the test depends on the length of the fixture's frame.
    promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(At(1, 11, 59)) + 59'950);
    Step();
    EXPECT_TRUE(promoModel->HasActivePromo(2));
    Step();
    // The clock moves by whole frames and need not land on noon exactly, hence "at least".
    EXPECT_GE(promotions->ClockMs(), game::UtcTimeUtils::ToUnixMilliseconds(At(1, 12)));
    EXPECT_TRUE(promoModel->HasActivePromo(2)) << "the next window began as this one ended";
    // HasActivePromo is true on both sides of noon, so only the events show that one window was
    // closed and another opened.
    EXPECT_EQ(events, (std::vector<std::string>{"start 2 10-12", "end 2", "start 2 12-14"}));
}

} // namespace
} // namespace shoptest
