// The chest hunting in the shipped game. Headless, the event of the packaged
// document opens once the home tutorial is over and the log names its three
// missions; a restart keeps them. A chest claim survives a kill: the claim
// pays 100 gold and saves, SIGKILL; after the restart the chest stays paid
// and a second claim pays nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/GameRun.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "platform/codec/Json.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Starts the game several times on one temporary folder, so each run begins with what the one
// before it saved. Frame callbacks fetch the manager anew through Hunt, which gives null until the
// core exists, and do nothing until the event is active. The first test compares the mission line
// logged by two runs. The second needs three in order: SaveAReadyChest prepares the saved state, a
// child process claims the chest and is killed, and a last run reads the gold and tries to claim
// again. RunFor gives them all the same start time.
game::ChestHuntingManager* Hunt() {
    game::GameCore* core = game::GameCore::Instance();
    return core ? core->GetChestHuntingManager() : nullptr;
}

// Does nothing when the core or the tutorial manager isn't there yet or the tutorial is already
// done, so callbacks can call it on every frame.
void PassHomeTutorial() {
    game::GameCore* core = game::GameCore::Instance();
    if (game::TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr)
        if (!tutorial->IsHomeTutorialCompleted()) tutorial->CompleteHomeTutorial();
}

// Gives -1 when there is no manager, which keeps "not available" apart from an empty purse of 0.
std::int32_t Gold() {
    game::GameManager* manager = game::GameManager::Instance();
    return manager ? manager->Currency().Gold() : -1;
}

// Gives the last matching line of the run, or an empty string if the event was never announced.
std::string MissionsLine(const platform::MemoryLogSink& log) {
    std::string line;
    for (const auto& entry : log.Entries())
        if (entry.message.find("[ChestHunting] The event \"hollow_harvest\" runs") != std::string::npos)
            line = entry.message;
    return line;
}

// The frame count is an upper limit; most callbacks ask the game to quit as soon as they have what
// they need.
hollowfield::AppOptions RunFor(int frames) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    // Every run starts at the same moment, well inside the hour-long Easy slot:
    // on the wall clock a restart across the slot's end would draw a new mission.
    options.startTime = platform::DateTime(2026, 3, 1, 12, 20, 0, platform::DateTimeKind::Utc);
    return options;
}

TEST(ChestHuntingRun, TheEventOpensAfterTheHomeTutorialWithThreeMissionsThatARestartKeeps) {
    platform::testing::TemporaryFolder data;
    std::string first, second;
    bool waitedForTutorial = false;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        int frame = 0;
        ASSERT_EQ(hollowfield::RunGame(RunFor(400), data.Path(),
                                       [&] {
                                           game::ChestHuntingManager* hunt = Hunt();
                                           // The null test comes first, so frames are counted only
                                           // from the point where the manager exists.
                                           if (!hunt || ++frame < 10) return;
                                           // Sampled on frame 10 before the tutorial is completed
                                           // two lines down. The other way round, the test could
                                           // no longer show that the event had waited.
                                           if (frame == 10) waitedForTutorial = !hunt->IsStarted();
                                           PassHomeTutorial();
                                           if (hunt->IsHuntingActive()) hollowfield::RequestGameQuit();
                                       }),
                  0);
        first = MissionsLine(log);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
    RecordProperty("missions", first);
    EXPECT_TRUE(waitedForTutorial);
    // Three missions, one Easy, one Medium, one Hard.
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(missions: \d+ Easy "[^"]+" \d+ Medium "[^"]+" \d+ Hard "[^"]+"$)")))
        << first;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        ASSERT_EQ(hollowfield::RunGame(RunFor(400), data.Path(),
                                       [&] {
                                           game::ChestHuntingManager* hunt = Hunt();
                                           // This run doesn't complete the tutorial itself: the
                                           // event can become active only if the first run's
                                           // completion was saved.
                                           if (hunt && hunt->IsHuntingActive()) hollowfield::RequestGameQuit();
                                       }),
                  0);
        second = MissionsLine(log);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
    // The whole line is compared, so a change in any mission's number or title fails, not just a
    // different difficulty.
    EXPECT_EQ(second, first) << "the restart keeps the missions";
}

