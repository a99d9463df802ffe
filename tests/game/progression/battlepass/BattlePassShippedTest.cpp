// The shipped battle pass: a level-3 player who enters the forest from the
// world map starts the season, the forest's kills add their points, and the
// season, its level and experience and the collected marks outlive a restart
// and a SIGKILL after a save point.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/map/travel/MapEnterController.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/battlepass/BattlePassHudButton.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace battlepasstest {
namespace {

// Drives the booted game through its real scenes and checks the pass from outside, through its
// controller, the HUD button, the wallet and the log. The helpers build on each other: Active
// waits for a scene, EnterForestFromMap uses it to get from start-up through the map into the
// forest, and KillCreatures needs the enemies found there. Both tests play one game on a temporary
// folder, end it, by a quit or by a kill of the child process, and boot a second game on the same
// folder to compare what was kept.
game::BattlePassController* Pass() { return platform::FindObjectOfType<game::BattlePassController>(); }

// For the map the active scene's name is enough. A location must also have its settings and a save
// manager that has finished loading, because the scene becomes active before that is certain.
// False means the wait ran out.
bool Active(gametest::BootedGame& game, const std::string& scene) {
    return game.Engine().RunUntil(
        [&] {
            if (platform::SceneManager::GetActiveScene().name != scene) return false;
            auto* saves = game::LocationSaveManager::Instance();
            return scene == "Locations" || (game::LocationSettings::Instance() && saves && saves->IsLoaded());
        },
        300);
}

// The home HUD's battle pass button.
platform::Button* HudButton() {
    // Null when no HUD button is in the scene, so callers assert on it before they use it.
    auto* hud = platform::FindObjectOfType<game::hud::BattlePassHudButton>();
    return hud ? hud->button.Get() : nullptr;
}

// Boots the game and, for a player of level 3, opens the map and enters the
// quarry, whose scene is the forest (Level02).
bool EnterForestFromMap(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    game.Engine().StepFrames(60);
    game::GameManagerExperienceController& experience = game::GameManager::Instance()->Experience();
    // Raises the level only when it is too low, so a player already above 3 is not set back.
    if (experience.Level() < 3) experience.SetLevel(3, true);
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
    if (!Active(game, "Locations")) return false;
    game.Engine().StepFrames(3);
    auto* enter = platform::FindObjectOfType<game::MapEnterController>();
    // The entry goes through the map's own controller, so without one the helper reports failure
    // instead of loading the forest directly.
    if (!enter) return false;
    enter->EnterLocationById(game::LocationsId("RustyQuarry"));
    const bool entered = Active(game, "Level02");
    game.Engine().StepFrames(3);
    return entered;
}

// Kills live creatures until `count` have died; the number killed.
int KillCreatures(gametest::BootedGame& game, int count) {
    int killed = 0;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>()) {
        if (killed == count) break;
        // Enemies already dead or marked for destruction are passed over, otherwise an old corpse
        // would count as a new kill.
        if (enemy->GetGameObject().IsDestroyFlagged() || enemy->HasDied()) continue;
        enemy->TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
        game.Engine().StepFrames(2);
        // Counted only if the enemy is seen dead after the two frames, so the result may be lower
        // than `count` when creatures run out or survive.
        if (enemy->HasDied()) ++killed;
    }
    return killed;
}

