// The shipped game with its quest content: a seeded run of game events, skips,
// collections and restarts pays exactly the rewards of the collected quests,
// and a completion survives a kill right after it.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <memory>
#include <random>

#include "game/progression/nextday/NextDayController.h"
#include "screens/hud/meta/CoreControllers.h"
#include "framework/events/EventManager.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/items/InventoryManager.h"
#include "game/loot/mail/MailController.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/progression/quests/QuestLookup.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/quests/TaskLookup.h"
#include "platform/engine/ObjectApi.h"
#include "game/progression/quests/TaskStateStore.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// A crafting round started at a bench, as the benches and stations publish it.
game::CraftOnBenchStartedEvent RoundStarted(std::string bench, std::string name, std::uint32_t item) {
    // The fields not set here keep the event's defaults.
    game::CraftOnBenchStartedEvent started;
    started.WorkbenchID = std::move(bench);
    started.ItemName = std::move(name);
    started.ItemId = item;
    return started;
}

using game::QuestStatus;

// Looked up anew at each call because the run below destroys and rebuilds the game. A reference
// kept across a restart would dangle, and a call with no game running would dereference null.
game::QuestManager& Quests() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
framework::EventManager& Bus() { return *game::GameCore::Instance()->Bus(); }

// An event that counts for the task row (the time kind has none).
void PublishFor(const game::TaskData& row, std::mt19937& random) {
    // The event's values come from the task row itself, so the event matches what the task waits
    // for. Keys a kind cannot do without are read as required, the others as optional, which may
    // come back empty.
    const game::TaskValueReader values(row);
    framework::EventManager& bus = Bus();
    const std::string scene = values.OptionalText("Scene");
    switch (row.Type()) {
    case game::TaskType::CompleteNpcQuest: bus.Publish(game::NpcQuestCompletedEvent(values.OptionalText("NPC"))); break;
    case game::TaskType::ClearLocation: bus.Publish(game::LocationClearedEvent(scene)); break;
    case game::TaskType::TradeWithNPC: {
        // "Any" in the row stands for whichever partner, so the event carries an ordinary name in
        // its place.
        const std::string npc = values.OptionalText("NPC");
        bus.Publish(game::TradeCompletedEvent(npc == "Any" ? "someone" : npc));
        break;
    }
    case game::TaskType::RecieveItem:
        // The remainder is 0 to 3, so the amount is 1 to 4; a draw of 7 gives 3 and so 4 items.
        bus.Publish(game::ItemEventRecord(values.RequiredNumber("Item"), "", "", 1 + static_cast<int>(random() % 4)));
        break;
    case game::TaskType::VisitLocation: bus.Publish(game::LocationSceneStartedEvent(values.RequiredText("Scene"))); break;
    case game::TaskType::BuildHouseElement: bus.Publish(game::BuildingPartBuiltEvent(values.RequiredText("Item"), 1)); break;
    case game::TaskType::RepairObject: {
        // Takes the first of a comma-separated list: "a,b" gives "a". Without a comma, find
        // returns npos and substr keeps the whole text.
        const std::string variants = values.RequiredText("ItemVariants");
        bus.Publish(game::ItemRepairedEvent(variants.substr(0, variants.find(','))));
        break;
    }
    case game::TaskType::CraftItemInDevice:
        bus.Publish(game::ItemCraftedEvent(static_cast<std::uint32_t>(values.RequiredNumber("Item")),
                                           values.OptionalText("Bench")));
        break;
    case game::TaskType::KillEnemy: bus.Publish(game::EnemyKilledEvent(values.RequiredText("Enemy"), scene)); break;
    case game::TaskType::InstallDevice: {
        game::BuildingCreatedEvent placed;
        placed.Name = values.RequiredText("Item");
        bus.Publish(placed);
        break;
    }
    case game::TaskType::FindBunkerPassword: bus.Publish(game::GetBunkerPasswordEvent()); break;
    case game::TaskType::ShareWithRaiders: bus.Publish(game::ShareWithRaidersEvent()); break;
    case game::TaskType::Interaction:
        // A row without a scene still needs one in the event, so a fixed name fills it.
        bus.Publish(game::TriggerUsedEvent(values.OptionalText("Item"), scene.empty() ? "Level01" : scene));
        break;
    case game::TaskType::ItemInInventory:
        // Adds a real item through the inventory instead of publishing an event, as this kind is
        // about what the player holds.
        game::InventoryManager::Current()->AddItem(static_cast<std::uint32_t>(values.RequiredNumber("Item")), "Test", 1);
        break;
    case game::TaskType::CraftUpgrade:
        // The first value is 1 to 3. This kind and the item kind above draw from the generator and
        // the rest do not, so changing either shifts every later step of the seeded run.
        bus.Publish(game::UpgradeCraftEvent(1 + static_cast<int>(random() % 3), values.RequiredText("Bench")));
        break;
    case game::TaskType::StartCraftItemInDevice:
        bus.Publish(RoundStarted(values.OptionalText("Bench"), "",
                                             static_cast<std::uint32_t>(values.RequiredNumber("Item"))));
        break;
    case game::TaskType::ViewAds: bus.Publish(game::AdsCallback("quests", "Finished", true)); break;
    case game::TaskType::ArriveToLocation:
        bus.Publish(game::OpenSceneLocationEvent(values.RequiredText("LocationId"), true));
        break;
    // Kinds without an event publish nothing, and the step simply passes.
    default: break;
    }
}