// The first chest (50 points, 100 gold) Ready in the saved state of a running event.
void SaveAReadyChest(const std::filesystem::path& data) {
    int frame = 0;
    ASSERT_EQ(hollowfield::RunGame(RunFor(400), data,
                                   [&] {
                                       game::ChestHuntingManager* hunt = Hunt();
                                       if (!hunt || ++frame < 5) return;
                                       PassHomeTutorial();
                                       if (!hunt->IsHuntingActive()) return;
                                       game::ChestHuntingSave saved;
                                       // The stored state is read, changed and written back, so
                                       // the missions and the other chests stay as the running
                                       // event saved them.
                                       platform::Json::ReadInto(game::PrefsStore::GetString(game::ChestHuntingSave::kKey),
                                                                saved);
                                       saved.Points = 50;
                                       for (auto& chest : saved.Chests)
                                           if (chest && chest->Id == 1) chest->Status = game::ChestStatus::Ready;
                                       game::PrefsStore::SetString(game::ChestHuntingSave::kKey, platform::Json::Write(saved));
                                       // Quits at once, leaving the running manager little time to
                                       // save its own state over the edited one. The edit is meant
                                       // for the next run.
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
}

// Gives NotReady also when no chest has id 1, so a missing chest can't be mistaken for a claimable
// or paid one.
game::ChestStatus FirstChest(const game::ChestHuntingManager& hunt) {
    for (const auto& chest : hunt.Chests())
        if (chest && chest->Id() == game::ChestId(1)) return chest->Status();
    return game::ChestStatus::NotReady;
}

TEST(ChestHuntingKill, AChestClaimIsPaidOnceAcrossAKillRightAfterIt) {
    platform::testing::TemporaryFolder data;
    SaveAReadyChest(data.Path());
    // The child reports one letter: N if the chest wasn't Ready, C if the claim didn't add 100
    // gold and mark the chest RewardSent, R if all went well. Only R lets the parent go on.
    const auto child = gametest::RunChildAndKill([&](int reportFd) {
        int frame = 0;
        hollowfield::RunGame(RunFor(2000), data.Path(), [&] {
            game::ChestHuntingManager* hunt = Hunt();
            if (!hunt || !hunt->IsHuntingActive() || ++frame < 20) return;
            if (FirstChest(*hunt) != game::ChestStatus::Ready) gametest::ReportAndAwaitKill(reportFd, 'N');
            const std::int32_t before = Gold();
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the kill. It carries the gold amount over to the parent, which
            // can't see the child's variables.
            std::ofstream(data.Path() / "before.txt") << before;
            hunt->ClaimChests();
            if (Gold() != before + 100 || FirstChest(*hunt) != game::ChestStatus::RewardSent)
                gametest::ReportAndAwaitKill(reportFd, 'C');
            // Nothing runs between the claim and this report that would save the game, so the
            // payment must already be stored by ClaimChests itself.
            gametest::ReportAndAwaitKill(reportFd, 'R');
        });
        // Reached only if the game ended without a report. _exit keeps the child from returning
        // into the parent's remaining test code.
        _exit(3);
    });
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(child.report, 'R');
    std::int32_t before = -1;
    std::ifstream(data.Path() / "before.txt") >> before;

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    // The -1 in after also means not read yet: once it holds 0 or more, later frames leave the
    // readings alone.
    std::int32_t after = -1, afterSecondClaim = -1;
    game::ChestStatus status = game::ChestStatus::NotReady;
    ASSERT_EQ(hollowfield::RunGame(RunFor(1000), data.Path(),
                                   [&] {
                                       game::ChestHuntingManager* hunt = Hunt();
                                       if (!hunt || !hunt->IsHuntingActive() || after >= 0) return;
                                       after = Gold();
                                       status = FirstChest(*hunt);
                                       // Claimed only after the gold and the status have been
                                       // read, so the restored state and the effect of a second
                                       // claim are judged apart.
                                       hunt->ClaimChests();
                                       afterSecondClaim = Gold();
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(status, game::ChestStatus::RewardSent);
    EXPECT_EQ(after, before + 100) << "the claim's gold was kept";
    EXPECT_EQ(afterSecondClaim, after) << "a second claim pays nothing";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