TEST(BattlePassShipped, AMapEntryStartsTheSeasonKillsAddPointsAndARestartKeepsIt) {
    platform::testing::TemporaryFolder data;
    // Declared outside the block because they carry the first game's final values to the
    // comparison after the restart.
    std::int32_t level = 0, experience = 0;
    {
        // The block destroys the first game before the second boots on the same folder.
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        ASSERT_NE(HudButton(), nullptr);
        EXPECT_FALSE(HudButton()->Interactable()) << "no season before the first entry";
        ASSERT_TRUE(EnterForestFromMap(game));
        game::BattlePassController* pass = Pass();
        ASSERT_NE(pass, nullptr);
        ASSERT_NE(pass->Current(), nullptr) << "the season starts at the entry";
        EXPECT_EQ(pass->Current()->Name(), "Season1");
        EXPECT_TRUE(game.log.Contains("[BattlePass] Season Season1 starts"));
        // The season lasts 28 days from the entry. The minute of tolerance covers the time that
        // passes between the entry and this reading.
        EXPECT_NEAR((pass->GetTimeLeft() - platform::TimeSpan(28, 0, 0, 0)).TotalSeconds(), 0, 60);
        // The reward actions of the battle pass reach it through the rewards controller.
        auto* rewards = platform::FindObjectOfType<game::RewardsController>();
        ASSERT_NE(rewards, nullptr);
        game::RewardItem levels;
        levels.Count = 1;
        levels.ActionType = game::RewardActionType::ADD_BATTLEPASS_LEVEL;
        rewards->AddRewardItem(levels, "Test");
        // One level added to the starting level 1 gives 2, which also makes level 1 reached and
        // its rewards collectable below.
        EXPECT_EQ(pass->Current()->Level(), 2);
        game::RewardItem premium;
        premium.ActionType = game::RewardActionType::BATTLEPASS_PREMIUM;
        rewards->AddRewardItem(premium, "Test");
        // Premium has to be active before the premium reward of level 1 is collected further down.
        EXPECT_TRUE(pass->Current()->IsPremium());
        // Level 1's premium reward is 50 gold, paid into the wallet.
        game::GameManagerCurrencyController& currency = game::GameManager::Instance()->Currency();
        // The wallet may already hold gold, so the payment is checked as a difference, after two
        // frames for the grant to arrive.
        const std::int32_t gold = currency.Gold();
        ASSERT_TRUE(pass->Collect(*pass->Current()->FindLevel(1)->PremiumRewards()[0]));
        game.Engine().StepFrames(2);
        EXPECT_EQ(currency.Gold() - gold, 50);
        const std::int32_t before = pass->Current()->Experience();
        ASSERT_GE(KillCreatures(game, 1), 1);
        EXPECT_GT(pass->Current()->Experience(), before) << "a kill adds its points";
        // Kills one creature at a time and stops as soon as the level moves on from 2. The limit
        // of 20 rounds keeps the loop finite if no creature is left to kill.
        for (int round = 0; round < 20 && pass->Current()->Level() == 2; ++round) KillCreatures(game, 1);
        EXPECT_GE(pass->Current()->Level(), 3) << "kills complete level 2 (130 points)";
        EXPECT_TRUE(game.log.Contains("[BattlePass] Season1 level 2 reached"));
        // Read before Quit, while the pass still exists.
        level = pass->Current()->Level();
        experience = pass->Current()->Experience();
        game.Engine().Quit();
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(gametest::ReachHome(next));
    game::BattlePassController* pass = Pass();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->Current(), nullptr) << "the season is kept";
    ASSERT_NE(HudButton(), nullptr);
    // The same button was not interactable before the first entry, so this shows that the kept
    // season alone enables it.
    EXPECT_TRUE(HudButton()->Interactable()) << "the home's battle pass button is live";
    EXPECT_EQ(pass->Current()->Name(), "Season1");
    EXPECT_EQ(pass->Current()->Level(), level);
    EXPECT_EQ(pass->Current()->Experience(), experience);
}

// In the child: a level reached and its common reward collected, a save
// point, the report ('1' when done), the kill.
[[noreturn]] void ReachCollectAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays 'E' if the forest or the season was never reached, while '0' means the reward could
    // not be collected. The parent can tell the two apart.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (EnterForestFromMap(game)) {
            game::BattlePassController* pass = Pass();
            if (pass && pass->Current()) {
                // From level 1 this leads to level 3, with levels 1 and 2 reached and 3 still
                // open.
                pass->AddLevels(2);
                const bool collected = pass->Collect(*pass->Current()->FindLevel(1)->CommonRewards()[0]);
                // Published after the collection, so that the save point includes the mark. The
                // frames that follow let the game handle it before the report goes out.
                game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
                game.Engine().StepFrames(5);
                report = collected ? '1' : '0';
            }
        }
        // Waits inside the block, with the game still alive, so neither Quit nor a destructor runs
        // before the kill and only the save point can have kept the state.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(BattlePassShipped, AReachedLevelAndItsCollectedMarkOutliveAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { ReachCollectAndWait(data.Path(), reportFd); });
    // Checked first, because a child that failed early would make the comparisons below
    // meaningless.
    ASSERT_EQ(child.report, '1') << "the child did not reach and collect";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    next.Engine().StepFrames(5);
    game::BattlePassController* pass = Pass();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->Current(), nullptr);
    EXPECT_EQ(pass->Current()->Level(), 3);
    EXPECT_TRUE(pass->Current()->FindLevel(2)->IsReached());
    EXPECT_TRUE(pass->Current()->FindLevel(1)->CommonRewards()[0]->IsRewarded());
    EXPECT_FALSE(pass->Current()->FindLevel(2)->CommonRewards()[0]->IsRewarded());
    // Expects the common rewards of level 1 less the collected one, plus all those of level 2.
    // With two on each level that would be 2 - 1 + 2 = 3. Premium rewards are left out, as the
    // child never activated premium, and so is level 3, which is not reached.
    EXPECT_EQ(pass->CountCollectable(pass->Current()), static_cast<std::int32_t>(
                                                            pass->Current()->FindLevel(1)->CommonRewards().size() - 1 +
                                                            pass->Current()->FindLevel(2)->CommonRewards().size()));
}

}  // namespace
}  // namespace battlepasstest