// A status never moves back: Disabled, InProgress, Completed, Collected.
int Rank(QuestStatus status) {
    // There is no default, so a compiler that checks enum switches can point out a status added
    // later.
    switch (status) {
    case QuestStatus::Disabled: return 0;
    case QuestStatus::InProgress: return 1;
    case QuestStatus::Completed: return 2;
    case QuestStatus::Collected: return 3;
    }
    // Below every real rank, so a stored number that is no known status fails the check that ranks
    // do not fall.
    return -1;
}

// All experience gained since level 1 with no experience.
std::int64_t TotalExperience(const game::GameManagerExperienceController& experience) {
    // The controller keeps the experience within the current level, so the thresholds of the
    // levels already passed are added back. At level 3 with 40 points the total is Threshold(1) +
    // Threshold(2) + 40; at level 1 the loop does not run.
    std::int64_t total = experience.Experience();
    for (std::int32_t level = 1; level < experience.Level(); ++level)
        total += game::GameManagerExperienceController::Threshold(level);
    return total;
}

TEST(QuestRun, RewardsOfCollectedQuestsArePaidOnceAcrossRestarts) {
    // Declared before the game so that it is destroyed after it.
    platform::testing::TemporaryFolder data;
    // The seed is fixed and the generator's output is set by the C++ standard, so a failing run
    // can be repeated. Plain remainders are used because the library's distributions may differ
    // between implementations.
    std::mt19937 random(24);
    // Lives outside the game, so ranks are also compared across restarts.
    std::map<std::int64_t, int> ranks;
    std::int32_t startReanimators = 0;
    auto game = std::make_unique<BootedGame>(data.Path());
    ASSERT_TRUE(game->StartUp(true));
    startReanimators = game::GameManager::Instance()->Currency().ReanimatorsCount();
    // Quest 1 is already collected when the first start returns, and the tally at the end counts
    // it again. Its reanimators are taken off here: a count of 5 with 2 from quest 1 gives a base
    // of 3, and the tally adds the 2 back.
    startReanimators -= Quests().GetQuestData(1)->Rewards().count(279) ? Quests().GetQuestData(1)->Rewards().at(279) : 0;

    const auto checkRanks = [&] {
        for (const auto& [id, record] : Quests().State().QuestStates) {
            const int rank = Rank(record.Status());
            // A quest seen for the first time gets rank 0 from the map, which any known status
            // meets.
            EXPECT_GE(rank, ranks[id]) << "quest " << id << " moved back";
            ranks[id] = rank;
        }
    };
    int collections = 0;
    int restarts = 0;
    for (int step = 0; step < 400; ++step) {
        // Rolls 0 to 69 publish an event, 70 to 77 skip, 78 to 94 collect, 95 and 96 name an
        // unknown quest, and 97 to 99 restart. A branch with nothing to act on falls through: a
        // roll of 50 with no active quest collects a completed one, or failing that tries the
        // unknown quest.
        const unsigned roll = random() % 100;
        // Fetched again at each step, because these pointers belong to the current game and a
        // restart ends them.
        std::vector<game::QuestEntity*> active = Quests().ActiveQuestEntities();
        std::vector<game::QuestEntity*> completed;
        for (game::QuestEntity* quest : Quests().AllQuests())
            if (quest->Status() == QuestStatus::Completed) completed.push_back(quest);
        if (roll < 70 && !active.empty()) {
            PublishFor(active[random() % active.size()]->GameTask()->Data(), random);
        } else if (roll < 78 && !active.empty()) {
            Quests().SkipQuest(active[random() % active.size()]->Id());
        } else if (roll < 95 && !completed.empty()) {
            Quests().CollectQuest(completed[random() % completed.size()]->Id());
            ++collections;
        } else if (roll < 97) {
            // Must pay nothing and log no error. It is not counted as a collection.
            Quests().CollectQuest(100000 + static_cast<std::int64_t>(random() % 5));  // no such quest
        } else {
            // The log goes away with the game, so it has to be checked before the reset.
            ExpectNoErrors(game->log);
            // The old game must be gone before the new one opens the same folder. Assigning the
            // new one directly would build it while the old one still runs.
            game.reset();
            game = std::make_unique<BootedGame>(data.Path());
            ASSERT_TRUE(game->StartUp(true));
            ++restarts;
        }
        // Also runs after a restart, so the state just loaded is compared with the one before it.
        checkRanks();
    }
    // These two guard against a run that passes because hardly anything happened, for instance
    // after a change to the draws.
    EXPECT_GT(collections, 10);
    EXPECT_GT(restarts, 3);

    // The expected totals are worked out from the quests that ended Collected, not from the calls
    // made above. A reward paid twice, or lost in a restart, then shows up as a difference.
    std::int64_t gold = 0;
    std::int64_t reanimators = startReanimators;
    std::int64_t experience = 0;
    std::map<std::int32_t, std::int32_t> mail;
    int collected = 0;
    for (const game::QuestStateRecord* record : Quests().CollectedQuestStates()) {
        const game::QuestData* row = Quests().GetQuestData(record->Id());
        // A collected record without a table row would have no rewards to read.
        ASSERT_NE(row, nullptr);
        ++collected;
        experience += row->Expereince();
        for (const auto& [item, amount] : row->Rewards()) {
            // Item 3 is paid as gold and 279 as reanimators, straight to the player's counts.
            // Anything else is expected in the mail.
            if (item == 3)
                gold += amount;
            else if (item == 279)
                reanimators += amount;
            else
                mail[item] += amount;
        }
    }
    EXPECT_GT(collected, 5);
    // Collecting the next-day reward's opening quest mails its first item.
    if (auto* nextDay = game::hud::CoreController<game::NextDayController>())
        if (const game::NextDayConfig* config = nextDay->GetModel() ? nextDay->GetModel()->GetConfig() : nullptr)
            for (const game::QuestStateRecord* record : Quests().CollectedQuestStates())
                if (record->Id() == config->OpenWindowQuestId) mail[config->FirstItemId] += 1;
    // The starter gifts of the first start wait beside them.
    for (const auto& [item, amount] : std::map<std::int32_t, std::int32_t>{{5, 3}, {12, 2}, {16, 2}, {2, 1}})
        mail[item] += amount;
    game::GameManager& manager = *game::GameManager::Instance();
    EXPECT_EQ(manager.Currency().Gold(), gold);
    EXPECT_EQ(manager.Currency().ReanimatorsCount(), reanimators);
    EXPECT_EQ(TotalExperience(manager.Experience()), experience);
    // Several mail records may carry the same item, so counts are summed per item before
    // comparing. Map equality then fails on surplus mail as well as on missing mail.
    std::map<std::int32_t, std::int32_t> inMail;
    for (const game::MailRecord& record : manager.Mail()->Model().MailRecords()) inMail[record.Id] += record.Count;
    EXPECT_EQ(inMail, mail);
    // No grant may still be waiting, or the totals above would be missing a payment yet to come.
    EXPECT_TRUE(game::RewardGrantRouter::Pending().empty());
    ExpectNoErrors(game->log);
}

