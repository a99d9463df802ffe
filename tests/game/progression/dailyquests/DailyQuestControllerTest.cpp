// The daily quests: the model's constants and tables, the day's set (first
// day, by level and difficulty, tiers), collecting quests and tiers, the
// switch, refreshes, content faults, the badge counter, and a seeded run of
// everything that checks the points and payments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/developer/DeveloperMode.h"
#include "tests/game/progression/dailyquests/DailyQuestWorld.h"

namespace gametest {
namespace {

using Ids = std::vector<std::int32_t>;

// Adds a recorder to the world: the handlers wired by Listen turn what the controller, its tiers,
// its quests and the bus announce into short texts in one list, so a test can compare the order
// across all of them.
class DailyQuestControllerTest : public DailyQuestWorld, public platform::Object {
protected:
    // Call it once the day's set is drawn: it connects to the tiers and quests that exist at that
    // moment, and those of a later set are not heard.
    void Listen() {
        events.clear();
        controller->OnPointsUpdated.Add(platform::Delegate<void()>(this, &DailyQuestControllerTest::OnPoints));
        controller->OnQuestsUpdated.Add(platform::Delegate<void()>(this, &DailyQuestControllerTest::OnQuests));
        bus.Subscribe<game::DailyQuestClaimed>(this, &DailyQuestControllerTest::OnClaimed);
        bus.Subscribe<game::DailyRewardClaimed>(this, &DailyQuestControllerTest::OnTier);
        for (auto* tier : controller->DailyQuestRewardEntities()) {
            const std::int32_t id = tier->Config().Id;
            connections.push_back(tier->OnUpdated.Connect([this, id] { events.push_back("tier " + std::to_string(id)); }));
        }
        for (auto* quest : controller->DailyQuestEntities()) {
            const std::int32_t id = quest->Config().Id;
            connections.push_back(quest->OnUpdate.Connect([this, id] { events.push_back("quest " + std::to_string(id)); }));
        }
    }
public:
    // Reads the points when the notice arrives, so the text shows that the new total was in place
    // before it was announced.
    void OnPoints() { events.push_back("points " + std::to_string(controller->Points())); }
    void OnQuests() { events.push_back("quests"); }
    void OnClaimed(const game::DailyQuestClaimed& e) { events.push_back("claimed " + std::to_string(e.QuestId)); }
    void OnTier(const game::DailyRewardClaimed& e) { events.push_back("tier claimed " + std::to_string(e.Points)); }
    // Not wired by Listen; the draw test subscribes it itself and clears drawn after each set.
    void OnGenerated(const game::DailyQuestGenerated& e) { drawn.push_back(e.QuestId); }

protected:
    Ids drawn;

