// The Task tab panel and the daily quest tile of the shipped home HUD in a
// real run: the tile picks the quest that matters most and opens the Task tab;
// showing the tab when a new set is due pays the tiers the ending day reached,
// lists in the notification only what was paid, and then makes the new set.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/core/GameCore.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/allquests/ToggleQuestUIController.h"
#include "screens/hud/allquests/ToggleTaskUIController.h"
#include "screens/hud/dailytasks/DailyTaskHUDBarUIController.h"
#include "screens/hud/dailytasks/DailyTaskUIController.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/hud/dailyquests/DailyRewardClaimLog.h"

namespace dailytasktest {


namespace {

using dailyquesttest::DailyRewardClaimLog;
using game::hud::DailyTaskHUDBarUIController;
using game::hud::DailyTaskUIController;

// Boots the real game into a temporary folder, waits for the home scene, and drives the shipped
// panel and tile with taps. Daily quests are off after start-up, so a test that needs them calls
// FinishStartQuest and then ShowTab, whose first showing makes the set. Helpers edit the saved
// quest state directly to finish quests or expire the set. Results are read from the claims log
// fed by the bus, from the recorded Task tab openings, and from the panel and tile themselves.
class DailyTaskHomeTest : public ::testing::Test {
protected:
    static void Tap(platform::Button& button) {
        platform::PointerEventData click;
        button.OnPointerClick(click);
    }
    void SetUp() override {
        // A fatal failure in SetUp skips the test body but still runs TearDown, so TearDown has to
        // cope with a game that did not start.
        ASSERT_TRUE(run.StartUp(true));
        ASSERT_TRUE(run.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        run.Engine().StepFrames(3);
        panel = gametest::Only<DailyTaskUIController>();
        bar = gametest::Only<DailyTaskHUDBarUIController>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(bar, nullptr);
        quests = game::hud::CoreController<game::DailyQuestController>();
        windows = game::hud::CoreController<game::AllQuestWindowsController>();
        taskTab = game::hud::CoreController<game::TaskWindowController>();
        ASSERT_NE(quests, nullptr);
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(taskTab, nullptr);
        // Only the Task tab's openings: showing the tab below opens the window on its Quest tab first.
        opened_ = windows->OnOpenWindow.Connect([this](game::AllQuestWindowType tab) {
            if (tab == game::AllQuestWindowType::Task) tabsOpened.push_back(tab);
        });
        // The bus is given the address of claims; TearDown must pass the same pointer and handler
        // to take it off again.
        game::hud::CoreBus()->Subscribe<game::DailyRewardClaimed>(&claims, &DailyRewardClaimLog::On);
    }
    void TearDown() override {
        // claims is declared after run and so is destroyed before it. Unsubscribing here keeps a
        // claim published during the game's shutdown from reaching a dead log.
        if (auto* bus = game::hud::CoreBus()) bus->Unsubscribe<game::DailyRewardClaimed>(&claims, &DailyRewardClaimLog::On);
    }
    // Quest 2 is the one in progress after a fresh start, and skipping it turns the daily quests
    // on. No set exists yet; the next showing of the tab makes it. A failed assertion returns from
    // this helper only, not from the calling test.
    void FinishStartQuest() {
        game::QuestManager* story = game::GameCore::Instance()->FindManager<game::QuestManager>();
        ASSERT_NE(story, nullptr);
        ASSERT_TRUE(story->IsQuestInProgress(2));
        story->SkipQuest(2);
        ASSERT_TRUE(quests->IsEnabled());
    }
    // Searches the current set on each call, so a test need not hold an entity across a refresh.
    // Null when the set has no quest with that id.
    game::DailyQuestEntity* Quest(std::int32_t id) {
        for (game::DailyQuestEntity* quest : quests->DailyQuestEntities())
            if (quest->Config().Id == id) return quest;
        return nullptr;
    }
    // Counts the quest's task to its goal (and past it by `over`).
    void Finish(std::int32_t id, std::int32_t over = 0) {
        game::DailyQuestEntity* quest = Quest(id);
        ASSERT_NE(quest, nullptr) << id;
        // The count is written before Complete and OnProgressChanged, so whoever hears of the
        // change reads the final number. With a goal of 5, Finish(2, 2) stores 7.
        quests->GetModel()->Data().ActiveQuests.at(id).TaskState.Count = quest->Task()->Data().Count() + over;
        quest->Task()->Complete();
        quest->Task()->OnProgressChanged();
    }
    // The set's time is up: the next showing of the tab makes a new one.
    void EndTheDay() {
        auto& saved = quests->GetModel()->Data();
        ASSERT_TRUE(saved.UpdateTime.has_value());
        // UpdateTime is the moment the set runs out. Moving it to an hour before now makes a
        // refresh due without touching the clock.
        saved.UpdateTime = *quests->Now() - platform::TimeSpan::FromHours(1);
        ASSERT_TRUE(quests->IsRefreshDue());
    }
    // A set drops order and repeats, so this shows which rewards were listed; the order of payment
    // is checked through claims.
    std::set<std::int32_t> NotifiedRewards() const {
        std::set<std::int32_t> ids;
        for (const game::RewardItem& item : panel->notificationView->rewardsPanel->Items()) ids.insert(item.RewardId);
        return ids;
    }
    // As a player does: the window opened on its Quest tab, then a tap on the Task tab.
    void ShowTab() {
        windows->OpenMainTab();
        // The window needs a frame to appear, because TapToggle insists that the toggle is active
        // in the hierarchy.
        run.Engine().StepFrames(1);
        TapToggle<game::hud::ToggleTaskUIController>();
        run.Engine().StepFrames(1);
    }
    // Moves to the Quest tab without closing the window. Tests do this before a second ShowTab so
    // that it counts as a new showing of the Task tab.
    void HideTab() {
        TapToggle<game::hud::ToggleQuestUIController>();
        run.Engine().StepFrames(1);
    }
    template <class T>
    static void TapToggle() {
        T* tab = gametest::Only<T>();
        ASSERT_NE(tab, nullptr);
        // Checked through the whole hierarchy, so a toggle inside a hidden window fails here
        // instead of being clicked.
        ASSERT_TRUE(tab->toggle->GetGameObject().ActiveInHierarchy());
        platform::PointerEventData click;
        tab->toggle->OnPointerClick(click);
    }

    // Declared before run because run is built from its path, and destroyed after it, so the
    // folder outlasts the game that uses it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    DailyTaskUIController* panel = nullptr;
    DailyTaskHUDBarUIController* bar = nullptr;
    game::DailyQuestController* quests = nullptr;
    game::AllQuestWindowsController* windows = nullptr;
    game::TaskWindowController* taskTab = nullptr;
    std::vector<game::AllQuestWindowType> tabsOpened;
    DailyRewardClaimLog claims;
    // Declared last and so destroyed first, before the tabsOpened vector that its handler writes
    // to.
    platform::Connection opened_;
};

TEST_F(DailyTaskHomeTest, AFreshStartWarnsOfNoMissingPartAndBothStayHiddenWhileTheQuestsAreOff) {
    // Info entries are skipped; a message of another level that mentions one of these parts fails
    // the test.
    for (const auto& entry : run.log.Entries()) {
        if (entry.level == platform::LogLevel::Info) continue;
        for (const char* part : {"DailyTask", "Controller Missing", "homeDt"})
            EXPECT_EQ(entry.message.find(part), std::string::npos) << entry.message;
    }
    EXPECT_FALSE(panel->IsActive()) << "the tab shows only through the all-quest window";
    EXPECT_FALSE(bar->tile->GetGameObject().ActiveSelf()) << "no tile while the daily quests are off";
    ShowTab();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(panel->enabledObject->ActiveSelf()) << "the quests' part hides while they are off";
    // The info buttons of the scene.
    platform::Transform* info = panel->GetGameObject().GetTransform().Find("Window/InfoButton");
    // Found while the info panel is still closed, so the lookup has to reach children of an
    // inactive object.
    platform::Transform* close = panel->infoPanel->GetTransform().Find("CloseButton");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(panel->infoPanel->ActiveSelf());
    Tap(*info->GetGameObject().GetComponent<platform::Button>());
    EXPECT_TRUE(panel->infoPanel->ActiveSelf());
    Tap(*close->GetGameObject().GetComponent<platform::Button>());
    EXPECT_FALSE(panel->infoPanel->ActiveSelf());
    HideTab();
    EXPECT_FALSE(panel->IsActive());
}

// Once the quests are on, no set exists and a refresh is due at the first showing. With no points
// earned there is no tier to pay, so the showing makes the set and leaves out the claim, the
// notification and the tab switch.
TEST_F(DailyTaskHomeTest, ADueTabWithNoTierReachedOnlyMakesTheSetAndTheListPutsWaitingQuestsFirst) {
    FinishStartQuest();
    ShowTab();
    EXPECT_TRUE(claims.points.empty());
    EXPECT_TRUE(tabsOpened.empty()) << "nothing paid, no tab switch";
    EXPECT_FALSE(panel->notificationView->IsShown());
    ASSERT_EQ(quests->DailyQuestEntities().size(), 4u) << "the first day's set was made";
    EXPECT_TRUE(panel->enabledObject->ActiveSelf());
    EXPECT_EQ(panel->pointsText->GetText(), "0");
    EXPECT_TRUE(panel->countdown->Counting());
    // The tolerance of 0.01 hours is 36 seconds, which covers the time that passes between making
    // the set and reading the countdown.
    EXPECT_NEAR(panel->countdown->Remaining().TotalHours(), 24.0, 0.01);

    // Quest 3 is done at once; collect quest 1 too, so each kind of row is there.
    Finish(1);
    ASSERT_TRUE(Quest(1)->Collect());
    std::vector<std::int32_t> shown;
    for (const auto& row : panel->questList->Rows()) shown.push_back(row->ID);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{3, 2, 4, 1})) << "waiting, then the others in row order, collected last";
    // The 20 points come from quest 1 alone. Quest 3 is finished as well, but a quest adds its
    // points only when collected.
    EXPECT_EQ(panel->pointsText->GetText(), "20");
}

TEST_F(DailyTaskHomeTest, ADueTabPaysTheTwoReachedTiersInOrderNotifiesThemAndMakesANewSet) {
    FinishStartQuest();
    ShowTab();
    HideTab();
    Finish(1);
    ASSERT_TRUE(Quest(3)->Collect());
    ASSERT_TRUE(Quest(1)->Collect());  // 40 points: tiers 1 (20) and 2 (35)
    EndTheDay();
    // Read after EndTheDay, so it holds the expired time an hour back; the new set must run out
    // later than that.
    const auto before = quests->UpdateTime();
    ShowTab();
    EXPECT_EQ(claims.points, (std::vector<std::int32_t>{20, 35})) << "paid by the points they need";
    // ShowTab's own tap adds no entry, as the test above shows with nothing to pay. The single
    // entry here therefore comes from the payment.
    EXPECT_EQ(tabsOpened, (std::vector<game::AllQuestWindowType>{game::AllQuestWindowType::Task}));
    ASSERT_TRUE(panel->notificationView->IsShown());
    // These are reward ids, while claims holds the points each tier needs: tier 1 appears as 20
    // there and as 1 here.
    EXPECT_EQ(NotifiedRewards(), (std::set<std::int32_t>{1, 2}));
    EXPECT_GT(*quests->UpdateTime(), *before) << "a new set after the payment";
    EXPECT_EQ(quests->Points(), 0);
    EXPECT_EQ(panel->pointsText->GetText(), "0");
    // Shown again the same day: nothing more is paid.
    HideTab();
    ShowTab();
    EXPECT_EQ(claims.points.size(), 2u);
}

TEST_F(DailyTaskHomeTest, ATierThatRefusesToPayIsLeftOutOfTheNotification) {
    FinishStartQuest();
    ShowTab();
    HideTab();
    ASSERT_TRUE(Quest(3)->Collect());  // 20 points: tier 1 only
    // Tier 3 (50 points) marked ready though its points are not reached: its Collect refuses.
    game::DailyQuestRewardEntity* unreached = panel->OrderedRewardEntities()[2];
    // Only the flag changes; the points stay at 20 of the 50 needed. Two tiers now look ready and
    // one can pay, which separates a notification built from the flags from one built from what
    // Collect gave.
    unreached->SetIsEnabled(true);
    EndTheDay();
    ShowTab();
    EXPECT_EQ(claims.points, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(NotifiedRewards(), (std::set<std::int32_t>{1})) << "reward 14 was not given, so it is not shown";
    EXPECT_TRUE(run.log.Contains("did not pay", platform::LogLevel::Warning));
}

TEST_F(DailyTaskHomeTest, TheTileShowsTheWaitingQuestThenTheFirstRunningOneAndItsTapOpensTheTaskTab) {
    FinishStartQuest();
    ShowTab();
    HideTab();
    // The same tile object is read to the end of the test. No frame is stepped between a change
    // and its check, so the tile has to repaint within the call that changes the quest.
    game::hud::DailyTaskHudBarItem& tile = *bar->tile.Get();
    ASSERT_TRUE(tile.GetGameObject().ActiveSelf());
    EXPECT_EQ(tile.description->GetTerm(), "DailyQuests_Popup/DailyQuest_Description_3") << "the quest done at once";
    EXPECT_TRUE(tile.completedMark->ActiveSelf());
    EXPECT_FALSE(tile.progressText->GetGameObject().ActiveSelf());
    EXPECT_EQ(tile.stateText->GetColor(), tile.completedColor);

    // With quest 3 collected nothing is waiting, so the tile falls back to quest 1, the first
    // still running, at 0 of 10.
    ASSERT_TRUE(Quest(3)->Collect());
    EXPECT_EQ(tile.description->GetTerm(), "DailyQuests_Popup/DailyQuest_Description_1") << "the first still running";
    EXPECT_FALSE(tile.completedMark->ActiveSelf());
    EXPECT_TRUE(tile.progressText->GetGameObject().ActiveSelf());
    EXPECT_EQ(tile.progressText->GetText(), "<color=#FFCC33>0</color>/10");
    EXPECT_EQ(tile.background->GetColor(), tile.inProgressColor);

    // Counted past its goal: shown at the goal.
    Finish(2, 2);
    // Quest 1 comes earlier and is still running, but a finished quest waiting to be collected
    // goes first.
    EXPECT_EQ(tile.description->GetTerm(), "DailyQuests_Popup/DailyQuest_Description_2");
    // The saved count is 7, the goal of 5 plus 2, and the text stops at the goal.
    EXPECT_EQ(tile.progressText->GetText(), "<color=#FFCC33>5</color>/5");

    EXPECT_EQ(tile.button->onClick.RuntimeListenerCount(), 1) << "one listener after every repaint";
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Each cycle runs the bar's disable and enable handling. A listener added on each enable
        // and never removed would bring the count from 1 to 4 after three cycles.
        bar->GetGameObject().SetActive(false);
        bar->GetGameObject().SetActive(true);
    }
    EXPECT_EQ(bar->refreshButton->onClick.RuntimeListenerCount(), 1) << "one refresh listener after enable cycles";
    EXPECT_EQ(tile.button->onClick.RuntimeListenerCount(), 1);
    Tap(*tile.button.Get());
    EXPECT_EQ(tabsOpened, (std::vector<game::AllQuestWindowType>{game::AllQuestWindowType::Task}));

    for (game::DailyQuestEntity* quest : quests->DailyQuestEntities()) {
        if (!quest->IsCompleted()) {
            Finish(quest->Config().Id);
        }
        // Quest 3 was already collected above, so the loop does not check what Collect returns.
        quest->Collect();
    }
    EXPECT_FALSE(tile.GetGameObject().ActiveSelf()) << "every quest collected: no tile";
}

TEST_F(DailyTaskHomeTest, TheForestHudCarriesTheTileAndTheTaskTabBoundToTheSameQuests) {
    FinishStartQuest();
    ShowTab();  // the first day's set, made at home
    HideTab();
    // Drops the home's messages so that the scan below sees only what loading the forest logged.
    run.log.Clear();
    platform::SceneManager::LoadScene("Level02");
    ASSERT_TRUE(run.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "Level02"; }, 120));
    run.Engine().StepFrames(3);
    // The fixture's panel and bar belong to the home scene, so both views are looked up again
    // after the load.
    auto* forest = gametest::Only<DailyTaskHUDBarUIController>();
    ASSERT_NE(forest, nullptr);
    DailyTaskUIController* forestTab = gametest::Only<DailyTaskUIController>();
    ASSERT_NE(forestTab, nullptr) << "the forest's all-quest window has its Task tab too";
    EXPECT_FALSE(forestTab->IsActive());
    for (const auto& entry : run.log.Entries()) {
        if (entry.level == platform::LogLevel::Info) continue;
        EXPECT_EQ(entry.message.find("Controller Missing"), std::string::npos) << entry.message;
    }
    ASSERT_TRUE(forest->tile->GetGameObject().ActiveSelf());
    EXPECT_EQ(forest->tile->description->GetTerm(), "DailyQuests_Popup/DailyQuest_Description_3");
    Tap(*forest->tile->button.Get());
    // The connection made at home still hears the opening, so the windows controller is the same
    // one in both scenes.
    EXPECT_EQ(tabsOpened, (std::vector<game::AllQuestWindowType>{game::AllQuestWindowType::Task}));
    run.Engine().StepFrames(1);
    EXPECT_TRUE(forestTab->IsActive()) << "the tile's tap shows the day's quests";
}

}  // namespace
}  // namespace dailytasktest
