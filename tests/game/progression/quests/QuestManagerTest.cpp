// The story quests: unlocking, completion, collection and skipping, what the
// manager tells the bus and in which order, content faults, and restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "tests/game/progression/QuestWorld.h"

namespace gametest {
namespace {

using game::QuestStatus;
using Notes = std::vector<std::string>;

using QuestManagerTest = QuestWorld;

TEST_F(QuestManagerTest, AnEmptyTableBuildsNothingAndStillRefreshesOnce) {
    Start();
    EXPECT_TRUE(Quests().AllQuests().empty());
    EXPECT_EQ(recorder->notes, (Notes{"OnCollectorsUpdated"}));
    EXPECT_EQ(game::PrefsStore::GetString("quest_manager_state"), R"({"version":3,"QuestStates":{}})");
}

// The quests come in the order of the table's rows, not of their ids.
TEST_F(QuestManagerTest, QuestsKeepTheOrderOfTheTablesRows) {
    for (std::int64_t id : {30, 10, 20}) AddKillQuest(id, "0");
    Start();
    std::vector<std::int64_t> order;
    for (game::QuestEntity* quest : Quests().AllQuests()) order.push_back(quest->Id());
    EXPECT_EQ(order, (std::vector<std::int64_t>{30, 10, 20}));
}

// Which quests unlock at start-up: (required ids, statuses of the others) -> status.
TEST_F(QuestManagerTest, UnlockingFollowsCollectedRequirements) {
    struct Case {
        const char* required;
        QuestStatus expected;
    } cases[] = {
        {"0", QuestStatus::InProgress},     {"", QuestStatus::InProgress},
        {"0;0", QuestStatus::InProgress},   {"1", QuestStatus::InProgress},  // 1 is Collected
        {"1;2", QuestStatus::Disabled},     // 2 is only Completed
        {"1;x;1", QuestStatus::InProgress}, // pieces that are not numbers are skipped
        {"77", QuestStatus::Disabled},      // no row: never collected
        {"1;77", QuestStatus::Disabled},
    };
    AddKillQuest(1, "0");
    AddKillQuest(2, "0");
    std::int64_t id = 10;
    for (const Case& c : cases) AddKillQuest(id++, c.required);
    Start();
    Kill(1);
    Kill(2);
    Quests().CollectQuest(1);
    // Restart so that every case is judged by one first UpdateState.
    Restart();
    id = 10;
    for (const Case& c : cases) EXPECT_EQ(StatusOf(id++), c.expected) << "required \"" << c.required << "\"";
}

TEST_F(QuestManagerTest, ARequiredQuestMustBeCollectedNotOnlyCompleted) {
    AddKillQuest(1, "0");
    AddKillQuest(2, "1");
    Start();
    Kill(1);
    EXPECT_EQ(StatusOf(1), QuestStatus::Completed);
    EXPECT_TRUE(Quests().IsQuestCompleted(1));
    EXPECT_EQ(StatusOf(2), QuestStatus::Disabled);
    Quests().CollectQuest(1);
    EXPECT_EQ(StatusOf(2), QuestStatus::InProgress);
    // Collected is final, and no longer "completed".
    EXPECT_FALSE(Quests().IsQuestCompleted(1));
    EXPECT_EQ(Quests().CollectedQuestStates().size(), 1u);
}

// An auto-collected quest: the completion, then the whole collection (with the
// start of the quest it unlocks), then the completion once more.
TEST_F(QuestManagerTest, AutoCollectedQuestEventOrder) {
    AddKillQuest(1, "0", R"(,"isAutoCollect":true,"reward":{"3":5,"44":1},"experience":7)");
    AddKillQuest(2, "1", R"(,"priority":2)");
    Start();
    recorder->notes.clear();
    Kill(1);
    EXPECT_EQ(recorder->notes, (Notes{
                                   "OnQuestComplete 1",
                                   "Status Completed 1",
                                   "Badge 8=1",
                                   "Status Started 2",
                                   "Trigger quest_started 2",
                                   "OnQuestStarted 2",
                                   "Condition 32=2",
                                   "OnCollectorsUpdated",
                                   "Reward 3x5 Quest 1",
                                   "Reward 44x1 Quest 1",
                                   "Experience 7",
                                   "QuestRef 1",
                                   "Badge 9=0",
                                   "Status Collected 1",
                                   "OnQuestCollected 1",
                                   "OnQuestComplete 1",
                                   "Status Completed 1",
                                   "Trigger quest_completed 1",
                               }));
    EXPECT_EQ(StatusOf(1), QuestStatus::Collected);
}

TEST_F(QuestManagerTest, AQuestCollectedByThePlayerRefreshesAndShowsTheBadgeFirst) {
    AddKillQuest(1, "0");
    Start();
    recorder->notes.clear();
    Kill(1);
    EXPECT_EQ(recorder->notes, (Notes{"OnQuestComplete 1", "Status Completed 1", "OnCollectorsUpdated", "Badge 9=1",
                                      "OnQuestComplete 1", "Status Completed 1", "Trigger quest_completed 1"}));
    EXPECT_EQ(Quests().CompletedCount(), 1);
    recorder->notes.clear();
    Quests().CollectQuest(1);
    // Neither rewards nor experience: the experience grant of 0 goes out, no QuestRef.
    EXPECT_EQ(recorder->Only("Experience"), (Notes{"Experience 0"}));
    EXPECT_TRUE(recorder->Only("QuestRef").empty());
    EXPECT_EQ(Quests().CompletedCount(), 0);
}

// The lowest active quest id of each priority goes to the offers' conditions.
TEST_F(QuestManagerTest, ConditionEventsNameTheSmallestActiveQuestOfEachPriority) {
    AddKillQuest(5, "0", R"(,"priority":1)");
    AddKillQuest(3, "0", R"(,"priority":1)");
    AddKillQuest(9, "0", R"(,"priority":3)");
    AddKillQuest(4, "77", R"(,"priority":2)");  // never active
    Start();
    EXPECT_EQ(recorder->Only("Condition"), (Notes{"Condition 23=3", "Condition 33=9"}));
}

// Actions that must not change anything: (action, quest) -> unchanged state and no events.
TEST_F(QuestManagerTest, CollectAndSkipChangeNothingWhenTheyDoNotApply) {
    AddKillQuest(1, "0", "", 1, /*skipPrice=*/0);  // InProgress, not skippable
    AddKillQuest(2, "77", "", 1, /*skipPrice=*/5);  // Disabled
    Start();
    const std::string before = game::PrefsStore::GetString("quest_manager_state");
    recorder->notes.clear();
    struct Case {
        const char* name;
        std::function<void(game::QuestManager&)> action;
    } cases[] = {
        {"collect an InProgress quest", [](game::QuestManager& q) { q.CollectQuest(1); }},
        {"collect a Disabled quest", [](game::QuestManager& q) { q.CollectQuest(2); }},
        {"collect an unknown id", [](game::QuestManager& q) { q.CollectQuest(404); }},
        {"skip at price 0", [](game::QuestManager& q) { q.SkipQuest(1); }},
        {"skip a Disabled quest", [](game::QuestManager& q) { q.SkipQuest(2); }},
        {"skip an unknown id", [](game::QuestManager& q) { q.SkipQuest(404); }},
    };
    for (const Case& c : cases) {
        c.action(Quests());
        EXPECT_TRUE(recorder->notes.empty()) << c.name;
        EXPECT_EQ(game::PrefsStore::GetString("quest_manager_state"), before) << c.name;
    }
}

TEST_F(QuestManagerTest, SkippingCompletesTheQuestAndLeavesTheTaskAsItWas) {
    AddKillQuest(1, "0", "", 3, /*skipPrice=*/10);
    Start();
    Kill(1);
    Quests().SkipQuest(1);
    EXPECT_EQ(StatusOf(1), QuestStatus::Completed);
    EXPECT_EQ(Quests().State().QuestStates.at(1).Task.Count, 1);
    EXPECT_EQ(Quests().State().QuestStates.at(1).Task.Status, game::TaskStatus::Untouched);
}

// Counts from load on while Disabled; when it unlocks it is Completed at once,
// with no start announced.
TEST_F(QuestManagerTest, AnAlwaysCountingQuestDoneWhileDisabledCompletesAsItUnlocks) {
    AddKillQuest(1, "0");
    AddKillQuest(2, "1", R"(,"alwaysCount":true)");
    Start();
    Kill(2);
    EXPECT_EQ(StatusOf(2), QuestStatus::Disabled);
    EXPECT_EQ(Quests().State().QuestStates.at(2).Task.Status, game::TaskStatus::Completed);
    Kill(1);
    recorder->notes.clear();
    Quests().CollectQuest(1);
    EXPECT_EQ(StatusOf(2), QuestStatus::Completed);
    EXPECT_TRUE(recorder->Only("Status Started").empty());
    EXPECT_TRUE(recorder->Only("OnQuestStarted").empty());
    EXPECT_EQ(recorder->Only("Badge 8").size(), 0u);
    EXPECT_EQ(recorder->Only("Status Completed 2").size(), 2u);
}

// The enter-the-game task completes while it is made: only a quest that always
// counts reaches completion with it.
TEST_F(QuestManagerTest, TheEnterTheGameQuestNeedsAlwaysCount) {
    AddTask(R"({"id":500,"taskType":35,"goalCount":1})");
    AddQuest(R"({"id":1,"taskIds":500,"requiredQuestId":"0","alwaysCount":true,"isAutoCollect":true})");
    AddQuest(R"({"id":2,"taskIds":500,"requiredQuestId":"0","isAutoCollect":true})");
    Start();
    EXPECT_EQ(StatusOf(1), QuestStatus::Collected);
    EXPECT_EQ(StatusOf(2), QuestStatus::InProgress);
}

// Completed while the quests are built: no completion events, no auto-collection.
TEST_F(QuestManagerTest, AQuestDoneDuringStartUpWaitsForThePlayer) {
    AddTask(R"({"id":600,"taskType":32,"taskValues":{"Item":12},"goalCount":2})");
    AddQuest(R"({"id":1,"taskIds":600,"requiredQuestId":"0","isAutoCollect":true})");
    Start();
    EXPECT_EQ(StatusOf(1), QuestStatus::InProgress);
    inventory[12] = 2;
    Restart();
    EXPECT_EQ(StatusOf(1), QuestStatus::Completed);
    EXPECT_EQ(Quests().CompletedCount(), 1);
    EXPECT_TRUE(recorder->Only("Status Completed").empty());
    EXPECT_TRUE(recorder->Only("OnQuestComplete").empty());
}

TEST_F(QuestManagerTest, AChangedTaskRestartsFromZeroAndAVanishedRowIsKept) {
    AddKillQuest(1, "0", "", 5);
    AddKillQuest(2, "0", "", 5);
    Start();
    Kill(1);
    Kill(2);
    Quests().GetQuest(1)->Show();
    tables.quests.rows.at(1).taskIds = 102;  // quest 1 now uses quest 2's task
    tables.quests.rows.erase(2);
    Restart();
    const auto& states = Quests().State().QuestStates;
    EXPECT_EQ(StatusOf(1), QuestStatus::InProgress);
    EXPECT_EQ(states.at(1).Task.Id, 102);
    EXPECT_EQ(states.at(1).Task.Count, 0);
    EXPECT_FALSE(states.at(1).IsShowed());
    // Quest 2 has no row: no entity, but its record answers and is saved.
    EXPECT_EQ(Quests().GetQuest(2), nullptr);
    EXPECT_TRUE(Quests().IsQuestInProgress(2));
    EXPECT_EQ(states.at(2).Task.Count, 1);
    EXPECT_NE(game::PrefsStore::GetString("quest_manager_state").find(R"("2":{"Task":{"Id":102,"Status":0,"Count":1})"),
              std::string::npos);
}

// A quest whose task row is missing or incomplete stays as it was and is logged
// with the table, the row and the key; the others build and run.
TEST_F(QuestManagerTest, AQuestWithABrokenTaskStaysDisabledAndTheOthersBuild) {
    ExpectError("Survival.CoreLogic.Quests.QuestData, row 1, key taskIds: NO TASK WITH ID 900 FOUND");
    ExpectError("Survival.CoreLogic.Tasks.TaskData, row 901, key Enemy: NO KEY Enemy AT TASK 901; quest 2");
    ExpectError("Survival.CoreLogic.Tasks.TaskData, row 902, key taskType: kind 4 makes no task; quest 3");
    AddQuest(R"({"id":1,"taskIds":900,"requiredQuestId":"0"})");
    AddTask(R"({"id":901,"taskType":15,"taskValues":{"Scene":"Level01"}})");
    AddQuest(R"({"id":2,"taskIds":901,"requiredQuestId":"0"})");
    AddTask(R"({"id":902,"taskType":4})");
    AddQuest(R"({"id":3,"taskIds":902,"requiredQuestId":"0"})");
    AddKillQuest(4, "0");
    AddKillQuest(5, "1");
    Start();
    for (std::int64_t broken : {1, 2, 3}) EXPECT_EQ(StatusOf(broken), QuestStatus::Disabled) << broken;
    EXPECT_EQ(StatusOf(4), QuestStatus::InProgress);
    EXPECT_EQ(StatusOf(5), QuestStatus::Disabled);
    Kill(4);
    EXPECT_EQ(StatusOf(4), QuestStatus::Completed);
    Quests().SkipQuest(1);
    Quests().CollectQuest(2);
    EXPECT_EQ(StatusOf(1), QuestStatus::Disabled);
}

// A quest that can only start after itself, named directly or through a loop of
// other quests, is left out with the table, row and key named; a quest after the
// loop stays disabled, and a long chain without a loop still unlocks.
TEST_F(QuestManagerTest, AQuestThatRequiresItselfIsRefusedByName) {
    const std::string head = "Survival.CoreLogic.Quests.QuestData, row ";
    const std::vector<std::string> errors = {
        head + "1, key requiredQuestId: the quest requires itself; it is left out",
        head + "2, key requiredQuestId: the quest requires itself through quest 3; it is left out",
        head + "3, key requiredQuestId: the quest requires itself through quest 4; it is left out",
        head + "4, key requiredQuestId: the quest requires itself through quest 2; it is left out",
    };
    for (const std::string& error : errors) ExpectError(error);
    AddKillQuest(1, "0;1");
    AddKillQuest(2, "3");
    AddKillQuest(3, "4");
    AddKillQuest(4, "2;77");
    AddKillQuest(5, "4");  // after the loop, not in it
    AddKillQuest(10, "0");
    for (std::int64_t id = 11; id < 60; ++id) AddKillQuest(id, std::to_string(id - 1));
    Start();
    for (const std::string& error : errors) {
        const auto entries = log.Errors();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const auto& entry) { return entry.message.find(error) != std::string::npos; }))
            << error;
    }
    for (std::int64_t looped : {1, 2, 3, 4}) EXPECT_EQ(Quests().GetQuest(looped), nullptr) << looped;
    EXPECT_EQ(StatusOf(5), QuestStatus::Disabled);
    ASSERT_NE(Quests().GetQuest(5), nullptr);
    EXPECT_EQ(StatusOf(10), QuestStatus::InProgress);
    Kill(10);
    Quests().CollectQuest(10);
    EXPECT_EQ(StatusOf(11), QuestStatus::InProgress);
}

