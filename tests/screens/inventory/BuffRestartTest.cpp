// Timed buffs survive the process being killed: two buffs run at a save
// point, SIGKILL, and a restart 30 s later. The one with time left keeps its
// end date and runs on; the one whose end has passed ends at once and its keys
// are back to idle.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/TimedBuff.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "screens/inventory/windows/InventoryBuffTimers.h"

namespace inventoryuitest {
namespace {

constexpr std::int32_t kSavedAt = 5000;
constexpr std::int32_t kRestartAt = kSavedAt + 30;

game::TimedBuff* Record(std::size_t i) {
    game::GameManager* manager = game::GameManager::Instance();
    return manager ? &manager->Stats().Buffs()[i] : nullptr;
}

[[noreturn]] void StartBuffsSaveAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame run(dataDir);
        if (run.StartUp(true) && game::GameManager::Instance()) {
            game::inventory::InventoryBuffTimers timers;
            timers.records = Record;
            timers.clock = [] { return kSavedAt; };
            timers.time[0] = 120;  // melee damage: 90 s left after the restart
            timers.time[3] = 20;   // regeneration: over by then
            Record(3)->ApplyIcon(353);
            const bool started = timers.OnStatChanged(0, 6) && timers.OnStatChanged(3, 2);
            run.Engine().SetFocus(false);  // a save point
            run.Engine().SetPaused(true);
            if (started) report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(BuffRestart, ARunningBuffKeepsItsEndAndAnOverOneEndsAtOnce) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int fd) { StartBuffsSaveAndWait(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R') << "the child did not start its buffs and save";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    ASSERT_NE(Record(0), nullptr);
    EXPECT_EQ(Record(0)->EndDate(), kSavedAt + 120) << "the end date came back as saved";
    EXPECT_EQ(Record(3)->Icon(), 353);
    game::inventory::InventoryBuffTimers timers;
    timers.records = Record;
    timers.clock = [] { return kRestartAt; };
    timers.Refresh();
    EXPECT_TRUE(timers.running[0]);
    EXPECT_FLOAT_EQ(timers.time[0], 90);
    EXPECT_FLOAT_EQ(Record(0)->Value(), 6);
    EXPECT_EQ(Record(0)->EndDate(), kSavedAt + 120);
    EXPECT_FALSE(timers.running[3]);
    EXPECT_FLOAT_EQ(Record(3)->Value(), 0);
    EXPECT_EQ(Record(3)->StartDate(), 0);
    EXPECT_EQ(Record(3)->EndDate(), 0);
    EXPECT_EQ(Record(3)->Icon(), -1);
}

}  // namespace
}  // namespace inventoryuitest
