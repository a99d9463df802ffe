/*
 * Turns short JSON rows into balance tables, runs the quest managers over them and collects what
 * they report as lines of text a test can compare. A test adds its rows and extra managers first,
 * then calls Start, which wires recorder, registry and task context together, and from then on
 * publishes on the bus or moves the clock. Tables, state provider, statistics, inventory and clock
 * belong to the fixture and not to the registry, so Restart can build new managers over the same
 * data. The registry holds plain pointers to these members and has to go before them.
 */
#pragma once
// Fixtures of the quest tests: the task store and the quest manager in a
// registry of their own over small in-memory tables, with a bus, a manual
// clock, a hand-driven once-a-second action, statistics and inventory counts a
// test fills, and a recorder of what the quests tell the bus and their
// listeners, in order.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/progression/dialogue/DialogueData.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "ui/events/UiEventRecords.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/codec/Json.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Rows by id, kept in the order they were added, as the balance tables keep them.
template <class E>
struct MapTable final : framework::IConfigData<std::int64_t, E> {
    // Sorted by id, which is why the order of adding needs the separate list below it.
    std::map<std::int64_t, E> rows;
    std::vector<std::int64_t> order;
    const std::map<std::int64_t, E>& Entities() const override { return rows; }
    std::vector<std::int64_t> KeysInTableOrder() const override { return order; }
    void Put(const E& row) {
        // The second part of the result is true only for a new id. Putting id 7 again replaces the
        // row but leaves its place in the order, so no id is listed twice.
        if (rows.insert_or_assign(row.Id(), row).second) order.push_back(row.Id());
    }
};
// Each loader gets its part class because the GetData functions differ only in their return type,
// and one class cannot declare several of those itself. TestTables inherits the finished overrides
// instead.
struct QuestTablePart : game::QuestDataLoader {
    MapTable<game::QuestData> quests;
    const framework::IConfigData<std::int64_t, game::QuestData>& GetData() override { return quests; }
};
struct TaskTablePart : game::TaskDataLoader {
    MapTable<game::TaskData> tasks;
    const framework::IConfigData<std::int64_t, game::TaskData>& GetData() override { return tasks; }
};
struct DialogueTablePart : game::DialogueDataLoader {
    MapTable<game::DialogueData> dialogues;
    const framework::IConfigData<std::int64_t, game::DialogueData>& GetData() override { return dialogues; }
};
// The migration rules by step, as the migration table groups them.
struct MigrationTablePart : game::QuestMigrationDataLoader,
                            framework::IConfigData<framework::QuestStateVersion, framework::QuestMigrationEntity> {
    std::map<framework::QuestStateVersion, framework::QuestMigrationEntity> steps;
    // The first rule of a version creates its step through operator[]; later rules of that version
    // are appended, so they stay in the order they were added.
    void AddRule(const framework::QuestManagerMigrationData& rule) {
        auto& step = steps[rule.version];
        step.Id = rule.version;
        step.questManagerMigrationData.push_back(rule);
    }
    const std::map<framework::QuestStateVersion, framework::QuestMigrationEntity>& Entities() const override {
        return steps;
    }
    // This part is loader and table in one, so it hands out itself.
    const framework::IConfigData<framework::QuestStateVersion, framework::QuestMigrationEntity>& GetData() override {
        return *this;
    }
};
// Joins the parts into the one provider object the registry is given. A test reaches the tables as
// plain members: quests, tasks, dialogues and steps.
class TestTables final : public platform::Object,
                         public framework::IDataLoaderProvider,
                         public QuestTablePart,
                         public TaskTablePart,
                         public DialogueTablePart,
                         public MigrationTablePart {
    HF_TYPE_BODY(TestTables)
};
HF_TYPE(TestTables, "Tests.Game.TestTables", HF_BASES(platform::Object))

