// The first game's tutorial bunker on the shipped content: a fresh start opens
// it, its hatch takes the player home with the tutorial's last step, the home's
// hatch shuts once, and the next start opens the home. The end trigger after
// the tutorial and the exit room's nail-bat message.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/tutorial/BunkerKeyGenerator.h"
#include "game/locations/tutorial/BunkerStartingExitController.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/ITutorialLootBox.h"
#include "game/locations/tutorial/TutorialInteractionZone.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using platform::Vector3;

// Two starts share one data folder, so what the first game stores decides where the second one
// opens and how it finds the hatch.
TEST(TutorialBunkerRun, TheHatchLeadsHomeWithTheLastStepAndTheNextStartOpensTheHome) {
    platform::testing::TemporaryFolder data;
    {
        std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(ReachScene(*game, "bunker_tutorial")) << "a fresh start opens the tutorial bunker";
        // Listening starts once the bunker is reached, since the bus comes from the running
        // GameManager. Steps sent before this point are not in the log.
        TutorialBusLog bus;
        bus.Listen();
        // Lowered from full so that the refill on the way out can be seen: 40 here must read kFull
        // at home.
        game::GameManager::Instance()->Stats().SetWater(40, false);

        // A single frame, not the default five: the flag has to be read while it is still set,
        // before the home scene loads and takes it back.
        Put(*game, kBunkerExit, 1);
        // The fallback is the opposite of the expected value, so a key that was not written fails.
        // The later check at home falls back to true for the same reason: it passes on a stored
        // false, not on an absent key.
        EXPECT_TRUE(game::PrefsX::GetBool(game::EndTutorial::kCloseHatchKey, false));
        ASSERT_TRUE(ReachScene(*game, "HomeLocation"));
        game::BunkerStartingExitController* hatch = gametest::Only<game::BunkerStartingExitController>();
        ASSERT_NE(hatch, nullptr);
        EXPECT_TRUE(hatch->ClosesHatch());
        EXPECT_TRUE(hatch->animator.Get()->Enabled());
        EXPECT_TRUE(hatch->animator.Get()->GetBool("Closed") == false) << "open, to shut behind the player";
        EXPECT_FALSE(game::PrefsX::GetBool(game::EndTutorial::kCloseHatchKey, true)) << "shut once only";
        const int home = static_cast<int>(game::TutorialStepId::HomeLocationEntered);
        // The count rules out a repeated arrival, and the check of the last entry rules out a step
        // sent after it.
        EXPECT_EQ(std::count(bus.steps.begin(), bus.steps.end(), home), 1);
        EXPECT_EQ(bus.steps.back(), home) << "the home's arrival is the last step";
        EXPECT_EQ(game::GameManager::Instance()->Stats().Water(), game::GameManagerStatsController::kFull);
        EXPECT_TRUE(game::GameCore::Instance()->GetTutorialManager()->IsBunkerTutorialCompleted());
        gametest::ExpectNoErrors(game->log);
        // Quit inside the block, so that the first game is gone before the second opens the same
        // folder.
        game->Engine().Quit();
    }
    // The next start: the home, its hatch closed and quiet.
    std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(ReachScene(*game, "HomeLocation"));
    game::BunkerStartingExitController* hatch = gametest::Only<game::BunkerStartingExitController>();
    ASSERT_NE(hatch, nullptr);
    // The first arrival used up the flag, so this time nothing is left to shut: the controller
    // reports no closing and the animator is already at Closed.
    EXPECT_FALSE(hatch->ClosesHatch());
    EXPECT_TRUE(hatch->animator.Get()->GetBool("Closed"));
    gametest::ExpectNoErrors(game->log);
}

