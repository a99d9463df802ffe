// The forest's bot ambush as shipped: which row the location's difficulty
// and the player's level choose, the countdown, what keeps the bot away and
// where it stands; the edge cases run on copies of the shipped spawner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameClock.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/ambush/BotAmbushSpawner.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace ambushtest {
namespace {

using game::Difficulty;

class Ambush : public ::testing::Test {
protected:
    // Keeps the player alive through the long waits in which a bot may be about. The player is
    // only looked up if the scene started.
    Ambush() {
        if (forest.Started()) game::PlayerMainCharacterController::Instance()->AddInvulnerability();
    }
    static game::GameManager& Manager() { return *game::GameManager::Instance(); }
    // Looks by name as well as by type, because the copies made by the tests are spawners too,
    // named TestAmbush. Gives null if the scene has none.
    static game::BotAmbushSpawner* Shipped() {
        for (auto* each : platform::FindObjectsOfType<game::BotAmbushSpawner>())
            if (each->GetGameObject().Name() == "BotAmbush") return each;
        return nullptr;
    }
    // Enters the forest again (a fresh visit) at that difficulty and level.
    game::BotAmbushSpawner* Visit(Difficulty difficulty, std::int32_t level) {
        // Difficulty and level are set before entering, because the new spawner chooses its row
        // from them. Null means the forest could not be entered, so callers have to check the
        // result.
        Manager().Map().SetLocationDifficulty(difficulty);
        Manager().Experience().SetLevel(level, false);
        if (!forest.Enter()) return nullptr;
        game::PlayerMainCharacterController::Instance()->AddInvulnerability();
        return Shipped();
    }
    // A copy of the shipped spawner whose rows wait `delay` and bring the bot with `chance`.
    game::BotAmbushSpawner& Copy(const platform::Vector3& at, float delay, float chance) {
        // The changes are made before the copy wakes, so it starts its countdown from the new
        // delay. Changed afterwards, the delay would come too late for a countdown already begun.
        auto& copy = spawntest::CopyBeforeWake<game::BotAmbushSpawner>(*Shipped(), at, "TestAmbush",
                                                                       [&](game::BotAmbushSpawner& s) {
                                                                           for (auto& row : s.rows) row.delay = delay;
                                                                           s.spawnChance = chance;
                                                                       });
        // Gives the copy a frame to start before the test reads its state.
        forest.Engine().StepFrames(1);
        return copy;
    }

    // As a member it is built before the constructor's body runs, which already asks whether the
    // scene started.
    doorstest::DoorScene forest{"Level02"};
};

// The rows are tried at the edges of their levels: Easy holds 1 and 5 but not 6, and Hard holds 99
// but not 15. Where no row fits, or the difficulty is None, the chosen row is -1.
TEST_F(Ambush, TheLastRowOfTheDifficultyWhoseLevelsHoldThePlayersLevelChoosesTheDelay) {
    ASSERT_TRUE(forest.Started());
    struct Case {
        Difficulty difficulty;
        std::int32_t level;
        std::int32_t row;
        float countdown;
    };
    for (const Case c : {Case{Difficulty::Easy, 1, 0, 30}, Case{Difficulty::Easy, 5, 0, 30},
                         Case{Difficulty::Medium, 6, 1, 60}, Case{Difficulty::Hard, 99, 2, 90},
                         Case{Difficulty::Easy, 6, -1, 0}, Case{Difficulty::Hard, 15, -1, 0},
                         Case{Difficulty::None, 3, -1, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.difficulty)) + " at level " + std::to_string(c.level));
        game::BotAmbushSpawner* ambush = Visit(c.difficulty, c.level);
        ASSERT_NE(ambush, nullptr);
        EXPECT_FLOAT_EQ(ambush->spawnChance, 0.7f);
        EXPECT_EQ(ambush->ChosenRow(), c.row);
        if (c.row >= 0) {
            // The countdown may already have run for a few frames since entering, hence the half
            // second of tolerance.
            EXPECT_NEAR(ambush->Countdown(), c.countdown, 0.5f);
        }
    }
    // A later row of the same difficulty and levels wins.
    game::BotAmbushSpawner* ambush = Visit(Difficulty::Easy, 3);
    ASSERT_NE(ambush, nullptr);
    auto& copy = spawntest::CopyBeforeWake<game::BotAmbushSpawner>(*ambush, {0, 0, 8}, "TestAmbush",
                                                                   [](game::BotAmbushSpawner& s) {
                                                                       // At level 3 both the first row and this copy of it
                                                                       // fit. The copy lands at index 3, behind the three
                                                                       // shipped rows, and its delay of 5 instead of 30
                                                                       // shows which one was used.
                                                                       s.rows.push_back(s.rows[0]);
                                                                       s.rows.back().delay = 5;
                                                                   });
    forest.Engine().StepFrames(1);
    EXPECT_EQ(copy.ChosenRow(), 3);
    EXPECT_NEAR(copy.Countdown(), 5, 0.2f);

    // With no row nothing ever happens.
    game::BotAmbushSpawner* none = Visit(Difficulty::Easy, 50);
    ASSERT_NE(none, nullptr);
    // Longer than the longest shipped delay of 90 seconds, so any row chosen by mistake would have
    // had its try by now.
    forest.StepSeconds(100);
    EXPECT_FALSE(none->Tried());
    EXPECT_EQ(none->Bot(), nullptr);
    gametest::ExpectNoErrors(forest.Log());
}