// Everything the quests publish, and their own events, as short texts.
class QuestRecorder final : public platform::Object {
public:
    // Handlers are registered with this object's address, so the recorder has to stay where it was
    // built; the fixture keeps it on the heap.
    explicit QuestRecorder(framework::EventManager& bus) {
        bus.Subscribe<game::QuestStatusEvent>(this, &QuestRecorder::OnStatus);
        bus.Subscribe<game::NotificationSetEvent>(this, &QuestRecorder::OnBadge);
        bus.Subscribe<game::events::TriggerPair>(this, &QuestRecorder::OnTrigger);
        bus.Subscribe<game::RewardGrantEvent>(this, &QuestRecorder::OnReward);
        bus.Subscribe<game::ExperienceGrantEvent>(this, &QuestRecorder::OnExperience);
        bus.Subscribe<game::QuestRef>(this, &QuestRecorder::OnRef);
        bus.Subscribe<game::QuestConditionEvent>(this, &QuestRecorder::OnCondition);
    }
    // Needs an existing quest manager, so it is separate from the constructor, which needs only
    // the bus. Call it before the registry is initialized, or the quests started there are missing
    // from the notes.
    void Listen(game::QuestManager& quests) {
        connections.push_back(quests.OnQuestStarted.Connect(
            [this](game::IQuestEntity& q) { Note("OnQuestStarted " + Id(q)); }));
        connections.push_back(quests.OnQuestComplete.Connect(
            [this](game::IQuestEntity& q, game::QuestType) { Note("OnQuestComplete " + Id(q)); }));
        connections.push_back(quests.OnQuestCollected.Connect(
            [this](game::IQuestEntity& q) { Note("OnQuestCollected " + Id(q)); }));
        connections.push_back(quests.OnCollectorsUpdated.Connect([this] { Note("OnCollectorsUpdated"); }));
    }
    // The notes that start with prefix.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> picked;
        // Searching backwards from position 0 can match only at the start of the note: the prefix
        // Quest picks QuestRef 5 but not OnQuestStarted 5.
        for (const auto& note : notes)
            if (note.rfind(prefix, 0) == 0) picked.push_back(note);
        return picked;
    }

    std::vector<std::string> notes;
    // Kept as long as the recorder. The connected lambdas point back to it, so it is released
    // while the quest manager still exists.
    std::vector<platform::Connection> connections;

private:
    static std::string Id(game::IQuestEntity& q) { return std::to_string(q.Data().Id()); }
    void Note(std::string text) { notes.push_back(std::move(text)); }
    void OnStatus(const game::QuestStatusEvent& e) {
        // The status number is the index here, so the names have to follow the order of the enum.
        static const char* names[] = {"Started", "Completed", "Collected"};
        Note(std::string("Status ") + names[static_cast<int>(e.Status)] + " " + e.StringId());
    }
    void OnBadge(const game::NotificationSetEvent& e) {
        // Writes the type as its number: type 2 with value 1 becomes Badge 2=1.
        Note("Badge " + std::to_string(static_cast<int>(e.Type)) + "=" + std::to_string(e.Value));
    }
    void OnTrigger(const game::events::TriggerPair& e) { Note("Trigger " + e.TriggerName() + " " + e.TriggerValue()); }
    void OnReward(const game::RewardGrantEvent& e) {
        Note("Reward " + std::to_string(e.ItemName) + "x" + std::to_string(e.Amount) + " " + e.Source);
    }
    void OnExperience(const game::ExperienceGrantEvent& e) { Note("Experience " + std::to_string(e.Count)); }
    void OnRef(const game::QuestRef& e) { Note("QuestRef " + e.StringId()); }
    void OnCondition(const game::QuestConditionEvent& e) {
        Note("Condition " + std::to_string(static_cast<int>(e.Type())) + "=" +
             game::ConditionValueText(e.ConditionData()));
    }
};

class QuestWorld : public PrefsWorld {
protected:
    QuestWorld() { now = platform::DateTime(2026, 1, 1, 12, 0, 0, platform::DateTimeKind::Utc); }
    // Left to the members' reverse order, the registry would go first, while the recorder still
    // held connections to its quest manager. Resetting the recorder first avoids that.
    ~QuestWorld() override {
        recorder.reset();
        registry.reset();
    }