TEST(TutorialBunkerRun, TheEndTriggerAfterTheTutorialDoesNothing) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());  // passed over: the tutorial is completed
    ASSERT_TRUE(gametest::ReachHome(game));
    ASSERT_TRUE(game::GameCore::Instance()->GetTutorialManager()->IsBunkerTutorialCompleted());
    // Loaded by hand, because a start with the tutorial completed opens the home.
    platform::SceneManager::LoadScene("bunker_tutorial");
    ASSERT_TRUE(ReachScene(game, "bunker_tutorial"));
    TutorialBusLog bus;
    bus.Listen();
    // The same 40 as in the first run, here as the value that must survive: a refill by the end
    // trigger would show as a change.
    game::GameManager::Instance()->Stats().SetWater(40, false);
    Put(game, kBunkerExit, 1);
    // Asks for the key itself, since a stored false would also mean that the trigger had written
    // something.
    EXPECT_FALSE(game::PrefsStore::HasKey(game::EndTutorial::kCloseHatchKey));
    EXPECT_EQ(game::GameManager::Instance()->Stats().Water(), 40);
    // The way out still works after the tutorial; just its side effects (flag, refill, arrival
    // step) are gone.
    ASSERT_TRUE(ReachScene(game, "HomeLocation"));
    ASSERT_NE(gametest::Only<game::BunkerStartingExitController>(), nullptr);
    EXPECT_FALSE(gametest::Only<game::BunkerStartingExitController>()->ClosesHatch());
    EXPECT_EQ(std::count(bus.steps.begin(), bus.steps.end(), static_cast<int>(game::TutorialStepId::HomeLocationEntered)), 0)
        << "no second arrival step";
    gametest::ExpectNoErrors(game.log);
}

// The message hangs on leaving the zone, so each visit is a pair of moves: into the exit room,
// then to the middle of the bunker. Put's default five frames give the zone time to notice each
// move.
TEST(TutorialBunkerRun, LeavingTheExitRoomTellsOfTheBarricadeOnlyWithTheNailBat) {
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(ReachScene(*game, "bunker_tutorial"));
    TutorialBusLog bus;
    bus.Listen();
    game::TutorialInteractionZone* room = Zone(game::TutorialInteractionZone::kExitRoom);
    ASSERT_NE(room, nullptr);

    Put(*game, kExitRoom);
    EXPECT_TRUE(room->PlayerInside());
    Put(*game, kBunkerMiddle);
    EXPECT_FALSE(room->PlayerInside());
    EXPECT_TRUE(bus.messages.empty()) << "nothing to say without the nail bat";
    // A visit without the bat must not use up the one message; otherwise the later visit with it
    // would stay silent.
    EXPECT_FALSE(room->MessageShown()) << "the message stays pending";

    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(game::TutorialInteractionZone::kNailBatId, "test", 1));
    // The first pass brings the message and the second shows that it is not repeated, hence
    // exactly one entry after two exits.
    for (int pass = 0; pass < 2; ++pass) {
        Put(*game, kExitRoom);
        Put(*game, kBunkerMiddle);
    }
    ASSERT_EQ(bus.messages.size(), 1u) << "told once";
    EXPECT_EQ(bus.messages[0], "With the nail bat you can build wooden barricades at home to board up the windows.");
    // The shown state is also written to the prefs. The false fallback means that a written true
    // is needed to pass.
    EXPECT_TRUE(game::PrefsX::GetBool("showMessage_ColliderTriggerExitRoom", false));
    gametest::ExpectNoErrors(game->log);
}

// The first game empties the box, the second finds the result in the same data folder. The exit
// room is looked at as well, to show that the machete's stored state does not spill over to
// another zone.
TEST(TutorialBunkerRun, TheMacheteTakenInAnEarlierGameIsHiddenOnTheNextStart) {
    platform::testing::TemporaryFolder data;
    {
        std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(ReachScene(*game, "bunker_tutorial"));
        game::TutorialInteractionZone* machete = Zone("Machete");
        ASSERT_NE(machete, nullptr);
        EXPECT_TRUE(machete->GetGameObject().ActiveSelf());
        auto* glow = machete->GetGameObject().GetComponentInChildren<platform::ParticleSystem>();
        ASSERT_NE(glow, nullptr);
        EXPECT_TRUE(glow->IsPlaying()) << "an unused object glows";
        auto* box = machete->GetGameObject().GetComponent<game::ITutorialLootBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->LootContainer().UniqueName(), "Machete") << "an unnamed box takes the object's name";

        // The box's event is raised directly instead of walking up and looting. No frame is
        // stepped before the checks below, so the zone has to react within the call itself.
        box->EmptiedEvent().Invoke();
        EXPECT_TRUE(machete->TaskDone());
        EXPECT_TRUE(machete->InteractionDone());
        EXPECT_FALSE(glow->IsPlaying());
        gametest::ExpectNoErrors(game->log);
        game->Engine().Quit();
    }
    // Back in the bunker, as after a quit before its end.
    std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(ReachScene(*game, "bunker_tutorial"));
    // Zone searches inactive objects too, so a hidden machete is still found. The pointer is
    // therefore expected to be set and the object to be switched off.
    game::TutorialInteractionZone* machete = Zone("Machete");
    ASSERT_NE(machete, nullptr);
    EXPECT_FALSE(machete->GetGameObject().ActiveSelf());
    game::TutorialInteractionZone* room = Zone(game::TutorialInteractionZone::kExitRoom);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->InteractionDone()) << "each object keeps its own keys";
    gametest::ExpectNoErrors(game->log);
}

