// The shipped boot scene carries the game manager: what the player's state
// holds at a save point comes back in a new engine over the same data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// The shipped game, started until its game manager runs.
class BootRun : public BootedGame {
public:
    explicit BootRun(const std::filesystem::path& dataDir) : BootedGame(dataDir) {}
    // Fixes the base class's flag to true, so every test here starts the game the same way. The
    // result has to be asserted before GameManager::Instance() is dereferenced.
    bool StartUp() { return BootedGame::StartUp(true); }
};

// Two engines run one after the other over the same temporary folder. The first changes the state
// and quits, the second only reads, so a value that matches in the second can have come only from
// the saved data or from a default, and the numbers are picked to be unlike defaults.
TEST(GameManagerRestart, PlayerStateWrittenAtASavePointComesBack) {
    platform::testing::TemporaryFolder data;
    // Declared outside the block because the value is produced in the first run and compared in
    // the second.
    std::string timeAtHome;
    {
        // The block ends the first engine before the second is built. The references taken to its
        // manager and stats die with it, so the second half fetches them again through Instance().
        BootRun run(data.Path());
        ASSERT_TRUE(run.StartUp());
        game::GameManager& manager = *game::GameManager::Instance();
        ASSERT_NE(manager.TimeController(), nullptr);
        // The date marker read at the end is written only when the time service has a date, so the
        // test stops here if it has none.
        ASSERT_TRUE(game::GameManagerTimeController::HasTrustedTime());
        auto& stats = manager.Stats();
        // 12.5, 64.25, 33.5 and 2.5 are exact in binary floating point, which is why the checks
        // after the restart can use plain equality. 0.62 is not, so the time of day is compared
        // with EXPECT_FLOAT_EQ.
        stats.SetRadiation(12.5f, true);
        stats.SetHp(64.25f, true);
        stats.SetFood(41, true);
        stats.SetWater(33.5f, true);
        stats.HealthRegenerator().Apply(2.5f);
        stats.HealthRegenerator().ApplyIcon(317);
        // The four dates all differ, with spans of 3600 here and 9000 for the accelerator, so a
        // start saved as an end, or one effect saved as the other, shows up below.
        stats.HealthRegenerator().Start(1'800'000'000);
        stats.HealthRegenerator().SetEndDate(1'800'003'600);
        stats.SpeedAccelerator().Start(1'799'990'000);
        stats.SpeedAccelerator().SetEndDate(1'799'999'000);
        manager.Map().SetLocationName("Suburbs");
        manager.Map().SetNameNextScene("CKS");
        manager.Map().EnterHomeLocation();
        timeAtHome = manager.Map().TimeAtHome();
        // The time is not known in advance. Ruling out "0" makes sure the later comparison is
        // against something EnterHomeLocation produced.
        EXPECT_NE(timeAtHome, "0");
        manager.Npc().SetTrader("Trader", 88);
        manager.TimeController()->SetCurrentTimeOfDay(0.62f);
        // Nothing else in the test asks for a save, so every change has to come before this call.
        run.Engine().Quit();  // a save point
        ExpectNoErrors(run.log);
    }
    BootRun again(data.Path());
    ASSERT_TRUE(again.StartUp());
    game::GameManager& manager = *game::GameManager::Instance();
    auto& stats = manager.Stats();
    EXPECT_EQ(stats.Radiation(), 12.5f);
    EXPECT_EQ(stats.HP(), 64.25f);
    EXPECT_EQ(stats.Food(), 41.0f);
    EXPECT_EQ(stats.Water(), 33.5f);
    EXPECT_EQ(stats.HealthRegenerator().Value(), 2.5f);
    EXPECT_EQ(stats.HealthRegenerator().Icon(), 317);
    EXPECT_EQ(stats.HealthRegenerator().StartDate(), 1'800'000'000);
    EXPECT_EQ(stats.HealthRegenerator().EndDate(), 1'800'003'600);
    EXPECT_EQ(stats.SpeedAccelerator().StartDate(), 1'799'990'000);
    EXPECT_EQ(stats.SpeedAccelerator().EndDate(), 1'799'999'000);
    EXPECT_EQ(manager.Map().LocationName(), "Suburbs");
    EXPECT_EQ(manager.Map().NameNextScene(), "CKS");
    EXPECT_EQ(manager.Map().TimeAtHome(), timeAtHome);
    EXPECT_EQ(manager.Npc().TraderBlueprintId(), 88);
    EXPECT_EQ(manager.Npc().GetTraderState("Trader"), 2);  // set moments ago
    // Reads the stored number itself, which is still the one written at the quit. The live clock
    // has moved since and gets a range instead.
    EXPECT_FLOAT_EQ(game::PrefsStore::GetFloat("LocalTime"), 0.62f);
    // The frames since loading have moved the day on a little, never back.
    EXPECT_GE(manager.TimeController()->CurrentTimeOfDay(), 0.62f);
    // The upper bound allows a hundredth of a day, so a clock that started from some other time
    // fails as well.
    EXPECT_LT(manager.TimeController()->CurrentTimeOfDay(), 0.63f);
    // The save point's date marker is the time service's date.
    const platform::DateTime saved =
        game::GameManagerTimeController::LoadDate("sysString", platform::DateTime::MinValue());
    // The fallback given to LoadDate is the minimum date, so a marker that was never written fails
    // this check instead of passing unnoticed.
    EXPECT_GT(saved, platform::DateTime(2020, 1, 1));
    EXPECT_EQ(saved.Kind(), platform::DateTimeKind::Utc);
    ExpectNoErrors(again.log);
}

TEST(GameManagerRestart, ProgressSectionsAreBootedAndGoldComesBack) {
    platform::testing::TemporaryFolder data;
    // Kept outside the block so the second run can compare with the balance the first one started
    // from.
    std::int32_t goldBefore = 0;
    {
        BootRun run(data.Path());
        ASSERT_TRUE(run.StartUp());
        game::GameManager& manager = *game::GameManager::Instance();
        // Looks sections up by their concrete type. GameManagerTest expects a KeyNotFoundError for
        // a type with no section, so a missing one ends the test by exception as well as by a
        // null.
        EXPECT_NE(manager.GetSection<game::GameManagerCurrencyController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerEnergyController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerExperienceController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerCraftController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerHintsController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerRadioController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerRaiderController>(), nullptr);
        EXPECT_NE(manager.GetSection<game::GameManagerTransportController>(), nullptr);
        // The starting balance is read rather than assumed, so a change to the starting gold does
        // not break the test.
        goldBefore = manager.Currency().Gold();
        manager.Currency().AddGold(240, "Test");
        EXPECT_EQ(manager.Currency().Gold(), goldBefore + 240);
        run.Engine().Quit();  // a save point
        ExpectNoErrors(run.log);
    }
    BootRun again(data.Path());
    ASSERT_TRUE(again.StartUp());
    // The exact sum also shows that a second start does not hand out the starting gold again: that
    // would give more than goldBefore + 240.
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), goldBefore + 240);
    ExpectNoErrors(again.log);
}

TEST(GameManagerRestart, ProvisionsAreSavedDataAndComeBack) {
    platform::testing::TemporaryFolder data;
    {
        BootRun run(data.Path());
        ASSERT_TRUE(run.StartUp());
        auto& currency = game::GameManager::Instance()->Currency();
        EXPECT_EQ(currency.Provisions(), game::CurrencyData{}.Provisions);  // a new player's default
        // 17 has to differ from the default checked above, or a lost value would look like a
        // restored one.
        currency.SetProvisions(17);
        run.Engine().Quit();  // a save point
        ExpectNoErrors(run.log);
    }
    BootRun again(data.Path());
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(game::GameManager::Instance()->Currency().Provisions(), 17);
    ExpectNoErrors(again.log);
}

// Energy regenerates while the game is closed: a restart 600 s (five periods)
// after the last change at 150 finds 155, and the time of the change restarts.
TEST(GameManagerRestart, EnergyRegeneratedWhileClosedIsAddedAfterARestart) {
    platform::testing::TemporaryFolder data;
    {
        BootRun run(data.Path());
        ASSERT_TRUE(run.StartUp());
        auto& energy = game::GameManager::Instance()->Energy();
        ASSERT_TRUE(game::GameManagerTimeController::HasTrustedTime());
        energy.SetCurrentEnergy(150.0f);
        // Moving the last change 600 s back stands in for the closed time, so the test need not
        // wait. One point returns per 120 s, hence 600 / 120 = 5 points on top of 150. It is set
        // after the energy so that the backdated time is the one in place at the save.
        energy.SetTimeLastChangedEnergy(game::GameManagerTimeController::CurrentDateSeconds() - 600);
        run.Engine().Quit();  // a save point
        ExpectNoErrors(run.log);
    }
    BootRun again(data.Path());
    ASSERT_TRUE(again.StartUp());
    auto& energy = game::GameManager::Instance()->Energy();
    // A second or two may pass between the runs: at most a hundredth of a period each.
    EXPECT_NEAR(energy.CurrentEnergy(), 155.0f, 0.05f);
    // The saved time was 600 s old, far outside the 120 s allowed here, so this holds only if the
    // restart moved the time forward.
    EXPECT_NEAR(energy.TimeLastChangedEnergy(), game::GameManagerTimeController::CurrentDateSeconds(), 120);
    EXPECT_TRUE(energy.IsRegenerating()) << "below the maximum the regeneration runs on";
    ExpectNoErrors(again.log);
}

// The shipped boot scene and blueprint table give a first play something to
// learn: levelling up grants research points and opens priced blueprints, which
// the crafting badge and the unlearned count show.
TEST(GameManagerRestart, AFirstPlayLevelsIntoResearchPointsAndBlueprintsToLearn) {
    platform::testing::TemporaryFolder data;
    BootRun run(data.Path());
    ASSERT_TRUE(run.StartUp());
    game::GameManager& manager = *game::GameManager::Instance();
    auto& blueprints = manager.Blueprints();
    EXPECT_GT(blueprints.PointsPerLevel.size(), 10u);
    EXPECT_EQ(blueprints.CountUnlearnedBlueprints(), 0) << "nothing priced opens at the first level";
    // The points and the badge are read before levelling, so the checks below measure the change
    // and not the shipped starting values.
    const std::int32_t points = manager.Currency().Points();
    const std::int32_t badge = blueprints.NewBlueprintsAvailable();
    manager.Experience().SetLevel(2, true);
    EXPECT_EQ(manager.Currency().Points(), points + blueprints.PointsForLevel(2));
    // Without this a table that gives zero points for level 2 would satisfy the line above with no
    // grant at all.
    EXPECT_GT(blueprints.PointsForLevel(2), 0);
    manager.Experience().SetLevel(3, true);
    // The unlearned count was 0 at the first level, so whatever is counted now was opened by the
    // two level-ups.
    EXPECT_GT(blueprints.CountUnlearnedBlueprints(), 0);
    EXPECT_GT(blueprints.NewBlueprintsAvailable(), badge) << "the badge counts the blueprints that opened";
    ExpectNoErrors(run.log);
}

TEST(GameManagerRestart, GoldGrantPublishedOnTheBootedGameReachesTheBalance) {
    platform::testing::TemporaryFolder data;
    BootRun run(data.Path());
    ASSERT_TRUE(run.StartUp());
    game::GameManager& manager = *game::GameManager::Instance();
    ASSERT_NE(manager.Rewards(), nullptr);
    const std::int32_t before = manager.Currency().Gold();
    // No frame is stepped between publishing and reading the balance: the grant is expected to be
    // credited within the Publish call.
    manager.Bus()->Publish(game::RewardGrantEvent(game::RewardGrantRouter::kGoldItemId, 75, "Quest"));
    EXPECT_EQ(manager.Currency().Gold(), before + 75);
    // An empty pending list shows the grant was credited and not also left waiting, where it could
    // be paid a second time.
    EXPECT_TRUE(game::RewardGrantRouter::Pending().empty());
    ExpectNoErrors(run.log);
    // Still routed after a scene load: the router lives with the game manager.
    // Reloading the boot scene brings a second game manager, which must leave.
    run.log.Clear();
    platform::SceneManager::LoadScene(0);
    // A load needs at least two frames, and the newcomer also needs one in which to remove itself.
    run.Engine().StepFrames(3);
    // The same address means the reference taken before the load is still valid for the lines
    // below.
    ASSERT_EQ(game::GameManager::Instance(), &manager);
    manager.Bus()->Publish(game::RewardGrantEvent(game::RewardGrantRouter::kGoldItemId, 5, "Quest"));
    // 75 + 5 = 80. Were the second manager's router listening too, the last grant would count
    // twice and give 85.
    EXPECT_EQ(manager.Currency().Gold(), before + 80);
    for (const auto& entry : run.log.Errors())
        EXPECT_EQ(entry.message.rfind(game::GameManager::kDoubledMessage, 0), 0u) << entry.message;
}

} // namespace
} // namespace gametest
