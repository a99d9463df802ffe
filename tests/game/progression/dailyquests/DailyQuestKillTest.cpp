// A reward tier collected, a save point, then SIGKILL: the next run finds the
// tier collected and the points kept, and pays it no second time.
#include <gtest/gtest.h>

#include "game/core/GameCore.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

class TierClaims : public platform::Object {
    HF_TYPE_BODY(TierClaims)
public:
    int count = 0;
    void On(const game::DailyRewardClaimed&) { ++count; }
};
HF_TYPE(TierClaims, "Tests.DailyQuests.TierClaims", HF_BASES(platform::Object), .module = "Tests")

namespace {

game::DailyQuestController* Daily() { return platform::FindObjectOfType<game::DailyQuestController>(true); }

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        BootedGame game(dataDir);
        game::DailyQuestController* daily = game.StartUp(true) ? Daily() : nullptr;
        report = daily ? 'S' : 'B';
        if (daily) {
            game::GameCore::Instance()->FindManager<game::QuestManager>()->SkipQuest(2);  // the start quest
            daily->RefreshIfDue();
            // The first day's "come back to the game" quest (3) is done at once; its 20 points reach tier 1.
            if (daily->CollectQuest(3) && daily->CollectReward(1)) {
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        ReportAndAwaitKill(reportFd, report);
    }
}

TEST(DailyQuestKill, ACollectedTierSurvivesAKillAndIsNotPaidAgain) {
    platform::testing::TemporaryFolder data;
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), reportFd); });
    // B: no daily quest controller; S: the quest or the tier could not be collected.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    TierClaims claims;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::DailyQuestController* daily = Daily();
    ASSERT_NE(daily, nullptr);
    game::GameCore::Instance()->Bus()->Subscribe<game::DailyRewardClaimed>(&claims, &TierClaims::On);
    EXPECT_TRUE(daily->IsEnabled());
    EXPECT_EQ(daily->Points(), 20);
    daily->RefreshIfDue();  // not due: the same set
    ASSERT_FALSE(daily->OrderedRewards().empty());
    EXPECT_EQ(daily->OrderedRewards()[0]->Config().Id, 1);
    EXPECT_TRUE(daily->OrderedRewards()[0]->IsCollected());
    EXPECT_FALSE(daily->CollectReward(1));
    EXPECT_FALSE(daily->CollectQuest(3));
    EXPECT_EQ(claims.count, 0);
    game::GameCore::Instance()->Bus()->Unsubscribe<game::DailyRewardClaimed>(&claims, &TierClaims::On);
    ExpectNoErrors(game.log);
}

} // namespace
} // namespace gametest
