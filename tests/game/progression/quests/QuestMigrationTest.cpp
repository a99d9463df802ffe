// Carrying older quest progress into the quest state: the older chain's XML
// under "MiaQuests" read defensively, the first quest state built from it, and
// the version steps of the migration table, once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/AppVersionState.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/quests/QuestMigration.h"
#include "game/core/GameCore.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/game/BootedGame.h"
#include "tests/game/progression/QuestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::QuestMigration;
using game::QuestStatus;
using Done = std::map<std::int32_t, bool>;
using Notes = std::vector<std::string>;

// The inner text goes in raw, with no escaping, so a case can pass bare elements, padding or an
// entity reference exactly as the reader will meet them.
std::string OldDocument(const std::string& inner) { return "<Save><Quests>" + inner + "</Quests></Save>"; }
// Both values are strings so that a case can give an index or status that must be refused, such as
// "two" or "8".
std::string Q(const std::string& index, const std::string& status) {
    return "<Q index=\"" + index + "\"><status>" + status + "</status></Q>";
}

TEST(OldQuestProgress, ReadsWhatItCanAndStopsAtTheFirstError) {
    struct Case {
        const char* name;
        // Handed to the reader as it stands, so a case may hold text that is not XML at all.
        std::string text;
        // What was read before any stop, not an empty map on failure: with index 1 "Success" and
        // then index 2 with status "8", the map still holds {1, true}. The oversized text is the
        // exception. It expects nothing even though its first quest is valid, so the size has to
        // be checked before any quest is recorded.
        Done expected;
        // True where the reader must give a non-empty error. Empty text and a document without
        // Quests are plain absence of progress and leave the error empty. Status 7 is still
        // accepted, while 8 stops the read.
        bool stoppedEarly;
    } cases[] = {
        {"no text", "", {}, false},
        {"not XML", "MiaQuests=3", {}, true},
        {"no Quests element", "<Save><Other/></Save>", {}, false},
        {"statuses by name",
         OldDocument(Q("0", "None") + Q("1", "Agree") + Q("2", "Success") + Q("3", "NextQuest") +
                Q("4", "CompletedBefore") + Q("5", "Completed")),
         {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}, {5, true}},
         false},
        {"statuses by number", OldDocument(Q("1", "4") + Q("2", "6") + Q("3", "7") + Q("4", "3")),
         {{1, true}, {2, true}, {3, true}, {4, false}}, false},
        {"the last status counts", OldDocument("<Q index=\"1\"><status>Success</status><status>Agree</status></Q>"),
         {{1, false}}, false},
        {"no index takes the one before: -1 first, then a repeat",
         OldDocument("<Q><status>Success</status></Q>" + Q("5", "Agree") + "<Q><status>Success</status></Q>"),
         {{-1, true}, {5, false}}, true},
        {"no status takes the flag before", OldDocument(Q("1", "Success") + "<Q index=\"2\"/>"), {{1, true}, {2, true}},
         false},
        {"a repeated index", OldDocument(Q("1", "Success") + Q("2", "Agree") + Q("1", "Agree")), {{1, true}, {2, false}},
         true},
        {"an index that is not a number", OldDocument(Q("1", "Success") + Q("two", "Success")), {{1, true}}, true},
        {"a status out of range", OldDocument(Q("1", "Success") + Q("2", "8")), {{1, true}}, true},
        {"an unknown status name", OldDocument(Q("1", "Success") + Q("2", "Done")), {{1, true}}, true},
        // No DTD is loaded and no entity of it expanded: "&s;" stays text, not a status.
        {"an entity of a DTD",
         "<!DOCTYPE Save [<!ENTITY s \"Success\">]>" + OldDocument(Q("1", "Success") + Q("2", "&s;")), {{1, true}}, true},
        {"more than the size bound", OldDocument(Q("1", "Success") + std::string(QuestMigration::kMaxOldProgressBytes, ' ')),
         {}, true},
    };
    for (const Case& c : cases) {
        const QuestMigration::OldProgress read = QuestMigration::ReadOldProgress(c.text);
        EXPECT_EQ(read.done, c.expected) << c.name;
        // The error text is printed with the case name, so a read that stops unexpectedly shows
        // its reason.
        EXPECT_EQ(!read.error.empty(), c.stoppedEarly) << c.name << ": " << read.error;
    }
}