    std::vector<std::string> events;
    std::vector<platform::Connection> connections;
};

// A time needs three parts, and a part may exceed its usual range: 0:90:0 reads as 1:30:00, while
// 12:00 is refused.
TEST(DailyQuestModel, ConstantsReadByTypeAndKeptOnceRead) {
    game::DailyQuestModel model;
    model.InjectBalance(std::vector<game::DailyQuestsConstantsConfig>{
        {"Day", "24:00:00"}, {"Odd", "0:90:0"}, {"Short", "12:00"}, {"Easy", "2"}, {"Word", "two"}});
    EXPECT_EQ(model.GetConstant<platform::TimeSpan>("Day"), platform::TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(model.GetConstant<platform::TimeSpan>("Odd"), platform::TimeSpan(1, 30, 0));
    for (const char* name : {"Short", "Word", "Missing"}) {
        try {
            name == std::string("Word") ? (void)model.GetConstant<std::int32_t>(name)
                                        : (void)model.GetConstant<platform::TimeSpan>(name);
            ADD_FAILURE() << name << " was read";
        } catch (const game::ReadConstantException& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Invalid constant ") + name);
        }
    }
    EXPECT_EQ(model.GetConstant<std::int32_t>("Easy"), 2);
    model.InjectBalance(std::vector<game::DailyQuestsConstantsConfig>{{"Easy", "5"}, {"Short", "1:0:0"}});
    EXPECT_EQ(model.GetConstant<std::int32_t>("Easy"), 2) << "read once, kept after re-injection";
    EXPECT_EQ(model.GetConstant<platform::TimeSpan>("Short"), platform::TimeSpan(1, 0, 0))
        << "a failed read keeps nothing";
}

TEST(DailyQuestModel, RowsByIdAndLevelWindows) {
    game::DailyQuestModel model;
    model.InjectBalance(std::vector<game::DailyQuestsConfig>{{7, 1, 0, 0, 10, "Easy", "", false},
                                                             {7, 2, 5, 5, 20, "Hard", "", false}});
    ASSERT_EQ(model.DailyQuestConfigs().size(), 1u);
    const game::DailyQuestsConfig& row = model.DailyQuestConfigs().at(7);
    EXPECT_EQ(row.TaskId, 2) << "the later row of an id is kept";
    // Both bounds are inclusive and 0 leaves its side open: 5/5 admits level 5 alone, 3/0 admits
    // 40, and 0/0 admits 1 as well as 99.
    struct Case {
        std::int32_t min, max, level;
        bool open;
    } cases[] = {{0, 0, 1, true}, {0, 0, 99, true}, {5, 5, 5, true}, {5, 5, 4, false}, {5, 5, 6, false}, {3, 0, 40, true}};
    for (const Case& c : cases)
        EXPECT_EQ(game::IsInLevelWindow(c.min, c.max, c.level), c.open) << c.min << "/" << c.max << " at " << c.level;
    const game::DailyQuestsData fresh;
    EXPECT_TRUE(fresh.ActiveQuests.empty() && fresh.Rewards.empty() && !fresh.UpdateTime && fresh.Points == 0 &&
                !fresh.IsEnabled);
}

// Nothing is saved here, so the first refresh draws the first day's set. Rows 1 and 2 carry the
// first-day flag and are out of the running from the second day on, which leaves one Easy and one
// Normal row to be drawn each day.
TEST_F(DailyQuestControllerTest, TheFirstDayTakesEveryFirstDayRowAndLaterDaysNever) {
    AddDaily(1, "Easy", 10, true, 7, 9);  // first day, whatever its window
    AddDaily(2, "Odd", 10, true);         // and whatever its difficulty
    AddDaily(3, "Easy");
    AddDaily(4, "Normal");
    StartDaily();
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_TRUE(controller->IsRefreshDue());
    controller->RefreshIfDue();
    EXPECT_EQ(QuestIds(), (Ids{1, 2}));
    EXPECT_EQ(controller->UpdateTime(), clock->AddHours(24));
    PassTime(24);
    for (int day = 0; day < 5; ++day) {
        controller->RefreshIfDue();
        EXPECT_EQ(QuestIds(), (Ids{3, 4}));
        PassTime(24);
    }
}

// The constants are upper limits. With 5, 5, 5 and three Easy, one Normal and two Hard rows open
// to the player, the draw takes 3, 1 and 2: it neither repeats a row nor fills up from another
// difficulty.
TEST_F(DailyQuestControllerTest, LaterDaysTakeTheConstantsNumberOfEachDifficulty) {
    struct Case {
        const char* easy;
        const char* normal;
        const char* hard;
        std::size_t easyTaken, normalTaken, hardTaken;
    } cases[] = {{"2", "1", "0", 2, 1, 0}, {"5", "5", "5", 3, 1, 2}};
    for (const Case& c : cases) {
        questRows.clear();
        for (std::int32_t id : {11, 12, 13}) AddDaily(id, "Easy");
        AddDaily(21, "Normal");
        for (std::int32_t id : {31, 32}) AddDaily(id, "Hard");
        AddDaily(41, "Hard", 10, false, 5, 0);  // above the level
        AddDaily(51, "Other");                  // never chosen
        AddDaily(60, "Easy", 10, true);
        easy = c.easy, normal = c.normal, hard = c.hard;
        // A saved state that is enabled and has an update time puts the draw past the first day,
        // so the constants apply and row 60, a first-day row, has to stay out.
        saved = R"({"UpdateTime":"2026-03-01T08:00:00Z","IsEnabled":true})";
        StartDaily();
        controller->RefreshIfDue();
        const Ids ids = QuestIds();
        // The tens digit of an id stands for its difficulty, so a range of ids counts one
        // difficulty: 11 to 13 Easy, 21 Normal, 31 and 32 Hard.
        const auto count = [&](std::int32_t from, std::int32_t to) {
            return static_cast<std::size_t>(std::count_if(ids.begin(), ids.end(), [&](std::int32_t id) { return id >= from && id <= to; }));
        };
        EXPECT_EQ(count(11, 13), c.easyTaken) << c.easy;
        EXPECT_EQ(count(21, 21), c.normalTaken) << c.normal;
        EXPECT_EQ(count(31, 32), c.hardTaken) << c.hard;
        // The total leaves no room for rows 41, 51 and 60, which fall outside the counted ranges.
        EXPECT_EQ(ids.size(), c.easyTaken + c.normalTaken + c.hardTaken);
        StopDaily();
    }
}

TEST_F(DailyQuestControllerTest, AtMostFiveTiersOfTheLevelAreOffered) {
    // Seven open tiers are cut to five, and three are all taken. Which five is not checked, only
    // that tier 99 is not among them.
    for (const std::size_t rows : {7u, 3u}) {
        tierRows.clear();
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(rows); ++id) AddTier(id, 10 * id);
        AddTier(99, 5, 1, 10);  // above the level
        AddDaily(1, "Easy", 10, true);
        StartDaily();
        controller->RefreshIfDue();
        const Ids tiers = TierIds();
        EXPECT_EQ(tiers.size(), std::min<std::size_t>(rows, 5)) << rows << " rows";
        EXPECT_TRUE(std::find(tiers.begin(), tiers.end(), 99) == tiers.end());
        StopDaily();
        // Quest 1 is added on each pass, so its row is removed here; tierRows is emptied at the
        // top.
        questRows.clear();
    }
}

// 10 points at 15: 25; the tiers up to 25 open, each once, then the points,
// the claim, the quest and the set.
TEST_F(DailyQuestControllerTest, CollectingAQuestAddsItsPointsAndOpensTheTiersItReaches) {
    AddDaily(1, "Easy", 15, true);
    AddDaily(2, "Easy", 10, true);
    AddTier(1, 10);
    // 25 is met exactly and opens; 26 is missed by one point and stays shut.
    AddTier(2, 25);
    AddTier(3, 26);
    StartDaily();
    controller->RefreshIfDue();
    Finish(1);
    Finish(2);
    ASSERT_TRUE(controller->CollectQuest(1));
    EXPECT_EQ(controller->Points(), 15);
    // Tier 1 opened with the first quest, at 15 points. Listening starts only here, so its absence
    // from the events shows that it is not opened a second time.
    Listen();
    ASSERT_TRUE(controller->CollectQuest(2));
    EXPECT_EQ(controller->Points(), 25);
    EXPECT_EQ(events, (std::vector<std::string>{"tier 2", "points 25", "claimed 2", "quest 2", "quests"}));
    std::vector<bool> enabled;
    for (auto* tier : controller->OrderedRewards()) enabled.push_back(tier->IsEnabled());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));
}