TEST(QuestRun, TheShippedQuestsBuildAndTheFirstOneIsCollectedAtTheFirstStart) {
    platform::testing::TemporaryFolder data;
    {
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        ExpectNoErrors(game.log);
        game::QuestManager& quests = Quests();
        EXPECT_GE(quests.AllQuests().size(), 30u);
        // Each quest built from the table has its saved record, and no record is left without a
        // quest.
        EXPECT_EQ(quests.AllQuests().size(), quests.State().QuestStates.size());
        EXPECT_GE(game::GameCore::Instance()->FindManager<game::TaskStateStore>()->Factory()->Table().size(), 40u);
        EXPECT_EQ(quests.State().QuestStates.at(1).Status(), QuestStatus::Collected);
        EXPECT_TRUE(quests.HasActiveQuests());
        bool logged = false;
        for (const auto& entry : game.log.Entries())
            logged = logged || entry.message.find("[QuestManager] Quest 2 started") != std::string::npos;
        EXPECT_TRUE(logged);
        // Fewer than the ten that quest 2 needs, so it stays open with a count of 4 for the next
        // start to read back.
        Bus().Publish(game::ItemEventRecord(21, "", "", 4));
    }
    // Built after the block has ended the first game, so what it shows comes from the data folder.
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_EQ(Quests().State().QuestStates.at(1).Status(), QuestStatus::Collected);
    EXPECT_EQ(Quests().State().QuestStates.at(2).Task.Count, 4);
    // Quest 1 paid once: its bandage, in the mail, merged with the two starter bandages.
    std::map<std::int32_t, std::int32_t> mail;
    for (const game::MailRecord& record : game::GameManager::Instance()->Mail()->Model().MailRecords())
        mail[record.Id] += record.Count;
    EXPECT_EQ(mail, (std::map<std::int32_t, std::int32_t>{{2, 1}, {5, 3}, {12, 2}, {16, 3}}));
    ExpectNoErrors(again.log);
}