class QuestMigrationTest : public QuestWorld {
protected:
    QuestMigrationTest() {
        // HomeTutorialDone fetches the tutorial manager from the registry, so it has to be among
        // the managers the world is started with.
        extraManagers = {&platform::TypeOf<game::TutorialManager>(),
                         &platform::TypeOf<game::QuestMigrationDataManager>()};
    }
    // Quests 1 to 22 that never unlock by themselves, so statuses show the migration alone.
    void AddChain(const std::map<std::int64_t, std::string>& oldIds = {}) {
        for (std::int64_t id = 1; id <= 22; ++id) {
            const auto old = oldIds.find(id);
            // The fragment opens with a comma because it is appended to the fields of a JSON row:
            // id 10 with "[30]" yields ,"oldIds":[30]. An id missing from the map gets no oldIds
            // key at all, which is a different case from an id given "[]".
            AddKillQuest(id, "404", old == oldIds.end() ? "" : R"(,"oldIds":)" + old->second, 3);
        }
    }
    // The step number is cast to the enum unchecked, so a test can write plain numbers. Several
    // rules may share one version, and each is added as its own row.
    void AddRule(int version, std::int64_t target, std::vector<std::int64_t> replacing, bool reset = false) {
        framework::QuestManagerMigrationData rule;
        rule.version = static_cast<framework::QuestStateVersion>(version);
        rule.id = target;
        rule.replacingIds = std::move(replacing);
        rule.resetIfInProgress = reset;
        tables.AddRule(rule);
    }
    // The saved quest state, with some records changed, as an earlier release left it.
    void StoreState(int version, const std::map<std::int64_t, std::pair<QuestStatus, int>>& records) {
        // Needs a state that has already been saved, since parsing an empty string throws. Tests
        // therefore call Start first, then this, then Restart, which picks up the changed text.
        auto stored = nlohmann::ordered_json::parse(game::PrefsStore::GetString("quest_manager_state"));
        stored["version"] = version;
        for (const auto& [id, change] : records) {
            // Record keys are the ids as decimal strings. Indexing creates a missing record
            // holding just these two fields, so pass ids that the saved state already has.
            stored["QuestStates"][std::to_string(id)]["Status"] = static_cast<int>(change.first);
            stored["QuestStates"][std::to_string(id)]["Task"]["Count"] = change.second;
        }
        game::PrefsStore::SetString("quest_manager_state", stored.dump());
    }
    // Copies the statuses out of the running manager's state, not out of the saved text. An id
    // without a record is absent from the map, so at() on it throws and fails the test.
    std::map<std::int64_t, QuestStatus> Statuses() {
        std::map<std::int64_t, QuestStatus> statuses;
        for (const auto& [id, saved] : Quests().State().QuestStates) statuses[id] = saved.Status();
        return statuses;
    }
    // Ids come out in ascending order because the map is sorted, so a test can compare them with a
    // plain list.
    std::vector<std::int64_t> WithStatus(QuestStatus status) {
        std::vector<std::int64_t> ids;
        for (const auto& [id, s] : Statuses())
            if (s == status) ids.push_back(id);
        return ids;
    }
    bool HomeTutorialDone() { return registry->GetManager<game::TutorialManager>().IsHomeTutorialCompleted(); }
    std::string Saved() { return game::PrefsStore::GetString("quest_manager_state"); }
};

TEST_F(QuestMigrationTest, WithoutOlderProgressAFreshStateTakesTheStepsThatHaveRules) {
    AddChain();
    AddRule(4, 1, {2});
    AddRule(6, 3, {4}, true);
    Start();
    // Step 5 has no rule, yet the version still ends at the highest step that has one.
    EXPECT_EQ(Quests().State().version, 6);
    // Both rules name targets that are Disabled, so neither touches the quests it replaces.
    EXPECT_EQ(WithStatus(QuestStatus::Disabled).size(), 22u) << "every quest Disabled changes nothing";
    EXPECT_FALSE(HomeTutorialDone());
}

TEST_F(QuestMigrationTest, OlderProgressWithNothingDoneLeavesTheHomeTutorialOpen) {
    AddChain();
    game::PrefsStore::SetString("MiaQuests", OldDocument(Q("1", "Agree") + Q("2", "Briefing")));
    // Set to true before the start, so the false checked below shows that migrating the older
    // progress overrides a flag already stored.
    game::PrefsX::SetBool(game::TutorialManager::kHomeTutorialFlag, true);
    Start();
    EXPECT_FALSE(HomeTutorialDone());
    EXPECT_EQ(WithStatus(QuestStatus::Disabled).size(), 22u);
    // With no rules in the table, a state built from older progress stays at version 3.
    EXPECT_EQ(Quests().State().version, 3);
}