// Collections that are refused change nothing: (what) -> false.
TEST_F(DailyQuestControllerTest, RefusedCollectionsChangeNothing) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy", 10, true, 0, 0, 3);
    AddTier(1, 10, 4);
    AddTier(2, 50, 5);
    StartDaily();
    controller->RefreshIfDue();
    Finish(1);
    ASSERT_TRUE(controller->CollectQuest(1));
    ASSERT_TRUE(controller->CollectReward(1));
    ASSERT_EQ(ledger.paid.size(), 1u);
    EXPECT_EQ(ledger.paid[0], (std::pair<std::int32_t, std::string>{4, "DailyQuest"}));
    // Taken after the two allowed collections. The model's data is compared as text, so a change
    // to any written field shows, not just points or flags.
    const std::string before = platform::Json::Write(model->Data());
    struct Case {
        const char* name;
        std::function<bool()> collect;
    } cases[] = {
        {"a quest twice", [&] { return controller->CollectQuest(1); }},
        {"a quest not completed", [&] { return controller->CollectQuest(2); }},
        {"a quest not of the day", [&] { return controller->CollectQuest(404); }},
        {"a tier twice", [&] { return controller->CollectReward(1); }},
        {"a tier below its points", [&] { return controller->CollectReward(2); }},
        {"a tier not of the day", [&] { return controller->CollectReward(404); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.collect()) << c.name;
        EXPECT_EQ(platform::Json::Write(model->Data()), before) << c.name;
    }
    EXPECT_TRUE(controller->DailyQuestEntities()[0]->IsCollected());
    EXPECT_TRUE(controller->OrderedRewards()[0]->IsCollected());
    EXPECT_EQ(ledger.paid.size(), 1u);
}