    // Rows as the balance JSON writes them.
    void AddTask(const std::string& json) {
        game::TaskData row;
        platform::Json::ReadInto(json, row);
        tables.tasks.Put(row);
    }
    void AddQuest(const std::string& json) {
        game::QuestData row;
        platform::Json::ReadInto(json, row);
        tables.quests.Put(row);
    }
    // A quest with one kill task of its own (task id = quest id + 100).
    void AddKillQuest(std::int64_t id, const std::string& required, const std::string& extra = "",
                      std::int32_t goal = 1, std::int32_t skipPrice = 0) {
        // For id 7 this writes task 107 with the enemy text q7, the same text Kill(7) publishes.
        // Each quest therefore advances on its own kills alone.
        AddTask(R"({"id":)" + std::to_string(id + 100) + R"(,"taskType":15,"taskValues":{"Enemy":"q)" +
                std::to_string(id) + R"("},"goalCount":)" + std::to_string(goal) + R"(,"skipPrice":)" +
                std::to_string(skipPrice) + "}");
        // The extra text is pasted in unchanged before the closing brace, so it is either empty or
        // begins with a comma.
        AddQuest(R"({"id":)" + std::to_string(id) + R"(,"taskIds":)" + std::to_string(id + 100) +
                 R"(,"requiredQuestId":")" + required + R"(","priority":1)" + extra + "}");
    }
    void Kill(std::int64_t questId) { bus.Publish(game::EnemyKilledEvent("q" + std::to_string(questId), "")); }

    void Start() {
        // Subscribed before the registry exists, so events published while the managers are built
        // or initialized are noted too.
        recorder = std::make_unique<QuestRecorder>(bus);
        game::StateManagersSettings settings;
        settings.ManagerTypes = {&platform::TypeOf<game::TaskStateStore>(), &platform::TypeOf<game::QuestManager>()};
        // The extra managers are copied here; one added to the list after Start takes effect only
        // at the next Restart.
        settings.ManagerTypes.insert(settings.ManagerTypes.end(), extraManagers.begin(), extraManagers.end());
        settings.DataProvider = &tables;
        settings.StateProvider = &provider;
        settings.Log = &stateLog;
        registry = std::make_unique<game::StateManagersRegistry>(settings, &bus, nullptr, nullptr);
        game::TaskFactoryContext context;
        context.statistics = &statistics;
        // An item the test never filled in is inserted with a count of 0 by operator[], so asking
        // for it is no error.
        context.inventoryCount = [this](std::uint32_t id) { return inventory[id]; };
        // Reads the member on each call, so a test moves time for running tasks by assigning now.
        context.clock = [this] { return now; };
        context.secondAction = &second;
        // The context and the listeners are both in place before Initialize, so the tasks and
        // quest events that arise there already find them.
        registry->GetManager<game::TaskStateStore>().SetFactoryContext(context);
        recorder->Listen(registry->GetManager<game::QuestManager>());
        registry->Initialize();
    }
    // Only the recorder and the managers are rebuilt. The state provider carries over what it
    // holds, while the notes start empty, so a test sees just what the restart itself reports.
    void Restart() {
        recorder.reset();
        registry.reset();
        Start();
    }

    game::QuestManager& Quests() { return registry->GetManager<game::QuestManager>(); }
    game::TaskStateStore& Tasks() { return registry->GetManager<game::TaskStateStore>(); }
    // The at call throws for an id without a state, so a mistyped quest fails the test instead of
    // reading as some status.
    game::QuestStatus StatusOf(std::int64_t id) { return Quests().State().QuestStates.at(id).Status(); }

    // Further managers a test starts with the quests (the dialogue queue, the tutorial, ...).
    std::vector<const platform::TypeInfo*> extraManagers;
    framework::EventManager bus;
    TestTables tables;
    game::StateProvider provider;
    game::StateLog stateLog;
    game::TaskStatisticsTable statistics;
    std::map<std::uint32_t, std::int32_t> inventory;
    // Raised by the test itself; tasks get it through the context, so a second passes only when
    // the test says so.
    platform::Event<> second;
    platform::DateTime now;
    std::unique_ptr<QuestRecorder> recorder;
    std::unique_ptr<game::StateManagersRegistry> registry;
};

} // namespace gametest
