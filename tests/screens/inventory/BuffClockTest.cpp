// A timed buff is dated by the game's clock, the one a headless run moves
// with its frames, so that two runs of one script store the same end dates
// however fast the machine plays them, and a run at a fixed start time stores
// dates of that time, never of the machine's wall clock.

#include <gtest/gtest.h>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/manager/TimedBuff.h"
#include "game/items/kinds/ItemKindServices.h"
#include "platform/runtime/DeviceClock.h"
#include "screens/inventory/windows/InventoryBuffTimers.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace inventoryuitest {
namespace {

game::TimedBuff* Record(std::size_t i) {
    game::GameManager* manager = game::GameManager::Instance();
    return manager ? &manager->Stats().Buffs()[i] : nullptr;
}

TEST(BuffClock, ABuffIsDatedByTheGamesClockNotTheWallClock) {
    // Years before the machine's date: a wall-clock read shows at once.
    const platform::DateTime start(2020, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), start);
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    ASSERT_NE(Record(4), nullptr);
    const std::int32_t now = game::GameManagerTimeController::SecondsSinceEpoch(start);

    EXPECT_NEAR(game::InventoryWindowBuffs::GameSeconds(), now, 1);
    game::inventory::InventoryBuffTimers timers;
    timers.records = Record;
    timers.time[4] = 60;  // speed, a minute
    ASSERT_TRUE(timers.OnStatChanged(4, 1.5f));
    EXPECT_NEAR(Record(4)->StartDate(), now, 1) << "the buff started at the game's date";
    EXPECT_EQ(Record(4)->EndDate(), Record(4)->StartDate() + 60);

    // Followed at the same instant, the stored end leaves the whole minute.
    game::inventory::InventoryBuffTimers reopened;
    reopened.records = Record;
    reopened.Refresh();
    EXPECT_TRUE(reopened.running[4]);
    EXPECT_NEAR(reopened.time[4], 60.0f, 1.0f);
}

}  // namespace
}  // namespace inventoryuitest