// Switching off does not bring the first day back: once quest 1 was drawn as the first set, the
// next set comes from the rows for the level, here quest 2.
TEST_F(DailyQuestControllerTest, SwitchingOffAndOnClearsTheSetAndTheNextDayIsByLevel) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy");
    AddTier(1, 10);
    StartDaily();
    controller->RefreshIfDue();
    ASSERT_EQ(QuestIds(), (Ids{1}));
    controller->SetIsEnabled(false);
    EXPECT_TRUE(QuestIds().empty());
    EXPECT_TRUE(TierIds().empty());
    controller->RefreshIfDue();
    EXPECT_TRUE(QuestIds().empty()) << "off: no refresh";
    controller->SetIsEnabled(true);
    EXPECT_TRUE(controller->IsRefreshDue()) << "no quests: due, although the time lies ahead";
    controller->RefreshIfDue();
    EXPECT_EQ(QuestIds(), (Ids{2}));
}

// With the start quest open the switch is off and a refresh draws nothing. The kill completes that
// quest and turns the switch on in the running controller, without a restart.
TEST_F(DailyQuestControllerTest, TheStartQuestSwitchesThemOnWhenItIsDone) {
    AddDaily(1, "Easy", 10, true);
    StartDaily(/*startQuestDone=*/false);
    EXPECT_FALSE(controller->IsEnabled());
    controller->RefreshIfDue();
    EXPECT_TRUE(QuestIds().empty());
    Kill(1);
    EXPECT_TRUE(controller->IsEnabled());
    controller->RefreshIfDue();
    EXPECT_EQ(QuestIds(), (Ids{1}));
}

// Row 1 is used up by the first day and row 2 asks for level 9, so the later draws find nothing.
// An empty set stays due, and each refresh runs again: the 10 points go to 0 at the first and stay
// there.
TEST_F(DailyQuestControllerTest, WithNoRowAtTheLevelEachRefreshStartsAgainFromNoPoints) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy", 10, false, 9, 0);
    StartDaily();
    controller->RefreshIfDue();
    Finish(1);
    ASSERT_TRUE(controller->CollectQuest(1));
    PassTime(25);
    for (int i = 0; i < 3; ++i) {
        controller->RefreshIfDue();
        EXPECT_TRUE(QuestIds().empty());
        EXPECT_EQ(controller->Points(), 0);
        EXPECT_TRUE(controller->IsRefreshDue());
    }
}

TEST_F(DailyQuestControllerTest, NoSetIsMadeWhileTheClockHasNoReading) {
    AddDaily(1, "Easy", 10, true);
    // The reading is taken away before the start. Without it there is no time to count 24 hours
    // from, so neither a set nor an update time appears.
    clock.reset();
    StartDaily();
    controller->RefreshIfDue();
    EXPECT_TRUE(QuestIds().empty());
    EXPECT_FALSE(controller->UpdateTime().has_value());
}

// A content update removed rows the saved set names, or gave a row a task the
// factory cannot build: those go, logged, and the rest starts.
TEST_F(DailyQuestControllerTest, StaleSavedRecordsAndTasklessRowsAreDroppedAndTheRestStarts) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy", 10, true);
    AddTier(1, 10);
    AddTier(2, 20);
    AddTask(R"({"id":7000,"taskType":0,"goalCount":1})");  // a kind without a task class
    game::DailyQuestsConfig taskless{3, 7000, 0, 0, 10, "Easy", "", true};
    questRows.push_back(taskless);
    StartDaily();
    // Announced before the refresh, because the error is logged while the set is built.
    ExpectError("task 7000 is of a kind that builds no task; the quest is dropped");
    controller->RefreshIfDue();
    EXPECT_EQ(QuestIds(), (Ids{1, 2}));
    // Saved with both quests and both tiers in it; the second StartDaily then loads this set
    // against tables that lack row 1 and tier 1.
    Save();
    StopDaily();
    questRows.erase(questRows.begin());  // row 1 goes
    tierRows.erase(tierRows.begin());    // tier 1 goes
    StartDaily();
    EXPECT_EQ(QuestIds(), (Ids{2}));
    EXPECT_EQ(TierIds(), (Ids{2}));
    EXPECT_FALSE(model->Data().ActiveQuests.contains(1));
    EXPECT_TRUE(log.Contains("saved quest 1 has no row; it is dropped"));
    EXPECT_TRUE(log.Contains("saved reward tier 1 has no row; it is dropped"));
}

