// The task kinds: what each counts, when it completes, what it checks when it
// starts, and that the factory stops a finished task from counting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/crafting/CraftEventRecords.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/items/ItemEvents.h"
#include "game/progression/quests/TaskFactory.h"
#include "tests/game/progression/QuestWorld.h"

namespace gametest {
namespace {

// A crafting round started at a bench, as the benches and stations publish it.
game::CraftOnBenchStartedEvent RoundStarted(std::string bench, std::string name, std::uint32_t item) {
    // The StartCraft case varies the bench, name and item given here to show which of them
    // decides.
    game::CraftOnBenchStartedEvent started;
    started.WorkbenchID = std::move(bench);
    started.ItemName = std::move(name);
    started.ItemId = item;
    return started;
}

using game::TaskStatus;

// Adds nothing to the interface: the tests need just an owner whose OnTasksCompleted they can
// invoke.
struct Container : game::ITaskContainer {};

// One task of one row over a state of its own; the test drives the bus, the
// clock, the once-a-second action, the statistics and the inventory.
class TaskKinds : public PrefsWorld {
public:
    // Takes the row through the same steps for every test: parse, fresh state, one-row factory,
    // creation, then Init. The fixture owns the returned task, and the next Build replaces it, so
    // a reference kept from an earlier call dangles.
    game::TaskBase& Build(const std::string& rowJson) {
        game::TaskData row;
        platform::Json::ReadInto(rowJson, row);
        state = game::TaskState(row.Id());
        // The saved count has to be in the state before the task is made, because a resumed task
        // works from it: the saved time case starts at 1 and needs two more units, not three.
        state.Count = savedCount;
        game::TaskFactoryContext context;
        context.bus = &bus;
        context.statistics = &statistics;
        // Indexing the map gives 0 for an item never stored, so a case sets just the items it
        // cares about.
        context.inventoryCount = [this](std::uint32_t id) { return inventory[id]; };
        // The clock reads the member at each call, so a later change of now reaches a task that is
        // already built.
        context.clock = [this] { return now; };
        context.secondAction = &second;
        factory = std::make_unique<game::TaskFactory>(std::map<std::int64_t, game::TaskData>{{row.Id(), row}}, context);
        // The task writes its progress into this same state object, which is how the tests can
        // read Count and Status without asking the task.
        task = factory->CreateTask(state, &container);
        // A kind without a class gives null here. Throwing ends the test with a clear reason
        // before the pointer is used.
        if (!task) throw std::logic_error("no task built");
        // Connected after creation and before Init, and that place shows in the expected numbers.
        // A task that completes in Init is counted once, while the enter-the-game task is already
        // complete when CreateTask returns and so is expected with 0 completions. Release lets the
        // connection outlast this statement.
        task->OnCompleted.Connect([this] { ++completions; }).Release();
        task->Init();
        return *task;
    }
    void Seconds(int seconds) {
        // The clock moves first, so the action sees the new time. The action fires once for the
        // whole jump, not once for each second in it, which is why the time cases climb by one
        // unit per call at most.
        now = now.AddSeconds(seconds);
        second.Invoke();
    }
    template <class E>
    void Publish(const E& event) {
        bus.Publish(event);
    }

