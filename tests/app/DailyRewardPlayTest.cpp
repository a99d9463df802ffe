// The whole game, headless, twice on one data folder: a play script opens the
// daily reward window from the home shortcut panel, taps through its four
// hints and claims day 1; the second run opens the window again and finds day
// 1 received, nothing to claim, and the next day counting down. Once the
// home tutorial is done, a second visit with a day to claim opens the window
// by itself and a tap outside its panel closes it unclaimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Each test plays two scripts against the headless game on one data folder, so the second run
// begins with what the first one saved. ScriptRun names the script to play and has the tutorial
// passed; the script does the tapping, while the callbacks watch and note state in locals. Most of
// those locals are overwritten on each call, so after RunGame they hold the last state seen. One
// log sink spans both runs of a test, and its closing error check therefore covers both.
hollowfield::AppOptions ScriptRun(const char* script) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/dailyreward/" + script;
    return options;
}

TEST(DailyRewardPlay, DayOneClaimedInOneRunIsReceivedInTheNextAndTheNextDayCountsDown) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    bool claimed = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("ClaimDayOne.play"), data.Path(),
                                   [&] {
                                       auto* streak = game::hud::CoreController<game::DailyRewardController>();
                                       // Until the controller exists and has its days, claimed
                                       // keeps its value. After that each call overwrites it, so
                                       // what counts is day 1's status at the end of the run.
                                       if (streak && !streak->Days().empty())
                                           claimed = streak->Days()[0].Status == game::RewardStatus::Recieved;
                                   }),
              0);
    EXPECT_TRUE(claimed) << "the script claimed day 1";

    // The starting values are the failing ones: if the window never opens, received stays false
    // and offered stays true.
    bool received = false, offered = true;
    std::vector<double> remaining;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("OpenAgain.play"), data.Path(),
                                   [&] {
                                       auto* streak = game::hud::CoreController<game::DailyRewardController>();
                                       auto* window = game::hud::DailyRewardWindow::Instance();
                                       // Day 2's cell is read below as cells[1], so at least two
                                       // cells must exist. Calls made while the window is closed
                                       // leave the earlier readings as they are.
                                       if (!streak || !window || !window->IsOpen() || window->cells.size() < 2) return;
                                       received = streak->Days()[0].Status == game::RewardStatus::Recieved;
                                       offered = window->claimButton->Interactable();
                                       const auto* timer = window->cells[1]->timer.Get();
                                       // Samples are taken only while the timer is really visible,
                                       // parents included, so a hidden countdown adds nothing to
                                       // the list.
                                       if (timer && timer->GetGameObject().ActiveInHierarchy())
                                           remaining.push_back(timer->Remaining().TotalSeconds());
                                   }),
              0);
    EXPECT_TRUE(received) << "read back from the save";
    EXPECT_FALSE(offered) << "nothing to claim until the next day";
    // Needs the timer to have been visible for at least 60 calls. Being an ASSERT, it also keeps
    // front() and back() below from being used on an empty list.
    ASSERT_GE(remaining.size(), 60u);
    // The limit is 82,800 seconds. Day 1 was claimed only moments ago in the first run, so nearly
    // a whole day must still be left.
    EXPECT_GT(remaining.front(), 23 * 3600.0);
    EXPECT_LT(remaining.back(), remaining.front()) << "the countdown runs";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(DailyRewardPlay, ASecondVisitWithADayToClaimOpensTheWindowByItselfAndATapOutsideClosesIt) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    bool opened = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("FirstVisit.play"), data.Path(),
                                   [&] {
                                       auto* window = game::hud::DailyRewardWindow::Instance();
                                       // Once true it stays true, so a window that opened and
                                       // closed again during the run would still be noticed.
                                       opened = opened || (window && window->IsOpen());
                                   }),
              0);
    EXPECT_FALSE(opened) << "the first sight of a claimable day only marks it";

    // Again the failing values come first, so a run that never finds the window and the days
    // cannot pass. The opened flag carries over as false from the check above, so a true can only
    // come from this run.
    bool stillOpen = true, unclaimed = false;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("OpensByItself.play"), data.Path(),
                                   [&] {
                                       // The first-game home tutorial is over from the start.
                                       game::GameCore* core = game::GameCore::Instance();
                                       // The flag is set from the callback as soon as the tutorial
                                       // manager exists, and only while it is not yet set. The
                                       // window opens by itself only once the home tutorial is
                                       // done.
                                       if (game::TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr)
                                           if (!tutorial->IsHomeTutorialCompleted()) tutorial->SetHomeTutorialCompleted(true);
                                       auto* window = game::hud::DailyRewardWindow::Instance();
                                       auto* streak = game::hud::CoreController<game::DailyRewardController>();
                                       if (!window || !streak || streak->Days().empty()) return;
                                       opened = opened || window->IsOpen();
                                       // Unlike opened, this follows the window's current state.
                                       // Opened true with stillOpen false at the end shows that
                                       // the window came up and was closed afterwards.
                                       stillOpen = window->IsOpen();
                                       // Active is the status of a day that can be claimed; a
                                       // claim would have turned it into Recieved, as the first
                                       // test expects.
                                       unclaimed = streak->Days()[0].Status == game::RewardStatus::Active;
                                   }),
              0);
    EXPECT_TRUE(opened) << "the second visit opened the window by itself";
    EXPECT_FALSE(stillOpen) << "the tap outside closed it";
    EXPECT_TRUE(unclaimed) << "closing claims nothing";
    EXPECT_TRUE(log.Contains("the daily reward window opens", platform::LogLevel::Info));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
