// A station run with its window open throughout and the same run broken by
// restarts, pauses and another station shown at random moments end with the
// same contents, give or take the round running at the end; every result
// took one set of ingredients, and gold falls by exactly the prices paid.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "game/core/prefs/PrefsStore.h"
#include "tests/game/crafting/stations/StationFixture.h"

namespace craftingtest {
namespace {

class StationConservationTest : public StationFixture {
protected:
    struct Outcome {
        std::uint32_t results = 0;
        std::uint32_t ingredients = 0;
        std::int32_t goldSpent = 0;
        std::int32_t pricesPaid = 0;
    };

    static constexpr std::uint32_t kSets = 24;
    static constexpr int kSeconds = 1000;

    // `broken`: restarts, pauses and another station shown; `speedUps`: the rest of some rounds bought.
    Outcome RunOnce(unsigned seed, bool broken, bool speedUps) {
        std::mt19937 random(seed);
        OpenStation();
        Put(station->craftingItemsCollection(), 0, kStoneW, 2 * kSets);
        const std::int32_t goldBefore = currency.Gold();
        Outcome out;
        int elapsed = 0;
        while (elapsed < kSeconds) {
            const int step = std::uniform_int_distribution<int>(5, 90)(random);
            const int event = std::uniform_int_distribution<int>(0, 5)(random);
            const int span = std::min(step, kSeconds - elapsed);
            if (broken && event == 0) {
                RestartStation(span);  // the game was closed for the span
            } else if (broken && event == 1) {
                station->OnApplicationPause(true);
                now += span;
                station->OnApplicationPause(false);
            } else if (broken && event == 2) {
                window->SetCurrentStationName("Another station");
                Run(static_cast<float>(span));
                window->SetCurrentStationName(station->GetDisplayName());
            } else {
                Run(static_cast<float>(span));
            }
            elapsed += span;
            if (speedUps && event == 3 && station->IsCrafting()) {
                const std::int32_t price = station->SpeedUpPrice();
                const std::int32_t gold = currency.Gold();
                window->button->onClick.Invoke();
                if (gold >= price) out.pricesPaid += price;
            }
        }
        // The window shows the station once more, so that what fell due is produced.
        Run(1.0f);
        out.results = Count(station->rewardItemsCollection(), kNailsW);
        out.ingredients = 2 * kSets - Count(station->craftingItemsCollection(), kStoneW);
        out.goldSpent = goldBefore - currency.Gold();
        CloseStation();
        game::PrefsStore::Clear();
        return out;
    }
};

TEST_F(StationConservationTest, RestartsPausesAndSpeedUpsLoseAndMakeNothing) {
    MakeStationCatalog(game::CraftingCategoryType::MeltingPlant, {Recipe(1, 60.0f)}, {{1, 2, kStoneW}},
                       {{1, 1, kNailsW}}, "1");
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        const Outcome steady = RunOnce(seed, false, false);
        const Outcome broken = RunOnce(seed, true, false);
        // More sets than the time runs through: the runs end mid-production, not out of ore.
        EXPECT_GE(steady.results, 15u);
        EXPECT_LT(steady.results, kSets);
        EXPECT_LE(std::abs(static_cast<int>(steady.results) - static_cast<int>(broken.results)), 1);
        for (const Outcome& o : {steady, broken}) EXPECT_EQ(o.ingredients, 2 * o.results);
        currency.AddGold(200, "test");
        const Outcome bought = RunOnce(seed, true, true);
        EXPECT_EQ(bought.ingredients, 2 * bought.results);
        EXPECT_EQ(bought.goldSpent, bought.pricesPaid);
        EXPECT_GE(bought.results, broken.results);
    }
}

} // namespace
} // namespace craftingtest