// The start scene's quest and task lookups give the core's quest manager and
// task store, a quest's and a task's data by id, and nothing for an unknown id.
TEST(QuestRun, TheStartScenesLookupsGiveTheCoresQuestsAndTasks) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    const auto* quests = platform::FindObjectOfType<game::QuestLookup>();
    const auto* tasks = platform::FindObjectOfType<game::TaskLookup>();
    ASSERT_NE(quests, nullptr) << "the start scene places the quest lookup";
    ASSERT_NE(tasks, nullptr) << "and the task lookup";
    // Compares addresses: the lookup must hand out the core's own manager, not a second one with
    // equal content.
    EXPECT_EQ(quests->GetQuestManager(), &Quests());
    EXPECT_EQ(tasks->Target(), game::GameCore::Instance()->FindManager<game::TaskStateStore>());
    ASSERT_NE(quests->GetQuestData(2), nullptr);
    EXPECT_EQ(quests->GetQuestData(2)->id, 2);
    EXPECT_EQ(quests->GetQuestData(999999), nullptr);
    ASSERT_NE(tasks->GetTaskData(1002), nullptr);
    EXPECT_EQ(tasks->GetTaskData(1002)->Type(), game::TaskType::RecieveItem);
    EXPECT_EQ(tasks->GetTaskData(999999), nullptr);
    ExpectNoErrors(game.log);
}

// In the child: start, complete quest 2 (ten wood), report, wait for the kill.
[[noreturn]] void CompleteAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays 'E' unless the game starts and quest 2 completes, so the parent can tell a failed
    // setup from a lost save.
    char report = 'E';
    {
        BootedGame game(dataDir);
        if (game.StartUp(true)) {
            // All ten arrive in a single event, so the completion and the count of 10 come from
            // one change.
            Bus().Publish(game::ItemEventRecord(21, "", "", 10));
            if (Quests().IsQuestCompleted(2)) report = 'R';
        }
        // Called while the game is still in scope, so its destructor has not run when the kill
        // arrives. What survives must have been written at the completion itself, not at shutdown.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(QuestRun, ACompletionSurvivesAKillRightAfterIt) {
    platform::testing::TemporaryFolder data;
    // Returns once the child is done with, so the game below is the only one on the folder.
    const KilledChild child = RunChildAndKill([&](int reportFd) { CompleteAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not complete the quest";
    // Confirms that the child died by the kill; an ordinary exit would not test what this is
    // about.
    ASSERT_TRUE(child.killed);

    BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_TRUE(Quests().IsQuestCompleted(2));
    // The count has to survive along with the status, since a completed quest with an older count
    // would mean a half-written state.
    EXPECT_EQ(Quests().State().QuestStates.at(2).Task.Count, 10);
    ExpectNoErrors(next.log);
}

} // namespace
} // namespace gametest