// The missing reward is reported at the refresh that makes the set. Collecting the tier later
// succeeds and marks it as collected, but pays nothing.
TEST_F(DailyQuestControllerTest, ATierWithAnUnknownRewardIsLoggedAndStillCounts) {
    AddDaily(1, "Easy", 10, true);
    AddTier(1, 10, 404);
    StartDaily();
    ExpectError("row 1, key RewardId: reward 404 has no config");
    controller->RefreshIfDue();
    Finish(1);
    ASSERT_TRUE(controller->CollectQuest(1));
    EXPECT_TRUE(controller->CollectReward(1));
    EXPECT_TRUE(ledger.paid.empty());
    EXPECT_TRUE(controller->OrderedRewards()[0]->IsCollected());
}

// Every order of three ids comes about equally often (the biased shuffle
// gives some orders half as often again).
TEST_F(DailyQuestControllerTest, TheDrawIsUniformOverOrders) {
    for (std::int32_t id = 1; id <= 3; ++id) AddDaily(id, "Easy");
    // Three rows and a count of three: each draw takes them all, so only the order varies.
    easy = "3";
    saved = R"({"UpdateTime":"2026-03-01T08:00:00Z","IsEnabled":true})";
    StartDaily();
    bus.Subscribe<game::DailyQuestGenerated>(this, &DailyQuestControllerTest::OnGenerated);
    std::map<Ids, int> orders;
    constexpr int kDraws = 1200;
    for (int i = 0; i < kDraws; ++i) {
        controller->Regenerate();
        // The quests are kept by id; the draw order shows in the generation events.
        ++orders[drawn];
        drawn.clear();
    }
    EXPECT_EQ(orders.size(), 6u);
    // Six orders over 1200 draws give 200 each, with 40 either way allowed. Chance alone spreads a
    // count by about 13, so the margin is some three times that; fewer draws would narrow it.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, kDraws / 6, kDraws / 6 * 0.2);
}

// The eight developer commands collect and pay, so a player's run refuses them.
TEST_F(DailyQuestControllerTest, DeveloperCommandsAnswerOnlyInADevelopersRun) {
    AddDaily(1, "Easy", 10, true);
    AddTier(1, 10, 4);
    StartDaily();
    controller->RefreshIfDue();
    Finish(1);
    EXPECT_EQ(game::DailyQuestController::DeveloperCommands().size(), 8u);
    {
        game::ScopedDeveloperMode off(false);
        for (const std::string& command : game::DailyQuestController::DeveloperCommands())
            EXPECT_FALSE(controller->RunDeveloperCommand(command)) << command;
        // The refused commands left quest 1 finished and uncollected, which the next command
        // depends on.
        EXPECT_FALSE(controller->DailyQuestEntities()[0]->IsCollected());
    }
    game::ScopedDeveloperMode on(true);
    EXPECT_TRUE(controller->RunDeveloperCommand("First Available Collect Quest"));
    EXPECT_TRUE(controller->DailyQuestEntities()[0]->IsCollected());
    // Works because quest 1's 10 points have just opened tier 1; in the other order there would be
    // no tier to collect.
    EXPECT_TRUE(controller->RunDeveloperCommand("First Available Collect Reward"));
    EXPECT_EQ(ledger.paid.size(), 1u);
    // An unknown name is refused even in developer mode.
    EXPECT_FALSE(controller->RunDeveloperCommand("Grant Everything"));
}

} // namespace
} // namespace gametest
