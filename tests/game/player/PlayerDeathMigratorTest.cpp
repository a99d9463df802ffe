// The older death counters on the shipped game: a save whose preferences hold
// the keys an older version wrote takes them over once at the next start; a
// save without them keeps its own death record; an unreadable date leaves the
// last respawn at the start's time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/player/death/PlayerDeathController.h"
#include "game/player/death/PlayerDeathMigrator.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DateTime.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace playertest {
namespace {

class DeathMigration : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
    void Start() {
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(game_->StartUp(true));
        ASSERT_TRUE(game_->Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        game_->Engine().StepFrames(2);
    }
    void Stop() {
        if (game_ && !game_->Engine().HasQuit()) game_->Engine().Quit();
        game_.reset();
    }
    // Quits (a save point) and starts again over the same folder.
    void Restart() {
        Stop();
        Start();
    }
    static framework::ControllersManager& Controllers() {
        return *game::GameBootstrap::Instance()->GetControllersManager();
    }
    static game::PlayerDeathController& Death() { return *Controllers().Get<game::PlayerDeathController>(); }
    static game::PlayerDeathMigratorModel& Mark() {
        return *Controllers().Get<game::PlayerDeathMigrator>()->GetModel();
    }
    // Makes the save look like one the migration has not seen yet.
    static void Unmark() {
        Mark().Data().IsConnectedOldSave = false;
        Mark().Save();
    }
    static void WriteOldKeys(std::optional<std::int32_t> deaths, std::optional<std::string> date) {
        if (deaths) game::PrefsStore::SetInt("DieCounts", *deaths);
        if (date) game::PrefsStore::SetString("dateLiveInGame", *date);
    }
    gametest::BootedGame& Game() { return *game_; }

private:
    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
};

TEST_F(DeathMigration, AFreshSaveIsMarkedAndKeepsItsOwnRecord) {
    EXPECT_TRUE(Mark().Data().IsConnectedOldSave);
    // A save of this version with a record of its own and no older keys.
    Death().SetData(7, false, 1'700'000'000);
    Unmark();
    Restart();
    EXPECT_TRUE(Mark().Data().IsConnectedOldSave);
    EXPECT_EQ(Death().Data()->DeathCount, 7) << "no older keys: nothing is overwritten";
    EXPECT_EQ(Death().Data()->LastRespawnTime, 1'700'000'000);
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(DeathMigration, TheOlderCountersMoveInOnceAndNeverAgain) {
    const platform::DateTime lived(2020, 1, 2, 3, 4, 5, platform::DateTimeKind::Utc);
    WriteOldKeys(4, std::to_string(lived.ToBinary()));
    Unmark();
    Restart();
    EXPECT_TRUE(Mark().Data().IsConnectedOldSave);
    EXPECT_EQ(Death().Data()->DeathCount, 4);
    EXPECT_FALSE(Death().Data()->IsStartDie);
    EXPECT_EQ(Death().Data()->LastRespawnTime, game::GameManagerTimeController::SecondsSinceEpoch(lived));
    EXPECT_TRUE(Game().log.Contains("Older death counters taken over: 4 respawns"));

    // Marked: a changed counter under the older key is never read again.
    game::PrefsStore::SetInt("DieCounts", 9);
    Restart();
    EXPECT_EQ(Death().Data()->DeathCount, 4);
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(DeathMigration, WithoutADateOrWithAnUnreadableOneTheLastRespawnIsNow) {
    struct Case {
        const char* name;
        std::optional<std::string> date;
    } cases[] = {{"no date", std::nullopt}, {"unreadable date", std::string("12a")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::DeleteKey("dateLiveInGame");
        WriteOldKeys(2, c.date);
        Unmark();
        Restart();
        EXPECT_EQ(Death().Data()->DeathCount, 2);
        const std::int32_t now = game::GameManagerTimeController::CurrentDateSeconds();
        EXPECT_LE(std::abs(Death().Data()->LastRespawnTime - now), 5);
    }
}

}  // namespace
}  // namespace playertest