constexpr std::int32_t kWordDrawn = 1'772'366'400;  // 2026-03-01 12:00 UTC

// A clock standing still at the given second, so the word's day does not depend on when the test
// runs.
game::BunkerKeyGenerator::Clock At(std::int32_t seconds) {
    return [seconds] { return std::optional<std::int32_t>(seconds); };
}

// In the child: the day's word drawn, the end hatch entered, a save point,
// then the kill.
[[noreturn]] void DrawEnterAndWait(const std::filesystem::path& data, int reportFd) {
    // The letter tells the parent how far the child came: S if the game did not start or the
    // bunker was not reached, B if the bunker was reached but the hatch flag was not set, R once
    // everything is saved.
    char report = 'S';
    if (std::unique_ptr<gametest::BootedGame> game = PlayerStart(data)) {
        if (ReachScene(*game, "bunker_tutorial")) {
            report = 'B';
            const std::string word = game::BunkerKeyGenerator::GetWord(At(kWordDrawn));
            // The word is also kept under a key of the test's own, because the parent is another
            // process and has no other record of what was drawn.
            game::PrefsStore::SetString("test_word", word);
            Put(*game, kBunkerExit, 1);
            if (game::PrefsX::GetBool(game::EndTutorial::kCloseHatchKey, false)) {
                // Saved after word and flag are both set, and reported after the save, so the kill
                // cannot come before the data it is meant to test. The report is made while the
                // game is still alive, so no orderly quit gets to write anything more.
                game::PrefsStore::Save();
                gametest::ReportAndAwaitKill(reportFd, 'R');
            }
        }
    }
    gametest::ReportAndAwaitKill(reportFd, report);
}

TEST(TutorialBunkerKill, TheCodeWordAndTheHatchFlagOutliveAKillAfterASavePoint) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { DrawEnterAndWait(data.Path(), reportFd); });
    // Without an R the save point was not passed and the checks below would prove nothing, so the
    // test stops here.
    ASSERT_EQ(child.report, 'R') << "the child did not reach the end hatch";
    ASSERT_TRUE(child.killed);

    std::unique_ptr<gametest::BootedGame> game = PlayerStart(data.Path());
    ASSERT_NE(game, nullptr);
    const std::string drawn = game::PrefsStore::GetString("test_word");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(game::BunkerKeyGenerator::GetStoredWord(), drawn);
    // One hour on is 3,600 of the day's 86,400 seconds, so the stored word has to come back
    // instead of a new draw.
    EXPECT_EQ(game::BunkerKeyGenerator::GetWord(At(kWordDrawn + 3'600)), drawn) << "kept within its day";
    // Wherever the kill left the walk out, the hatch shuts at the next arrival home.
    const auto hatchShuts = [] {
        // The controller belongs to the home scene, so the search may give null while another
        // scene is up; that counts as not shutting yet.
        game::BunkerStartingExitController* hatch = gametest::Only<game::BunkerStartingExitController>();
        return hatch && hatch->ClosesHatch();
    };
    const auto backInTheBunker = [] {
        return Active() == "bunker_tutorial" && game::PlayerMainCharacterController::Instance();
    };
    // The restarted game may open either place, so the wait ends at whichever comes first: a home
    // whose hatch is shutting, or the bunker with its player present.
    ASSERT_TRUE(game->Engine().RunUntil([&] { return hatchShuts() || backInTheBunker(); }, 900));
    // At home the shutting hatch already proves that the flag survived. In the bunker nothing has
    // used it yet, so it must still be stored.
    if (!hatchShuts()) {
        EXPECT_TRUE(game::PrefsX::GetBool(game::EndTutorial::kCloseHatchKey, false)) << "the hatch flag was lost";
    }
    gametest::ExpectNoErrors(game->log);
}

} // namespace
} // namespace locationstest
