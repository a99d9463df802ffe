// The shipped game's daily reward claimed the window's way and saved, then
// SIGKILL: the next run finds the day received and its reward held once, and
// pays it no second time.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/InventoryManager.h"
#include "game/loot/mail/MailController.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

game::DailyRewardController* Streak() { return platform::FindObjectOfType<game::DailyRewardController>(true); }

// What the player holds of the item: the purse for gold and reanimators, else the bag and the mail.
std::int64_t Held(std::int32_t item) {
    game::GameManager* manager = game::GameManager::Instance();
    if (item == 3) return manager->Currency().Gold();
    if (item == 279) return manager->Currency().ReanimatorsCount();
    std::int64_t held = 0;
    if (game::InventoryManager* bag = game::InventoryManager::Current())
        held += bag->GetItemCount(static_cast<std::uint32_t>(item), false);
    if (auto* mail = game::hud::CoreController<game::MailController>())
        for (const game::MailEntityPtr& gift : mail->GetEntities())
            if (gift->Record().Id() == item) held += gift->Record().Count();
    return held;
}

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        BootedGame game(dataDir);
        game::DailyRewardController* streak = game.StartUp(true) ? Streak() : nullptr;
        report = streak ? 'S' : 'B';
        const game::DailyRewardDayState* day = streak ? streak->TryGetClaimableDay() : nullptr;
        if (day) {
            const game::DailyRewardInfo reward = day->Reward;
            std::ofstream(dataDir / "before.txt") << reward.ItemId << ' ' << Held(reward.ItemId) << ' ' << reward.Count;
            streak->AdvanceDay();
            if (streak->ClaimDay(*day)) {
                streak->Save();
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        ReportAndAwaitKill(reportFd, report);
    }
}

TEST(DailyRewardKill, AClaimedDaySurvivesAKillAndIsPaidOnce) {
    platform::testing::TemporaryFolder data;
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), reportFd); });
    // B: no daily reward controller; S: no day to claim or the claim failed.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    std::int32_t item = 0;
    std::int64_t before = 0, count = 0;
    std::ifstream(data.Path() / "before.txt") >> item >> before >> count;
    ASSERT_GT(count, 0);

    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::DailyRewardController* streak = Streak();
    ASSERT_NE(streak, nullptr);
    ASSERT_FALSE(streak->Days().empty());
    EXPECT_EQ(streak->Days()[0].Status, game::RewardStatus::Recieved);
    EXPECT_FALSE(streak->HasActiveReward()) << "the same day opens nothing";
    EXPECT_EQ(Held(item), before + count) << "received once";
    EXPECT_FALSE(streak->ClaimDay(streak->Days()[0]));
    EXPECT_EQ(Held(item), before + count) << "and never again";
    ExpectNoErrors(game.log);
}

} // namespace
} // namespace gametest