    framework::EventManager bus;
    game::TaskStatisticsTable statistics;
    std::map<std::uint32_t, std::int32_t> inventory;
    platform::Event<> second;
    // A fixed UTC start keeps the time cases independent of the machine's clock and time zone.
    platform::DateTime now{2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc};
    // Set by a case's before step, as Build copies it into the new state.
    std::int32_t savedCount = 0;
    Container container;
    game::TaskState state;
    std::unique_ptr<game::TaskFactory> factory;
    // Declared after the bus, the action, the container, the state and the factory, so it is
    // destroyed before them, members being destroyed in reverse order. Moving it above them would
    // let a live task outlast what it was built on.
    std::unique_ptr<game::TaskBase> task;
    int completions = 0;
};

// One row of the table: the task's JSON, what is prepared before it exists, what happens after
// Init, and the final count, status and number of completions. Either function may be left empty
// and is then skipped.
struct KindCase {
    const char* name;
    std::string row;
    std::function<void(TaskKinds&)> before;  // before the task is built
    std::function<void(TaskKinds&)> act;
    std::int32_t count;
    TaskStatus status;
    // Counts how often OnCompleted fired, which the status can't tell: a task that falls back and
    // completes again ends as Completed with 2 here.
    int completions;
};

// Joins the fixture with the case parameter, so the lambdas of a case receive the running test
// itself as their TaskKinds.
class Kinds : public TaskKinds, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Kinds, CountAndCompleteAsTheirRowsSay) {
    const KindCase& c = GetParam();
    // Runs ahead of Build because statistics, inventory and saved count are looked at during
    // creation or Init. Set later, they would miss the checks that complete a task at once.
    if (c.before) c.before(*this);
    Build(c.row);
    if (c.act) c.act(*this);
    EXPECT_EQ(state.Count, c.count);
    EXPECT_EQ(state.Status, c.status);
    EXPECT_EQ(completions, c.completions);
}

using game::AdsCallback;
using game::AdsWatch;
using game::BuildingPartBuiltEvent;
using game::EnemyKilledEvent;
using game::InventoryChangedSignal;
using game::ItemCraftedEvent;
using game::ItemEventRecord;
using game::TradeCompletedEvent;

const TaskStatus Done = TaskStatus::Completed;
// A task short of its goal is still Untouched with a count above zero: one matching kill of two
// leaves count 1 and this status. InProgress shows up in the inventory case, after a completed
// task falls back.
const TaskStatus Open = TaskStatus::Untouched;

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    TaskKinds, Kinds,
    ::testing::Values(
        KindCase{"KillWithSceneIgnoresOtherScenes",
                 R"({"id":1,"taskType":15,"taskValues":{"Enemy":"zombie","Scene":"Level01"},"goalCount":2})", {},
                 [](TaskKinds& w) {
                     // Enemy and scene must both match: of these four kills the second alone does,
                     // giving 1 of 2.
                     w.Publish(EnemyKilledEvent("zombie", "Level02"));
                     w.Publish(EnemyKilledEvent("zombie", "Level01"));
                     w.Publish(EnemyKilledEvent("dog", "Level01"));
                     w.Publish(EnemyKilledEvent("zombie", "Level02"));
                 },
                 1, Open, 0},
        KindCase{"KillWithBlankSceneCountsEverywhere",
                 R"({"id":1,"taskType":15,"taskValues":{"Enemy":"zombie","Scene":" "},"goalCount":2})", {},
                 [](TaskKinds& w) {
                     // A scene of one space filters nothing, so kills in two different scenes make
                     // 2 of 2.
                     w.Publish(EnemyKilledEvent("zombie", "Level02"));
                     w.Publish(EnemyKilledEvent("zombie", "HomeLocation"));
                 },
                 2, Done, 1},
        KindCase{"ReceiveAddsTheEventsCount",
                 R"({"id":1,"taskType":5,"taskValues":{"Item":21,"Source":"Harvest"},"goalCount":6})", {},
                 [](TaskKinds& w) {
                     // Item 22 is ignored, then 5 + 5 = 10 passes the goal of 6. The count is not
                     // cut down to the goal, and the events' blank text fields don't stop them
                     // although the row names a source.
                     w.Publish(ItemEventRecord(22, "", "", 9));
                     w.Publish(ItemEventRecord(21, "", "", 5));
                     w.Publish(ItemEventRecord(21, "", "", 5));
                 },
                 10, Done, 1},
        KindCase{"BuildAddsOnePerEventWhateverItsCount",
                 R"({"id":1,"taskType":8,"taskValues":{"Item":"wall"},"goalCount":3})", {},
                 [](TaskKinds& w) {
                     // The event's count of 5 still adds 1, unlike the receive task above, and the
                     // floor is another part, so the result is 1 of 3.
                     w.Publish(BuildingPartBuiltEvent("wall", 5));
                     w.Publish(BuildingPartBuiltEvent("floor", 1));
                 },
                 1, Open, 0},
        KindCase{"TradeWithAnyCompletesOnTheFirstTrade",
                 R"({"id":1,"taskType":3,"taskValues":{"NPC":"Any"}})", {},
                 [](TaskKinds& w) { w.Publish(TradeCompletedEvent("bob")); }, 0, Done, 1},
        KindCase{"TradeWithANamedTraderWaitsForThatTrader",
                 R"({"id":1,"taskType":3,"taskValues":{"NPC":"joe"}})", {},
                 [](TaskKinds& w) { w.Publish(TradeCompletedEvent("bob")); }, 0, Open, 0},
        KindCase{"CraftCompletesAtInitOnAnExactTotal",
                 R"({"id":1,"taskType":13,"taskValues":{"Item":16},"goalCount":2})",
                 [](TaskKinds& w) { w.statistics.crafted[{"ALL_BENCHES", 16}] = 2; }, {}, 0, Done, 1},
        KindCase{"CraftAboveTheTargetBeforeNeedsTheTargetAgain",
                 R"({"id":1,"taskType":13,"taskValues":{"Item":16,"Bench":"workbench"},"goalCount":2})",
                 [](TaskKinds& w) { w.statistics.crafted[{"ALL_BENCHES", 16}] = 5; },
                 [](TaskKinds& w) {
                     // The 5 crafted earlier neither complete the task at Init, as an exact 2 does
                     // in the case above, nor count toward it. The campfire craft is at the wrong
                     // bench, so the two at the workbench make up the 2.
                     w.Publish(ItemCraftedEvent(16, "campfire"));
                     w.Publish(ItemCraftedEvent(16, "workbench"));
                     EXPECT_EQ(w.completions, 0);
                     w.Publish(ItemCraftedEvent(16, "workbench"));
                 },
                 2, Done, 1},
        KindCase{"StartCraftCountsRoundsOfItsItem",
                 R"({"id":1,"taskType":34,"taskValues":{"Item":10},"goalCount":2})", {},
                 [](TaskKinds& w) {
                     // The item decides and the bench does not: campfire and oven rounds of item
                     // 10 both count, the stew of item 11 doesn't.
                     w.Publish(RoundStarted("campfire", "grilled_meat", 10));
                     w.Publish(RoundStarted("campfire", "stew", 11));
                     w.Publish(RoundStarted("oven", "grilled_meat", 10));
                 },
                 2, Done, 1},
        KindCase{"UpgradeKeepsTheHighestLevel",
                 R"({"id":1,"taskType":33,"taskValues":{"Bench":"workbench"},"goalCount":3})", {},
                 [](TaskKinds& w) {
                     // The count holds the best level seen, not a sum: 2, then a 1 that doesn't
                     // lower it, then a 5 that belongs to another bench. It ends at 2 of 3.
                     w.Publish(game::UpgradeCraftEvent(2, "workbench"));
                     w.Publish(game::UpgradeCraftEvent(1, "workbench"));
                     w.Publish(game::UpgradeCraftEvent(5, "campfire"));
                 },
                 2, Open, 0},
        KindCase{"UpgradeAlreadyReachedCompletesAtInit",
                 R"({"id":1,"taskType":33,"taskValues":{"Bench":"workbench"},"goalCount":3})",
                 [](TaskKinds& w) { w.statistics.benchLevels["workbench"] = 4; }, {}, 0, Done, 1},
        KindCase{"RepairVariantsAreNotTrimmed",
                 R"({"id":1,"taskType":9,"taskValues":{"ItemVariants":"generator, car"}})", {},
                 [](TaskKinds& w) {
                     // The list is split at the comma and the space after it stays, so the second
                     // variant is " car" and plain "car" matches nothing. Tidying the row's JSON
                     // would change what this case checks.
                     w.Publish(game::ItemRepairedEvent("car"));
                     EXPECT_EQ(w.completions, 0);
                     w.Publish(game::ItemRepairedEvent(" car"));
                 },
                 0, Done, 1},
        KindCase{"RepairAlreadyDoneCompletesAtInit",
                 R"({"id":1,"taskType":9,"taskValues":{"ItemVariants":"generator,generator_old"}})",
                 [](TaskKinds& w) { w.statistics.repaired["generator_old"] = 1; }, {}, 0, Done, 1},
        KindCase{"ItemInInventoryFallsBackAndCompletesAgain",
                 R"({"id":1,"taskType":32,"taskValues":{"Item":12},"goalCount":3})",
                 [](TaskKinds& w) { w.inventory[12] = 4; },
                 [](TaskKinds& w) {
                     // The count mirrors the inventory instead of adding up: 4 held completes at
                     // Init, 1 left takes the status back to InProgress, and 3 held completes it a
                     // second time.
                     EXPECT_EQ(w.completions, 1);  // held at Init
                     w.inventory[12] = 1;
                     w.Publish(InventoryChangedSignal());
                     EXPECT_EQ(w.state.Status, TaskStatus::InProgress);
                     EXPECT_EQ(w.state.Count, 1);
                     w.inventory[12] = 3;
                     w.Publish(InventoryChangedSignal());
                 },
                 3, Done, 2},
        KindCase{"ViewAdsWithTargetZeroCompletesOnTheFirstWatchedAd",
                 R"({"id":1,"taskType":37,"goalCount":0})", {},
                 [](TaskKinds& w) {
                     // A goal of zero is not taken as already met: the task waits through Init and
                     // a skipped ad, then completes on the finished one with its count still 0.
                     w.Publish(AdsCallback("shop", "Skipped", false));
                     EXPECT_EQ(w.completions, 0);
                     w.Publish(AdsCallback("shop", "Finished", true));
                 },
                 0, Done, 1},
        // The start of a show goes out before anything was watched, whatever
        // its flag says; only a finished result counts, once.
        KindCase{"ViewAdsCountsFinishedShowsOnly",
                 R"({"id":1,"taskType":37,"goalCount":2})", {},
                 [](TaskKinds& w) {
                     w.Publish(AdsWatch("shop", "unit", true));
                     w.Publish(AdsWatch("shop", "unit", false));
                     EXPECT_EQ(w.state.Count, 0);
                     w.Publish(AdsCallback("shop", "Finished", true));
                     EXPECT_EQ(w.state.Count, 1);
                     w.Publish(AdsCallback("shop", "Skipped", false));
                     w.Publish(AdsCallback("shop", "Failed", false));
                     w.Publish(AdsWatch("shop", "unit", true));
                     EXPECT_EQ(w.state.Count, 1);
                     EXPECT_EQ(w.completions, 0);
                     // The fourth argument, not passed in the calls above, doesn't keep this
                     // finished show from counting, so the goal of 2 is met here.
                     w.Publish(AdsCallback("shop", "Finished", true, true));
                 },
                 2, Done, 1},
        KindCase{"NpcQuestOfAnyNpcWithItsOwnCount",
                 R"({"id":1,"taskType":1,"taskValues":{"Count":2}})", {},
                 [](TaskKinds& w) {
                     // The row has no goalCount; the goal of 2 comes from Count among the task
                     // values. No NPC is named, so two different ones both count.
                     w.Publish(game::NpcQuestCompletedEvent("scavenger"));
                     w.Publish(game::NpcQuestCompletedEvent("trader"));
                 },
                 2, Done, 1},
        KindCase{"ClearLocationOfItsScene",
                 R"({"id":1,"taskType":2,"taskValues":{"Scene":"Level01","LocKey":"Locations/Level01"}})", {},
                 [](TaskKinds& w) {
                     // The other scene is passed over, and the matching one completes the task
                     // without raising its count, hence the expected 0.
                     w.Publish(game::LocationClearedEvent("Level02"));
                     w.Publish(game::LocationClearedEvent("Level01"));
                 },
                 0, Done, 1},
        KindCase{"VisitAndArriveCountTheirPlaces",
                 R"({"id":1,"taskType":38,"taskValues":{"LocationId":"radar"},"goalCount":2})", {},
                 [](TaskKinds& w) {
                     // Just the first event counts: the second is another place, and the third
                     // names the right place but is an event this kind doesn't count. That leaves
                     // 1 of 2.
                     w.Publish(game::OpenSceneLocationEvent("radar", true));
                     w.Publish(game::OpenSceneLocationEvent("city", true));
                     w.Publish(game::LocationSceneStartedEvent("radar"));
                 },
                 1, Open, 0},
        KindCase{"InteractionOfATargetAnywhere",
                 R"({"id":1,"taskType":31,"taskValues":{"Item":"hatch"},"goalCount":2})", {},
                 [](TaskKinds& w) {
                     // The row names a target and no place, so hatches in two scenes both count
                     // and the door does not.
                     w.Publish(game::TriggerUsedEvent("hatch", "bunker_01"));
                     w.Publish(game::TriggerUsedEvent("door", "bunker_01"));
                     w.Publish(game::TriggerUsedEvent("hatch", "Level01"));
                 },
                 2, Done, 1},
        KindCase{"PasswordAndShareCompleteOnAnyEvent",
                 R"({"id":1,"taskType":17})", {},
                 [](TaskKinds& w) { w.Publish(game::GetBunkerPasswordEvent()); }, 0, Done, 1},
        KindCase{"EnterTheGameCompletesWhileItIsMade", R"({"id":1,"taskType":35,"goalCount":1})", {}, {}, 1,
                 Done, 0},
        KindCase{"ACompletedTaskHearsNoMoreEvents",
                 R"({"id":1,"taskType":15,"taskValues":{"Enemy":"zombie"},"goalCount":1})", {},
                 [](TaskKinds& w) {
                     // The first kill meets the goal of 1 and ends the listening. Were the task
                     // still on the bus, the second kill could push the count or the completions
                     // to 2.
                     w.Publish(EnemyKilledEvent("zombie", ""));
                     w.Publish(EnemyKilledEvent("zombie", ""));
                     EXPECT_FALSE(w.task->IsListening());
                 },
                 1, Done, 1},
        // One minute a unit: the count is whole minutes, at most one more a second.
        KindCase{"TimeOnAManualClock", R"({"id":1,"taskType":36,"taskValues":{"Minutes":"1"},"goalCount":3})", {},
                 [](TaskKinds& w) {
                     // Elapsed seconds over 60, rounded down, give the count: 30 gives 0, 61 gives
                     // 1, 150 gives 2, 179 still 2 and 180 gives 3. The steps stop just before and
                     // just after the borders to catch rounding.
                     w.Seconds(30);
                     EXPECT_EQ(w.state.Count, 0);
                     w.Seconds(31);  // 61 s
                     EXPECT_EQ(w.state.Count, 1);
                     w.Seconds(89);  // 150 s
                     EXPECT_EQ(w.state.Count, 2);
                     w.Seconds(29);  // 179 s
                     EXPECT_EQ(w.state.Count, 2);
                     w.Seconds(1);   // 180 s: the end
                 },
                 3, Done, 1},
        // Ten minutes a unit: the count is whole units, so a saved count of 1
        // means ten minutes spent, and the end is 20 minutes away.
        KindCase{"TimeFromASavedCountCountsUnits",
                 R"({"id":1,"taskType":36,"taskValues":{"Minutes":"10"},"goalCount":3})",
                 [](TaskKinds& w) { w.savedCount = 1; },
                 [](TaskKinds& w) {
                     // Nine minutes is short of one unit, so the saved 1 stands.
                     w.Seconds(9 * 60);
                     EXPECT_EQ(w.state.Count, 1);
                     w.Seconds(61);  // 10 min 1 s: the second unit
                     EXPECT_EQ(w.state.Count, 2);
                     // 601 s + 598 s = 1199 s, one second short of the 20 minutes, so the count
                     // must not reach 3 yet.
                     w.Seconds(9 * 60 + 58);
                     EXPECT_EQ(w.state.Count, 2);
                     w.Seconds(1);  // 20 min
                 },
                 3, Done, 1}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

using TaskFactoryTest = TaskKinds;

TEST_F(TaskFactoryTest, BuildErrorsNameTheTaskAndTheKey) {
    // No rows and an empty context are enough, since these checks end at creation and never call
    // Init.
    game::TaskFactory empty({}, {});
    game::TaskState missing(9);
    try {
        empty.CreateTask(missing, nullptr);
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const game::NoTaskException& error) {
        EXPECT_STREQ(error.what(), "NO TASK WITH ID 9 FOUND");
    }

    // The item's form depends on the kind: type 5 takes a numeric id, also as the text "21" but
    // not "wood", while type 8 takes a name and refuses the number 21. For the time task, an
    // unreadable value and an absent one give different messages.
    struct Case {
        std::string row;
        std::string message;  // empty: no error
    } cases[] = {
        {R"({"id":7,"taskType":15,"taskValues":{"Scene":"a"}})", "NO KEY Enemy AT TASK 7"},
        {R"({"id":7,"taskType":5,"taskValues":{"Item":"wood"}})", "NO KEY Item AT TASK 7"},
        {R"({"id":7,"taskType":5,"taskValues":{"Item":"21"}})", ""},
        {R"({"id":7,"taskType":8,"taskValues":{"Item":21}})", "NO KEY Item AT TASK 7"},
        {R"({"id":7,"taskType":36,"taskValues":{"Minutes":"soon"}})", "NO KEY Minutes AT TASK 7"},
        {R"({"id":7,"taskType":36})", "NO KEY minutes per unit AT TASK 7"},
    };
    for (const Case& c : cases) {
        game::TaskData row;
        platform::Json::ReadInto(c.row, row);
        game::TaskState scratch(7);
        try {
            // This overload is handed the row itself, so the factory's empty table doesn't matter,
            // unlike the lookup by id above.
            empty.CreateTask(row, scratch, nullptr);
            // Reached when nothing was thrown, which is right only for the row with an empty
            // message; a row that should have failed shows up here as a mismatch.
            EXPECT_EQ(c.message, "") << c.row;
        } catch (const game::NoKeyInTaskDataExeption& error) {
            EXPECT_EQ(error.what(), c.message) << c.row;
        }
    }
}

TEST_F(TaskFactoryTest, KindsWithoutAClassBuildNothing) {
    game::TaskFactory empty({}, {});
    // For these kinds creation gives null instead of throwing, and CheckRow refuses the same rows,
    // so the two answers have to stay in step when a kind gains a class.
    for (int kind : {0, 4, 6, 10, 11, 12, 14, 19, 20}) {
        game::TaskData row;
        // The raw string stops before the number and the added brace closes the object, as in
        // {"id":3,"taskType":4}.
        platform::Json::ReadInto(R"({"id":3,"taskType":)" + std::to_string(kind) + "}", row);
        game::TaskState scratch(3);
        EXPECT_EQ(empty.CreateTask(row, scratch, nullptr), nullptr) << kind;
        EXPECT_FALSE(empty.CheckRow(row)) << kind;
    }
}

// The item task keeps counting after it completes, until its owner is done;
// a destroyed task leaves the bus.
TEST_F(TaskFactoryTest, ItemTaskListensUntilItsContainerIsDone) {
    TaskKinds& w = *this;
    // Holding 3 of 3 completes the task during Init, so the listening checked next is that of a
    // task already completed.
    w.inventory[12] = 3;
    w.Build(R"({"id":1,"taskType":32,"taskValues":{"Item":12},"goalCount":3})");
    EXPECT_TRUE(w.task->IsListening());
    w.container.OnTasksCompleted.Invoke();
    EXPECT_FALSE(w.task->IsListening());
    // With the task still listening, this drop to 0 would take the status back from Completed, as
    // in the inventory case of the table. The unchanged status shows that the signal no longer
    // reaches it.
    w.inventory[12] = 0;
    w.Publish(game::InventoryChangedSignal());
    EXPECT_EQ(w.state.Status, TaskStatus::Completed);

    // This second Build starts over with a fresh state and replaces the item task, so the count
    // checked at the end belongs to the kill task alone.
    w.Build(R"({"id":2,"taskType":15,"taskValues":{"Enemy":"zombie"},"goalCount":3})");
    // Destroying the task must also take it off the bus; a subscription left behind would make the
    // next Publish call into a freed object.
    w.task.reset();
    w.Publish(game::EnemyKilledEvent("zombie", ""));  // reaches no destroyed task
    EXPECT_EQ(w.state.Count, 0);
}

} // namespace
} // namespace gametest
