// The shop's tables and lots: the time-span text of a cooldown, the checks
// of the tables, a fresh game, lock chains and the day cooldown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tests/game/monetisation/ShopWorld.h"

namespace shoptest {
namespace {

// The first read must give typed values and defaults. The second must throw a JsonFieldError whose
// text carries both the parse message and the field's name, so that a bad row can be found in its
// table.
TEST(ShopRows, ACooldownReadsAsTimeSpanTextAndBadTextNamesTheField) {
    std::vector<game::LotConfig> rows;
    platform::Json::ReadInto(
        R"([{"LotId": 3, "Currency": 2, "Cooldown": "1.00:00:00"}, {"LotId": 4, "Cooldown": "00:30:00"}, {"LotId": 5}])",
        rows, platform::JsonStyle::Framework);
    ASSERT_EQ(rows.size(), 3u);
    // The day part before the dot is optional: 1.00:00:00 is one day and 00:30:00 is thirty
    // minutes, while a row without the key keeps a zero span.
    EXPECT_EQ(rows[0].Cooldown, platform::TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(rows[0].Currency, CurrencyType::Gold);
    EXPECT_EQ(rows[1].Cooldown, platform::TimeSpan(0, 30, 0));
    EXPECT_EQ(rows[2].Cooldown, platform::TimeSpan::Zero());
    EXPECT_EQ(rows[2].PurchaseLimit, -1) << "unlimited unless the row says otherwise";
    try {
        platform::Json::ReadInto(R"([{"LotId": 3, "Cooldown": "a day"}])", rows, platform::JsonStyle::Framework);
        // Reached only when the bad text was accepted; without it a read that throws nothing would
        // pass.
        ADD_FAILURE() << "read";
    } catch (const platform::JsonFieldError& error) {
        EXPECT_NE(std::string(error.what()).find("TimeSpan :Parse Error: a day"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Cooldown"), std::string::npos) << error.what();
    }
}

// One entry has a count and a UTC time, the other is what an unbought lot holds, count 0 and a
// default time, so the round trip covers both.
TEST(ShopRows, SavedLotsReadBackEqual) {
    game::LotsData data;
    data.ShopItemDatas[3] = {3, 2, platform::DateTime(2026, 1, 1, 10, 0, 0, platform::DateTimeKind::Utc)};
    data.ShopItemDatas[12] = {12, 0, platform::DateTime()};
    game::LotsData back;
    platform::Json::ReadInto(platform::Json::Write(data, platform::JsonStyle::Framework, false), back,
                             platform::JsonStyle::Framework);
    EXPECT_EQ(back.ShopItemDatas, data.ShopItemDatas);
}

class ShopModel : public ShopWorld {};

TEST_F(ShopModel, AFreshGameHasAnEntryOfCountZeroForEveryLot) {
    StartShop();
    EXPECT_EQ(lots->ShopItemDatas().size(), 7u);
    for (const auto& [id, entry] : lots->ShopItemDatas()) {
        EXPECT_EQ(entry.LotId, id);
        EXPECT_EQ(entry.PurchaseCount, 0);
        EXPECT_EQ(entry.LastPurchaseTime, platform::DateTime());
    }
    EXPECT_EQ(lots->LatestPurchaseTime(), platform::DateTime());
    EXPECT_EQ(purchases->Lots().size(), 7u);
    // The option text "3,4" of lot 3 becomes a list of ids in the order written.
    EXPECT_EQ(lots->OptionIds(3), (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ShopModel, CountsGrowAndLimitsHold) {
    StartShop();
    // Registers straight in the model, so no price or store takes part. Lot 1 has the limit -1,
    // lot 5 below has the limit 1.
    for (int i = 0; i < 5; ++i) lots->RegisterPurchase(1, now);
    EXPECT_EQ(Count(1), 5);
    EXPECT_TRUE(lots->CanPurchase(1)) << "limit -1 never sells out";
    EXPECT_TRUE(lots->CanPurchase(5));
    // Later than the fixture's 1 January 10:00 used for lot 1, so the latest purchase time must
    // come from lot 5.
    lots->RegisterPurchase(5, At(2, 8));
    EXPECT_FALSE(lots->CanPurchase(5));
    EXPECT_EQ(lots->LatestPurchaseTime(), At(2, 8));
    lots->ResetLotLimit(5);
    EXPECT_TRUE(lots->CanPurchase(5));
    EXPECT_EQ(lots->ShopItemDatas().at(5).LastPurchaseTime, At(2, 8)) << "a reset keeps the time";
    EXPECT_FALSE(lots->CanPurchase(99)) << "no such lot";
}

// Row numbers in the messages count from 0. The default tables hold 8 options, 2 categories and 7
// lots, so the added option is row 8, the category row 2, lot 8 row 7 and lot 9 row 8. A change to
// the default tables shifts these numbers.
TEST_F(ShopModel, BadReferencesAreLoggedWithTableRowAndFieldAndTheRestLoads) {
    ShopTables shopTables;
    shopTables.options.push_back(Option(2, "dup", 5));
    shopTables.categories.push_back({"Best", 9});
    shopTables.lots.push_back(Lot(8, CurrencyType::Gold, "2, 77", 1, 0, "1,55"));
    shopTables.lots.push_back(Lot(9, CurrencyType::Gold, "2"));
    shopTables.lots.back().Category = "Nowhere";
    StartShop(shopTables);
    const std::vector<std::string> expected{
        "[Shop] Scripts.Shop.Model.PurchaseOptionConfig row 8, Id: the id 2 repeats an earlier row",
        "[Shop] Scripts.Shop.Model.CategoryConfig row 2, Name: the category 'Best' repeats an earlier row",
        "[Shop] Scripts.Shop.Model.LotConfig row 8, Category: lot 9 names the category 'Nowhere'",
        "[Shop] Scripts.Shop.Model.LotConfig row 7, PurchaseOptions: lot 8 names the option 77",
        "[Shop] Scripts.Shop.Model.LotConfig row 7, LockOnIDs: lot 8 is locked on 55",
    };
    for (const std::string& line : expected) ExpectError(line);
    for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line, platform::LogLevel::Error)) << line;
    // Equal sizes mean that nothing beyond the five expected lines was logged.
    EXPECT_EQ(log.Errors().size(), expected.size());
    EXPECT_EQ(lots->GetOption(2).HardPrice, 100) << "the first row of an id stays";
    EXPECT_EQ(lots->Categories().size(), 2u);
    // An unknown category drops the whole lot, while an unknown option or lock drops just that id:
    // lot 8 keeps option 2 and its lock on 1. That leaves 7 + 1 = 8 lots.
    EXPECT_EQ(lots->FindLot(9), nullptr);
    EXPECT_EQ(lots->OptionIds(8), std::vector<std::int32_t>{2});
    EXPECT_EQ(lots->LockIds(8), std::vector<std::int32_t>{1});
    EXPECT_EQ(purchases->Lots().size(), 8u);
}

// A lot is available when its own limit is not used up and none of its lock lots is available. So
// 12 starts open: its lock 11 is itself shut by 10. Buying 10 opens 11, and that shuts 12 again
// until 11 is sold out.
TEST_F(ShopModel, LockChainsDecideAvailability) {
    // 10 <- 11 <- 12 (each locked on the one before); 13 locked on 10 and 14.
    ShopTables shopTables;
    // Replaces the default lots but keeps the default options and categories, so option 2 and the
    // category "Best" still resolve.
    shopTables.lots = {Lot(10, CurrencyType::Gold, "2", 1), Lot(11, CurrencyType::Gold, "2", 1, 0, "10"),
                   Lot(12, CurrencyType::Gold, "2", 1, 0, "11"), Lot(13, CurrencyType::Gold, "2", 1, 0, "10,14"),
                   Lot(14, CurrencyType::Gold, "2", -1)};
    StartShop(shopTables);
    struct Step {
        std::vector<std::int32_t> bought;
        std::vector<bool> available;  // lots 10 to 14
    };
    // The steps build on each other: purchases are not undone between rows, so the last row has
    // 10, 11 and 12 all sold out.
    const Step steps[] = {
        {{}, {true, false, true, false, true}},
        {{10}, {false, true, false, false, true}},
        {{11}, {false, false, true, false, true}},
        {{12}, {false, false, false, false, true}},
    };
    for (const Step& step : steps) {
        for (std::int32_t lot : step.bought) lots->RegisterPurchase(lot, now);
        for (std::int32_t lot = 10; lot <= 14; ++lot)
            EXPECT_EQ(purchases->IsAvailable(lot), step.available[static_cast<std::size_t>(lot - 10)])
                << "lot " << lot << " after buying " << (step.bought.empty() ? 0 : step.bought[0]);
    }
    // Its lock 10 is sold out by now, but 14 can still be bought, and one available lock is enough
    // to keep 13 shut.
    EXPECT_FALSE(purchases->IsAvailable(13)) << "an unlimited lock never sells out";
}

// 12 is not locked on 10 directly, so its signal shows that a change travels through 11 along the
// whole chain.
TEST_F(ShopModel, AChangeOfALockLotReachesTheLotsItLocks) {
    ShopTables shopTables;
    shopTables.lots = {Lot(10, CurrencyType::Gold, "2", 1), Lot(11, CurrencyType::Gold, "2", 1, 0, "10"),
                   Lot(12, CurrencyType::Gold, "2", 1, 0, "11")};
    StartShop(shopTables);
    std::vector<std::int32_t> changed;
    std::vector<platform::Connection> watching;
    for (const auto& [id, lot] : purchases->Lots())
        watching.push_back(lot->Changed.Connect([&changed](game::LotEntity& l) { changed.push_back(l.LotId()); }));
    lots->RegisterPurchase(10, now);
    // The order of the signals is left open by sorting. Sorting keeps duplicates, so a lot that
    // signals twice would still fail the comparison.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::int32_t>{10, 11, 12})) << "each once";
}

TEST_F(ShopModel, ACircleOfLocksIsCutWithAnError) {
    ExpectError("closes a circle of locks");
    ShopTables shopTables;
    shopTables.lots = {Lot(10, CurrencyType::Gold, "2", 1, 0, "12"), Lot(11, CurrencyType::Gold, "2", 1, 0, "10"),
                   Lot(12, CurrencyType::Gold, "2", 1, 0, "11")};
    StartShop(shopTables);
    EXPECT_TRUE(log.Contains("LockOnIDs: the lock on 10 closes a circle of locks", platform::LogLevel::Error));
    // Cutting the circle removes one lock and no lot.
    EXPECT_EQ(purchases->Lots().size(), 3u);
    // Built from 10 on: 11's lock on 10 is the one cut, so 11 is free, 12 waits for it and 10 for 12.
    EXPECT_TRUE(purchases->IsAvailable(11));
    // 11 can be bought, so its dependant 12 is shut; and because 12 is shut, it does not hold back
    // 10, which is open in the next check.
    EXPECT_FALSE(purchases->IsAvailable(12));
    EXPECT_TRUE(purchases->IsAvailable(10));
    lots->RegisterPurchase(10, now);  // raises Changed along the chain and returns
    EXPECT_EQ(Count(10), 1);
}

// Three lots separate the conditions: 20 is sold out with a cooldown, 21 is sold out without one,
// and 22 has a cooldown but has sold 2 of 3.
TEST_F(ShopModel, ADayCooldownResetsASoldOutLotAtTheSameTimeNextDay) {
    ShopTables shopTables;
    shopTables.lots = {Lot(20, CurrencyType::Gold, "2", 1, 0, "", platform::TimeSpan(1, 0, 0, 0)),
                   Lot(21, CurrencyType::Gold, "2", 1), Lot(22, CurrencyType::Gold, "2", 3, 0, "", platform::TimeSpan(1, 0, 0, 0))};
    StartShop(shopTables);
    now = At(1, 10);
    lots->RegisterPurchase(20, now);
    lots->RegisterPurchase(21, now);
    lots->RegisterPurchase(22, now);
    lots->RegisterPurchase(22, now);
    struct Case {
        platform::DateTime at;
        bool lot20;
    };
    // Bought on 1 January at 10:00, so the day ends on 2 January at 10:00. The third case is
    // 09:59:59.999, one millisecond short, and must stay sold out; exactly 24 hours is enough.
    const Case cases[] = {{At(1, 23, 59), false},
                          {At(2, 9, 59), false},
                          {At(2, 9, 59).AddMilliseconds(59'999), false},
                          {At(2, 10), true}};
    for (const Case& c : cases) {
        // The cooldown controller reads this field through its clock, so setting it and calling
        // Tick is all that moves time here.
        now = c.at;
        cooldowns->Tick();
        EXPECT_EQ(lots->CanPurchase(20), c.lot20) << c.at.ToString();
    }
    // The reset clears the count but leaves the time of the purchase, not the time of the reset.
    EXPECT_EQ(lots->ShopItemDatas().at(20).LastPurchaseTime, At(1, 10));
    now = At(30, 10);
    cooldowns->Tick();
    EXPECT_FALSE(lots->CanPurchase(21)) << "no cooldown: sold out for good";
    EXPECT_EQ(Count(22), 2) << "not sold out: nothing to reset";
}

} // namespace
} // namespace shoptest
