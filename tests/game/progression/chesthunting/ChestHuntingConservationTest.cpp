// Conservation over a long random play with fixed seeds: kills, clock jumps
// across slot ends, claims, restarts and finally the event's end. Each chest
// and the prize pay once (claimed or sent at the end) exactly when the points
// reached them, and the points are the points of the missions completed.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/progression/chesthunting/ChestHuntingWorld.h"

namespace gametest {
namespace {

class ChestHuntingConservation : public HuntWorld {};

TEST_F(ChestHuntingConservation, EachChestAndThePrizePayOnceAndPointsAreTheMissionsPoints) {
    const std::map<std::int32_t, std::int32_t> missionPoints = {{1, 10}, {3, 35}};
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        states = MemoryStates();
        ledger.grants.clear();
        ledger.completed.clear();
        now = kStart + 10 * 60 * 1000;
        Start(HuntDocument(), seed);
        std::mt19937 play(seed);
        std::int32_t peak = 0;
        for (int step = 0; step < 300; ++step) {
            switch (play() % 7) {
            case 0: case 1: Kill("zombie"); break;
            case 2: Kill("runner"); break;
            case 3: At(now + static_cast<std::int64_t>(play() % 180) * 60 * 1000); break;
            case 4: hunt->ClaimChests(); break;
            case 5: hunt->ClaimPrize(); break;
            case 6: Start(HuntDocument(), seed + static_cast<std::uint32_t>(step)); break;
            }
            std::int32_t earned = 0;
            for (std::int32_t id : ledger.completed) earned += missionPoints.at(id);
            ASSERT_EQ(hunt->Points(), earned) << "step " << step;
            peak = hunt->Points();
        }
        At(kEnd + 1);
        ASSERT_FALSE(hunt->IsHuntingActive());

        std::map<std::pair<std::int32_t, std::int32_t>, int> paid;
        for (const auto& grant : ledger.grants) ++paid[grant];
        const auto times = [&](std::int32_t item, std::int32_t amount) { return paid[std::make_pair(item, amount)]; };
        // Chest 1 pays 100 gold, chest 2 a reanimator, chest 3 five wood; the
        // prize 1000 gold and two stones.
        EXPECT_EQ(times(3, 100), peak >= 20 ? 1 : 0);
        EXPECT_EQ(times(279, 1), peak >= 30 ? 1 : 0);
        EXPECT_EQ(times(21, 5), peak >= 100 ? 1 : 0);
        EXPECT_EQ(times(3, 1000), peak >= 45 ? 1 : 0);
        EXPECT_EQ(times(22, 2), peak >= 45 ? 1 : 0);
        EXPECT_GT(peak, 45) << "the play reaches the prize";
    }
}

}  // namespace
}  // namespace gametest
