// A seeded run of purchases in every currency with scripted store answers
// (some held and answered later), ads that finish, fail or are skipped, other
// placements' outcomes, random coin balances and cooldown resets: the coins
// spent are the prices of the coin purchases that succeeded, every success
// asks for its reward and gift once, every failure for nothing, and no lot
// ever passes its limit.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

#include "tests/game/monetisation/ShopWorld.h"

namespace shoptest {
namespace {

using services::AdsResult;

// Plays 600 random steps against one running shop and then balances two independent records of it.
// The successes map is filled by the LotPurchased signal, while the recorder keeps a text line for
// what the shop asked of the rest of the game. The limits are checked after each step, but the
// totals only once the held store answers are in, because a purchase still open would be missing
// from both records.
class Conservation : public ShopWorld {};

TEST_F(Conservation, CoinsRewardsAndLimitsAddUpOverASeededRun) {
    ExpectError("Billing: E:");
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    StartShop();
    // Drops the lines recorded during start-up, since the tally at the end counts whatever is
    // still in the recorder.
    recorder.Take();
    std::map<std::int32_t, int> successes;
    const platform::Connection counting =
        lots->LotPurchased.Connect([&successes](std::int32_t lot) { ++successes[lot]; });

    // Lot -> the option bought; every lot's reward is 100 + its id.
    const std::map<std::int32_t, std::int32_t> bought{{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
    // The standard fixes the output of mt19937 for a given seed, so the run repeats exactly. Plain
    // % is used on it because the results of the library's distributions may differ between
    // implementations.
    std::mt19937 random(41);
    // Draws one number per call. Behind a && the draw happens only when the left side holds, so
    // adding or moving a call shifts all later steps.
    auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };
    std::int64_t coinsSpent = 0;
    std::size_t answered = 0;
    for (int step = 0; step < 600; ++step) {
        // Empties the balance and sets it to 0 to 259 coins, so that coin purchases at 100 and 40
        // sometimes succeed and sometimes fall short. This happens outside the before and after
        // reading below, so it does not count as spending.
        if (chance(20)) {
            auto& currency = manager->Currency();
            currency.SpendGold(currency.Gold(), "Test");
            currency.AddGold(static_cast<std::int32_t>(random() % 260), "Test");
        }
        store.hold = chance(30);
        store.outcomes = {chance(70)};
        auto lot = bought.begin();
        std::advance(lot, static_cast<long>(random() % bought.size()));
        const std::int32_t before = manager->Currency().Gold();
        purchases->Purchase(lot->first, lot->second);
        coinsSpent += before - manager->Currency().Gold();

        // Answers a random held purchase, so answers can arrive in another order than the
        // purchases. The entry is erased afterwards so that none is answered twice.
        if (!store.held.empty() && chance(40)) {
            const auto index = static_cast<std::size_t>(random() % store.held.size());
            auto held = std::next(store.held.begin(), static_cast<long>(index));
            held->SetResult(chance(60) ? services::Result(true, "") : services::Result(false, "Declined"));
            store.held.erase(held);
        }
        if (answered < scriptedAds.requests.size() && chance(50)) {
            const AdsResult results[] = {AdsResult::Finished, AdsResult::Failed, AdsResult::Skipped};
            scriptedAds.Answer(answered++, results[random() % 3]);
        }
        // The numbers run from 3 to 7, so they miss the 1 that lot 3's own placement answers to.
        if (chance(10)) Bus().Publish(game::SuccessShopRewardEvent(static_cast<std::int32_t>(3 + random() % 5)));
        if (chance(10)) Bus().Publish(game::AdsCallback("RewardShopLot", "Failed", false, false, "ShopLotReserved_5"));
        if (chance(15)) {
            now = now.AddHours(static_cast<double>(random() % 30));
            cooldowns->Tick();
        }
        for (const auto& [id, lotEntity] : purchases->Lots()) {
            const auto& config = lotEntity->Config();
            // A negative limit means there is nothing to check.
            if (config.PurchaseLimit >= 0) {
                ASSERT_LE(Count(id), config.PurchaseLimit) << "lot " << id << " step " << step;
            }
        }
    }
    // The remaining purchases all succeed here, which is the hardest case for the limits and
    // leaves nothing open for the tally.
    store.hold = false;
    while (!store.held.empty()) {
        store.held.front().SetResult(services::Result(true, ""));
        store.held.pop_front();
    }

    // Counts equal lines. Reading a line that was never heard gives 0, which matches a lot with no
    // successes.
    std::map<std::string, int> asked;
    for (const std::string& line : recorder.heard) ++asked[line];
    int totalSuccesses = 0;
    for (const auto& [lotId, option] : bought) {
        const game::PurchaseOptionConfig& row = lots->GetOption(option);
        const int paid = successes[lotId];
        totalSuccesses += paid;
        const std::int32_t amount = lotId == 3 ? lots->GetOption(3).Amount : row.Amount;
        EXPECT_EQ(asked["reward " + std::to_string(100 + lotId) + "x" + std::to_string(amount) + " Shop/Purchase"], paid)
            << "lot " << lotId;
        // An ad lot gives no gift even when its option names one.
        const bool gifted = row.GiftRewardId != 0 && lots->FindLot(lotId)->Currency != CurrencyType::Ads;
        if (gifted) {
            EXPECT_EQ(asked["reward " + std::to_string(row.GiftRewardId) + "x1 Shop/Gift"], paid) << "lot " << lotId;
        }
    }
    EXPECT_EQ(successes[4], 0) << "a Free lot is never bought";
    // Lot 2 costs 100 and lot 6 costs 40, so 3 and 5 successes must have taken 300 + 200 = 500
    // coins.
    EXPECT_EQ(coinsSpent, std::int64_t{successes[2]} * 100 + std::int64_t{successes[6]} * 40);
    EXPECT_EQ(asked["days 0"], successes[1] + successes[5]);
    int grants = 0;
    for (const auto& [line, times] : asked)
        if (line.starts_with("reward ")) grants += times;
    // One reward per success plus one gift for lots 1 and 2. A reward with an unexpected id or
    // amount escapes the checks per lot but raises this sum.
    EXPECT_EQ(grants, totalSuccesses + successes[1] + successes[2]) << "nothing asked for beyond the successes";
    // Without these, a run in which nothing was bought would pass with 0 equal to 0 throughout.
    EXPECT_GT(successes[2], 0);
    EXPECT_GT(successes[3], 0);
    EXPECT_GT(successes[1], 0);
    EXPECT_LE(successes[5], 1) << "limit 1, no cooldown";
    EXPECT_LE(successes[7], 1);
}

} // namespace
} // namespace shoptest