// Follows one spawner through a blocked try, a successful one and the quiet after it, then enters
// again on Hard, where the bot's death itself becomes the reason to hold back.
TEST_F(Ambush, TheBotComesAfterTheCountdownOncePerVisitAndARecentKillOrHardDeathHoldsItBack) {
    ASSERT_TRUE(forest.Started());
    game::BotAmbushSpawner* ambush = Visit(Difficulty::Easy, 2);
    ASSERT_NE(ambush, nullptr);
    // Takes the roll out of the test, so only the countdown and the blocks decide.
    ambush->spawnChance = 1;
    // A kill 5 minutes ago blocks: the countdown starts again from the full delay.
    game::PrefsX::SetLong(game::BotAmbushSpawner::kPlayerKilledBotKey, game::GameClock::NowStatic() - 5 * 60'000);
    // The countdown of 30 ends after 30 seconds, the try is blocked, and the remaining second runs
    // off the new countdown, leaving about 29. A blocked try does not use up the visit, so Tried
    // stays false.
    forest.StepSeconds(31);
    EXPECT_FALSE(ambush->Tried());
    EXPECT_NEAR(ambush->Countdown(), 30 - 1, 1.5f);
    EXPECT_EQ(forest.Lines("A recent bot keeps the ambush away"), 1);
    // The kill 16 minutes ago no longer does.
    game::PrefsX::SetLong(game::BotAmbushSpawner::kPlayerKilledBotKey, game::GameClock::NowStatic() - 16 * 60'000);
    // Enough for the 29 seconds or so that are left.
    forest.StepSeconds(30);
    ASSERT_TRUE(ambush->Tried());
    platform::GameObject* bot = ambush->Bot();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(forest.Lines("HumanBot(Clone) arrives"), 1);
    // Two full delays more, in which a countdown that started again would have brought a second
    // bot.
    forest.StepSeconds(60);
    EXPECT_EQ(forest.Lines("HumanBot(Clone) arrives"), 1) << "one ambush a visit";

    // On Easy the bot's death stores nothing; on Hard it blocks for 30 minutes.
    bot->GetComponent<game::BaseCharacterController>()->Die();
    forest.Engine().StepFrames(2);
    EXPECT_FALSE(game::PrefsStore::HasKey(game::BotAmbushSpawner::kBotTimeDieKey));

    game::BotAmbushSpawner* hard = Visit(Difficulty::Hard, 20);
    ASSERT_NE(hard, nullptr);
    // The visit brought a new spawner with the shipped chance of 0.7, so the chance has to be set
    // again.
    hard->spawnChance = 1;
    const auto now = game::GameManagerTimeController::CurrentDateTime();
    // 10 and 31 minutes lie on either side of the 30 minute limit. The second date stays stored,
    // and since it no longer blocks, the bot can come after the 90 seconds below.
    game::GameManagerTimeController::SaveDate(game::BotAmbushSpawner::kBotTimeDieKey, now.AddMinutes(-10));
    EXPECT_TRUE(hard->IsBlocked());
    game::GameManagerTimeController::SaveDate(game::BotAmbushSpawner::kBotTimeDieKey, now.AddMinutes(-31));
    EXPECT_FALSE(hard->IsBlocked());
    forest.StepSeconds(91);
    ASSERT_NE(hard->Bot(), nullptr);
    hard->Bot()->GetComponent<game::BaseCharacterController>()->Die();
    forest.Engine().StepFrames(2);
    EXPECT_TRUE(hard->IsBlocked()) << "the death on Hard keeps the next ambush away";
    gametest::ExpectNoErrors(forest.Log());
}

// Each copy plays the part of one visit, which spares entering the forest 40 times.
TEST_F(Ambush, HalfTheVisitsBringABotAtChanceOneHalfAndOffTheMeshItStandsAtTheSpawner) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(Visit(Difficulty::Easy, 1), nullptr);
    // Seeded after the visit, so random numbers drawn while entering cannot shift the rolls of the
    // copies.
    platform::Random::InitState(2027);
    int bots = 0;
    constexpr int kVisits = 40;
    for (int visit = 0; visit < kVisits; ++visit) {
        auto& copy = Copy({0, 0, 8}, 0.1f, 0.5f);
        forest.StepSeconds(0.5f);
        EXPECT_TRUE(copy.Tried());
        if (platform::GameObject* bot = copy.Bot()) {
            ++bots;
            // Removed before the next copy is made, so bots do not gather around the player over
            // the 40 rounds.
            platform::Destroy(*bot);
        }
        // Ten times the delay of 0.1 seconds, long enough for a wrongly restarted countdown to
        // show.
        forest.StepSeconds(1);
        EXPECT_TRUE(copy.Tried()) << "an unlucky visit never tries again";
        platform::Destroy(copy.GetGameObject());
        forest.Engine().StepFrames(1);
    }
    // 20 bots are expected from 40 visits. Anything from 11 to 29 passes, which still catches a
    // chance that is ignored or taken as certain.
    EXPECT_GT(bots, kVisits / 4);
    EXPECT_LT(bots, kVisits * 3 / 4);

    // Every point 20 apart from a spawner far off the forest is off the mesh.
    auto& far = Copy({500, 0, 500}, 0.1f, 1.0f);
    forest.StepSeconds(0.5f);
    ASSERT_NE(far.Bot(), nullptr);
    // With no point on the mesh to choose, the bot has to stand at the spawner's own position and
    // not be left out.
    EXPECT_LT((far.Bot()->GetTransform().Position() - platform::Vector3(500, 0, 500)).Magnitude(), 0.01f);
    // A bot placed off the mesh may log that one complaint, so the usual check for no errors would
    // not do here; any other error still fails.
    for (const auto& entry : forest.Log().Errors())
        EXPECT_NE(entry.message.find("not close enough to the NavMesh"), std::string::npos) << entry.message;
}

} // namespace
} // namespace ambushtest