TEST_F(QuestManagerTest, EntityEdgeCases) {
    AddKillQuest(1, "0", "", 3, 4);
    AddKillQuest(2, "77");
    Start();
    game::QuestEntity& active = *Quests().GetQuest(1);
    game::QuestEntity& disabled = *Quests().GetQuest(2);
    EXPECT_EQ(disabled.GameTask(), nullptr);
    EXPECT_EQ(disabled.GoalColour(), game::TaskColour::Undefined);
    EXPECT_FALSE(disabled.GoalIcon().has_value());
    EXPECT_TRUE(active.IsSkippable());
    EXPECT_EQ(active.RequiredCount(), 3);
    EXPECT_FALSE(active.SetActive());

    int shown = 0;
    int progress = 0;
    active.OnQuestShowed.Connect([&](std::int64_t) { ++shown; }).Release();
    active.OnTaskProgressChanged.Connect([&] { ++progress; }).Release();
    active.Show();
    active.Show();
    EXPECT_EQ(shown, 1);
    Kill(1);
    EXPECT_EQ(progress, 1);
    Quests().SkipQuest(1);
    EXPECT_FALSE(active.SetActive());
    active.GameTask()->OnProgressChanged();  // a Completed quest reports no progress
    EXPECT_EQ(progress, 1);
}