// Done older quests: the early quests, and each quest all of whose older
// indexes are done; an index the progress lacks counts as not done.
TEST_F(QuestMigrationTest, DoneOlderQuestsCompleteTheEarlyQuestsAndThoseTheyReplace) {
    // With 30 and 32 done and 31 not, quests 10 and 17 qualify. Quest 11 fails on 31, 18 on 31,
    // and 19 on 99, which the progress lacks. The empty list of 20 must not count as "all done".
    AddChain({{10, "[30]"}, {11, "[30, 31]"}, {17, "[30, 32]"}, {18, "[31]"}, {19, "[30, 99]"}, {20, "[]"}});
    game::PrefsStore::SetString("MiaQuests", OldDocument(Q("30", "Success") + Q("31", "Agree") + Q("32", "Completed")));
    Start();
    EXPECT_TRUE(HomeTutorialDone());
    // Sixteen in all: the early quests 1 to 9 and 12 to 16 make fourteen, and 10 and 17 come from
    // their older indexes. Quests 10 and 11 are not early quests, which is why 11 is missing here.
    EXPECT_EQ(WithStatus(QuestStatus::Completed),
              (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(log.Contains("Older quest progress migrated: 16 quests completed"));
}

// A state from an earlier release: step 1 completes the early quests (a
// collected one stays collected) and every later step with rules follows.
TEST_F(QuestMigrationTest, VersionZeroTakesEveryStep) {
    AddChain();
    AddRule(4, 17, {18, 19});
    AddRule(5, 20, {21});  // its target is not done: nothing
    Start();
    // Quest 2 is already Collected, to show that step 1 does not pull it back to Completed. Quest
    // 17 is Completed so that the rule of step 4 has a done target.
    StoreState(0, {{2, {QuestStatus::Collected, 3}}, {17, {QuestStatus::Completed, 3}}});
    // The first start leaves notes of its own, so they are cleared to keep the checks below to the
    // migrating start.
    recorder->notes.clear();
    Restart();
    EXPECT_EQ(Quests().State().version, 5);
    EXPECT_TRUE(HomeTutorialDone());
    const auto statuses = Statuses();
    EXPECT_EQ(statuses.at(1), QuestStatus::Completed);
    EXPECT_EQ(statuses.at(2), QuestStatus::Collected);
    // Quest 10 lies between the early quests but is not one of them.
    EXPECT_EQ(statuses.at(10), QuestStatus::Disabled);
    EXPECT_EQ(statuses.at(18), QuestStatus::Collected);
    EXPECT_EQ(statuses.at(19), QuestStatus::Collected);
    EXPECT_EQ(statuses.at(21), QuestStatus::Disabled);
    // The text matches quest 1 as well as 10 to 19, so this also proves that the early quests
    // completed by step 1 send no status note. Quests 18 and 19 do announce Completed, although
    // they end up Collected.
    EXPECT_EQ(recorder->Only("Status Completed 1"), (Notes{"Status Completed 18", "Status Completed 19"}));
    EXPECT_EQ(recorder->Only("Trigger quest_completed"),
              (Notes{"Trigger quest_completed 18", "Trigger quest_completed 19"}));

    // A second start over the migrated state changes nothing.
    const std::string migrated = Saved();
    // Dropping the recorder leaves Restart to supply a fresh one, so the last check sees the
    // second start alone.
    recorder.reset();
    Restart();
    EXPECT_EQ(Saved(), migrated);
    EXPECT_TRUE(recorder->Only("Status Completed").empty());
}

TEST_F(QuestMigrationTest, AFirstLaunchOfTheOldestBuildGetsNoSteps) {
    AddChain();
    AddRule(4, 17, {18});
    Start();
    StoreState(0, {{17, {QuestStatus::Completed, 3}}});
    // Has to be set before Restart, which is when the steps are chosen. Otherwise the stored state
    // is the kind that took every step in the test above.
    game::AppVersionState::SetFirstLaunchVersion(QuestMigration::kFirstLaunchVersion);
    Restart();
    // The version moves from 0 to 1 without completing the early quests, and step 4 is not taken
    // although its target 17 is Completed.
    EXPECT_EQ(Quests().State().version, 1);
    EXPECT_EQ(Statuses().at(1), QuestStatus::Disabled);
    EXPECT_EQ(Statuses().at(18), QuestStatus::Disabled);
    EXPECT_FALSE(HomeTutorialDone());
}

// A replacing id without a row skips its rule, logged; a replacing id with a
// row but no record gets one.
TEST_F(QuestMigrationTest, ARuleNamingAnUnknownQuestIsSkipped) {
    AddChain();
    // Quest 18 is known and comes first in the list, so finding it still Disabled proves that the
    // whole rule is dropped, not just its unknown id.
    AddRule(4, 17, {18, 404});
    // Same version and target as the rule before, to show that skipping one rule does not stop the
    // next.
    AddRule(4, 17, {19});
    ExpectError("quest 404 has no row; the rule is skipped");
    Start();
    StoreState(3, {{17, {QuestStatus::Completed, 3}}});
    auto stored = nlohmann::ordered_json::parse(Saved());
    // Quest 19 has a table row, so taking out its saved record leaves the migration to create one
    // before it can mark the quest Collected.
    stored["QuestStates"].erase("19");
    game::PrefsStore::SetString("quest_manager_state", stored.dump());
    Restart();
    EXPECT_EQ(Statuses().at(18), QuestStatus::Disabled);
    EXPECT_EQ(Statuses().at(19), QuestStatus::Collected);
    // A skipped rule does not hold the version back; otherwise step 4 would be taken again at the
    // next start.
    EXPECT_EQ(Quests().State().version, 4);
    EXPECT_TRUE(log.Contains("row 17, key replacingIds: quest 404 has no row; the rule is skipped",
                             platform::LogLevel::Error));
}

// ResetIfInProgress puts a running target back to Disabled; it unlocks again
// and its task goes on from its saved count.
TEST_F(QuestMigrationTest, AResetTargetInProgressStartsAgainFromItsCount) {
    // Given "0" where AddChain gives "404", these quests can unlock by themselves, which the reset
    // target needs in order to run again.
    AddKillQuest(1, "0", "", 3);
    AddKillQuest(2, "0", "", 3);
    // No replaced quests: the rule serves its reset alone.
    AddRule(4, 1, {}, true);
    AddRule(4, 2, {}, true);
    Start();
    StoreState(3, {{1, {QuestStatus::InProgress, 2}}, {2, {QuestStatus::Collected, 3}}});
    recorder->notes.clear();
    Restart();
    EXPECT_EQ(Statuses().at(1), QuestStatus::InProgress);
    EXPECT_EQ(Quests().State().QuestStates.at(1).Task.Count, 2);
    // Quest 1 was stored InProgress and ends InProgress, so its status cannot show that a reset
    // took place. The new start note can, and the lack of one for quest 2 shows that it was left
    // alone.
    EXPECT_EQ(recorder->Only("Status Started"), (Notes{"Status Started 1"}));
    EXPECT_EQ(Statuses().at(2), QuestStatus::Collected) << "only a running target is reset";
}

// The shipped game over a data folder that holds only the older chain's
// progress: it starts migrated, and a main-plot quest completed afterwards
// queues its dialogue.
TEST(MigratedStart, AnOlderChainsProgressStartsMigratedAndACompletionQueuesItsDialogue) {
    platform::testing::TemporaryFolder data;
    {
        // The inner block closes this store before the game opens the same file.
        platform::SqlitePreferences store(data.Path() / platform::SqlitePreferences::FileName);
        // The braces build an object whose list holds one Key and Value entry. The whole snapshot
        // is then saved as a single string under one preference key.
        const nlohmann::ordered_json snapshot = {
            {"listSting", {{{"Key", "MiaQuests"}, {"Value", OldDocument(Q("1", "Success") + Q("10", "Completed"))}}}}};
        store.SetString("DataPlayerPrefs", snapshot.dump());
        // Stops here on a failed save, since the game would then start without older progress and
        // the checks below would fail for a misleading reason.
        ASSERT_TRUE(store.Save());
    }
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::QuestManager& quests = *game::GameCore::Instance()->FindManager<game::QuestManager>();
    EXPECT_EQ(quests.State().version, 6);
    // Quests 1 to 9, 10 and 12 to 16 make the fifteen of the log line below.
    for (std::int64_t id : {1, 9, 10, 12, 16}) EXPECT_EQ(quests.State().QuestStates.at(id).Status(), QuestStatus::Completed) << id;
    for (std::int64_t id : {11, 17, 20}) EXPECT_EQ(quests.State().QuestStates.at(id).Status(), QuestStatus::Disabled) << id;
    EXPECT_TRUE(game.log.Contains("Older quest progress migrated: 15 quests completed"));

    // Quest 17 is still Disabled at this point. Collecting 16 is what sets it running, and only
    // then can the skip complete it and queue its dialogue.
    quests.CollectQuest(16);
    ASSERT_TRUE(quests.IsQuestInProgress(17));
    quests.SkipQuest(17);
    EXPECT_TRUE(game.log.Contains("[DialogueManager] Dialogue 17 queued for quest 17"));
    ExpectNoErrors(game.log);
}

} // namespace
} // namespace gametest