// Every status and count comes back from "quest_manager_state".
TEST_F(QuestManagerTest, ARestartRestoresEveryStatusAndCount) {
    AddKillQuest(1, "0", "", 1);
    AddKillQuest(2, "1", "", 4);
    AddKillQuest(3, "0", "", 1);
    AddKillQuest(4, "0", "", 9);
    Start();
    Kill(1);
    Quests().CollectQuest(1);
    Kill(2);
    Kill(2);
    Kill(3);
    Kill(4);
    const std::string saved = game::PrefsStore::GetString("quest_manager_state");
    Restart();
    EXPECT_EQ(game::PrefsStore::GetString("quest_manager_state"), saved);
    EXPECT_EQ(StatusOf(1), QuestStatus::Collected);
    EXPECT_EQ(StatusOf(2), QuestStatus::InProgress);
    EXPECT_EQ(StatusOf(3), QuestStatus::Completed);
    EXPECT_EQ(Quests().State().QuestStates.at(2).Task.Count, 2);
    Kill(2);
    Kill(2);
    EXPECT_EQ(StatusOf(2), QuestStatus::Completed);
}

TEST_F(QuestManagerTest, ReadsTheOlderRecordFormAndKeepsAnUnreadableState) {
    AddKillQuest(1, "0", "", 5);
    game::PrefsStore::SetString(
        "quest_manager_state",
        R"({"version":3,"QuestStates":{"1":{"TaskStates":{"101":{"Id":101,"Status":1,"Count":3}},"Id":1,"Status":1,"Showed":true}}})");
    Start();
    EXPECT_EQ(Quests().State().QuestStates.at(1).Task.Count, 3);
    EXPECT_TRUE(Quests().State().QuestStates.at(1).IsShowed());

    ExpectError("cannot be read");
    game::PrefsStore::SetString("quest_manager_state", R"({"version":3,"QuestStates":{"1":{"Status":"done"}}})");
    Restart();
    EXPECT_EQ(StatusOf(1), QuestStatus::InProgress);
    EXPECT_EQ(Quests().State().QuestStates.at(1).Task.Count, 0);
    EXPECT_EQ(game::PrefsStore::GetString("quest_manager_state_Unreadable"),
              R"({"version":3,"QuestStates":{"1":{"Status":"done"}}})");
}

TEST_F(QuestManagerTest, TheTaskStoreHandsOutOneTaskPerId) {
    AddKillQuest(1, "0", "", 3);
    AddKillQuest(2, "77", "", 3);
    Start();
    Kill(1);
    // The active quest's own task.
    EXPECT_EQ(Tasks().GetTask(101), Quests().GetQuest(1)->GameTask());
    // An id no active quest uses: a task of its own, from 0, built once.
    game::TaskBase* loose = Tasks().GetTask(102);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->State().Count, 0);
    EXPECT_EQ(Tasks().GetTask(102), loose);
    Kill(2);
    EXPECT_EQ(loose->State().Count, 1);
    EXPECT_EQ(Quests().State().QuestStates.at(2).Task.Count, 0);
}

} // namespace
} // namespace gametest
