// The quest helper markers: which objects a quest in progress marks and where,
// what removes a marker, and that listeners and markers never outlive what
// they point at. The location is a small one of the test's own, the quests a
// fake; the shipped second level's workbench is checked last.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/pickups/PickupBase.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/LocationBounds.h"
#include "game/progression/quests/CountingTasks.h"
#include "game/progression/quests/CraftTasks.h"
#include "game/progression/quests/ItemInInventoryTask.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStatistics.h"
#include "game/progression/tutorial/home/HelperController.h"
#include "game/progression/tutorial/home/HelperView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/Localize.h"
#include "tests/game/BootedGame.h"
#include "tests/game/SavedDataFolder.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/game/locations/LocationWorld.h"
#include "tests/game/progression/tutorial/home/TableHelperQuests.h"

namespace {

using game::HelperController;
using game::HelperView;
using game::InteractableObject;
using game::TaskType;

// Story quests and their tasks as the markers see them, each task made as the quest manager makes it.
class FakeQuests final : public gametest::TableHelperQuests {
public:
    // Adds a quest with one task. Without a row there is nothing to build a task from, so the
    // quest is left naming a task that has none, which is the case of quest 11 below. Types
    // without a case of their own get a RecieveGameTask.
    void Add(std::int64_t id, std::int64_t taskId, TaskType type, game::TaskValues values, bool withRow = true) {
        game::TaskData* row = AddQuest(id, taskId, type, std::move(values), withRow);
        if (!row) return;
        game::TaskState& state = StateOf(taskId);
        switch (type) {
        case TaskType::CraftItemInDevice:
            SetTask(taskId, std::make_unique<game::EndCraftingGameTask>(*row, state, statistics_));
            break;
        case TaskType::Interaction: SetTask(taskId, std::make_unique<game::InteractionGameTask>(*row, state)); break;
        case TaskType::ItemInInventory:
            // The callback answers 0 for any item id, so the task sees nothing in the inventory.
            SetTask(taskId, std::make_unique<game::ItemInInventoryGameTask>(*row, state, [](std::uint32_t) { return 0; }));
            break;
        case TaskType::VisitLocation: SetTask(taskId, std::make_unique<game::VisitLocation>(*row, state)); break;
        default: SetTask(taskId, std::make_unique<game::RecieveGameTask>(*row, state)); break;
        }
    }

private:
    game::TaskStatisticsTable statistics_;
};

game::TaskValues Values(std::vector<std::pair<std::string, game::TaskValue>> entries) {
    return game::TaskValues{std::move(entries)};
}
game::TaskValue Text(std::string text) {
    game::TaskValue value;
    value.kind = game::TaskValue::Kind::Text;
    value.text = std::move(text);
    return value;
}
// Fills the text as well, cut to a whole number, so 25 reads as "25" and 2.7 would read as "2".
game::TaskValue Number(double number) {
    game::TaskValue value;
    value.kind = game::TaskValue::Kind::Number;
    value.number = number;
    value.text = std::to_string(static_cast<long long>(number));
    return value;
}

class HelperControllerTest : public locationstest::LocationWorld {
protected:
    HelperControllerTest() {
        // The marker template's fields are copied into each marker.
        platform::ComponentRegistry::Register<HelperView>();
        platform::ComponentRegistry::Register<platform::Localize>();
        model.Initialize();
        platform::GameObject& prototype = platform::GameObject::Create("MarkerTemplate");
        // Switched off so that the template is not itself a visible marker; the tests check that
        // the markers made from it are switched on.
        prototype.SetActive(false);
        platform::GameObject& text = platform::GameObject::Create("Text");
        text.GetTransform().SetParent(&prototype.GetTransform(), false);
        HelperView& view = prototype.AddComponent<HelperView>();
        view.label = &text.AddComponent<platform::Localize>();

        platform::GameObject& host = platform::GameObject::Create("Helpers");
        controller = &host.AddComponent<HelperController>();
        controller->markerTemplate = &view;
        controller->SetModel(&model);
        controller->SetEventManager(&Bus());
        controller->UseQuests(&quests);
        // Comes after the event manager is set, since that is the bus the controller listens on.
        controller->Subscribe();
        Step();
    }
    // The markers' root is an object apart from the controller's and does not go with it, so it is
    // destroyed here, at once because no frame follows. A null controller means that the test has
    // already removed both.
    ~HelperControllerTest() override {
        if (platform::Object* markers = controller ? controller->Root() : nullptr) platform::DestroyImmediate(*markers);
    }

    // A usable object named `name` at `at`; its markers go to `point` when given.
    InteractableObject& Object(const std::string& name, platform::Vector3 at,
                               const platform::Vector3* point = nullptr) {
        return Spawn<InteractableObject>(name, at, [&](InteractableObject& object) {
            object.name = name;
            if (point) {
                platform::GameObject& anchor = platform::GameObject::Create(name + "Point");
                // Parented first and placed afterwards, so the point is a world position. A bench
                // at (2, 0, 0) with the point (3, 1, 0) gets its marker at (3, 1, 0), not at (5,
                // 1, 0).
                anchor.GetTransform().SetParent(&object.GetTransform(), false);
                anchor.GetTransform().SetPosition(*point);
                object.focusTransform = &anchor.GetTransform();
            }
        });
    }
    std::vector<platform::Vector3> MarkerPlaces(std::int64_t taskId) const {
        std::vector<platform::Vector3> out;
        for (HelperView* marker : controller->Markers(taskId)) out.push_back(marker->GetTransform().Position());
        return out;
    }

    game::HelperModel model;
    FakeQuests quests;
    HelperController* controller = nullptr;
};

TEST_F(HelperControllerTest, ABenchTaskMarksTheBenchAtItsObjectPointSpacesIgnored) {
    const platform::Vector3 point(3, 1, 0);
    InteractableObject& bench = Object("WorkBench", {2, 0, 0}, &point);
    // A second object that the task does not name; a marker on it would make the list of places
    // longer than one.
    Object("Stove", {5, 0, 0});
    quests.Add(18, 1031, TaskType::CraftItemInDevice, Values({{"Item", Number(25)}, {"Bench", Text("Work Bench")}}));

    controller->RefreshAll();

    ASSERT_EQ(MarkerPlaces(1031), std::vector<platform::Vector3>{point});
    HelperView& marker = *controller->Markers(1031)[0];
    EXPECT_EQ(marker.Target(), &bench.FocusTransform());
    EXPECT_TRUE(marker.GetGameObject().ActiveSelf());
    // This marker hangs under the shared root and is placed at the point, unlike a visit's marker,
    // which becomes a child of the exit.
    EXPECT_EQ(marker.GetTransform().Parent(), &controller->Root()->GetTransform());
    EXPECT_EQ(controller->Root()->Name(), HelperController::kRootName);
    // The term is built from the quest's id, 18, and not from the task's, 1031.
    EXPECT_EQ(marker.label->GetTerm(), "Quests/Quest_18_Goal");
}

TEST_F(HelperControllerTest, UsingOneObjectRemovesItsMarkerAndKeepsTheOthers) {
    InteractableObject& first = Object("Door", {1, 0, 0});
    InteractableObject& second = Object("Door", {4, 0, 0});
    quests.Add(5, 500, TaskType::Interaction, Values({{"Item", Text("Door")}}));

    // Refreshed again and again: one marker and one listener per object.
    for (int i = 0; i < 3; ++i) controller->RefreshAll();
    Bus().Publish<game::LocationSceneReadyEvent>();
    // Three refreshes and the scene-ready event must still leave one marker per door. Adding
    // without looking would give up to eight.
    ASSERT_EQ(controller->Markers(500).size(), 2u);
    EXPECT_EQ(controller->Listened(500), 2u);
    // Counted on the door itself, so a listener connected twice is noticed even if the
    // controller's own count is right.
    EXPECT_EQ(first.Interacted.Count(), 1u);

    first.NotifyInteracted();
    EXPECT_EQ(MarkerPlaces(500), std::vector<platform::Vector3>{platform::Vector3(4, 0, 0)});
    // The count is already 0 when NotifyInteracted returns, so the listener goes in the course of
    // its own call. Code that changes the removal has to allow for that.
    EXPECT_EQ(first.Interacted.Count(), 0u) << "its listener goes with its marker";
    EXPECT_EQ(second.Interacted.Count(), 1u);
    first.NotifyInteracted();  // a second use finds nothing to remove
    EXPECT_EQ(controller->Markers(500).size(), 1u);

    // Shown markers are not rebuilt while one of them is left.
    controller->RefreshAll();
    // A full rebuild would mark the used door again and give 2.
    EXPECT_EQ(controller->Markers(500).size(), 1u);
}

TEST_F(HelperControllerTest, AQuestNoLongerInProgressLosesItsMarkersAndListeners) {
    InteractableObject& door = Object("Door", {1, 0, 0});
    quests.Add(5, 500, TaskType::Interaction, Values({{"Item", Text("Door")}}));
    // Both quests point at the same door, one through "Item" and the other through "Bench". The
    // door has a listener for each, and ending one quest must not take the other's away.
    quests.Add(6, 600, TaskType::CraftItemInDevice, Values({{"Item", Number(25)}, {"Bench", Text("Door")}}));
    controller->RefreshAll();
    ASSERT_EQ(controller->Markers(500).size(), 1u);
    HelperView* gone = controller->Markers(500)[0];
    // The plain pointer must not be followed once the marker is destroyed. The weak reference then
    // reads null, which tells a destroyed marker from one that was merely dropped from the list.
    const platform::WeakRef<HelperView> watch(gone);

    // The status changes before the event goes out, so a handler that asks the quests finds this
    // one already ended.
    quests.SetInProgress(5, false);
    Bus().Publish(game::QuestStatusEvent::Completed(5, game::QuestType::MainPlot));
    Step();
    EXPECT_TRUE(controller->Markers(500).empty());
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(controller->Markers(600).size(), 1u) << "the other quest keeps its marker";
    EXPECT_EQ(door.Interacted.Count(), 1u) << "only the other quest still listens";
}

TEST_F(HelperControllerTest, QuestsThatGetNoMarkers) {
    struct Case {
        const char* name;
        std::int64_t quest;
        TaskType type;
        game::TaskValues values;
        bool withRow;
    };
    // Each entry lacks a marker for a reason of its own. The visit fails here for want of bounds,
    // and the next test marks the same kind of task once there are some.
    const std::vector<Case> cases = {
        {"quest row id 0", 0, TaskType::Interaction, Values({{"Item", Text("Door")}}), true},
        {"quest row id 1", 1, TaskType::Interaction, Values({{"Item", Text("Door")}}), true},
        {"a visit without location bounds", 7, TaskType::VisitLocation, Values({{"Scene", Text("Level02")}}), true},
        {"a kind without markers", 8, TaskType::RecieveItem, Values({{"Item", Number(25)}}), true},
        {"no object of the name", 9, TaskType::Interaction, Values({{"Item", Text("Gate")}}), true},
        {"a pickup of the item that cannot be used", 10, TaskType::ItemInInventory, Values({{"Item", Number(22)}}),
         true},
        {"a task without a row", 11, TaskType::Interaction, {}, false},
    };
    // The door exists, so quests 0 and 1 are refused for their ids and not because the object is
    // missing.
    Object("Door", {1, 0, 0});
    Spawn<game::PickupBase>("Stone", {2, 0, 0}, [](game::PickupBase& stone) {
        stone.itemId = 22;
        // The item id matches the task's, so being unusable is the one thing that keeps this
        // pickup unmarked. The next test leaves the flag alone and the same item is marked.
        stone.usable = false;
    });
    // Each case gets a task id of its own, 1000 plus the quest id, so quest 9 is looked up as 1009
    // and a failure names its case.
    for (const Case& c : cases) quests.Add(c.quest, 1000 + c.quest, c.type, c.values, c.withRow);

    controller->RefreshAll();
    // The second refresh is for the report counted below: one written at each refresh would appear
    // twice.
    controller->RefreshAll();

    for (const Case& c : cases) EXPECT_TRUE(controller->Markers(1000 + c.quest).empty()) << c.name;
    std::size_t reports = 0;
    for (const auto& entry : platform::testing::TestWorld::log.Entries())
        if (entry.message.find("quest 11 names task 1011, which has no row") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1u) << "the quest without a task row is reported once";
}

TEST_F(HelperControllerTest, AVisitMarksTheExitAndGoesWithIt) {
    game::LocationBounds& bounds = Spawn<game::LocationBounds>("Bounds", {0, 0, 0});
    // The test sets no exit itself; the bounds must have one after spawning, or there is nothing
    // to mark.
    platform::Transform* exit = bounds.marker.Get();
    ASSERT_NE(exit, nullptr);
    quests.Add(7, 700, TaskType::VisitLocation, Values({{"Scene", Text("Level02")}}));
    Spawn<game::PickupBase>("Stone", {2, 0, 0}, [](game::PickupBase& stone) { stone.itemId = 22; });
    quests.Add(10, 710, TaskType::ItemInInventory, Values({{"Item", Number(22)}}));

    controller->RefreshAll();

    ASSERT_EQ(controller->Markers(700).size(), 1u);
    EXPECT_EQ(controller->Markers(700)[0]->GetTransform().Parent(), exit) << "it follows the exit";
    // The stone has no point of its own set here, so the marker stands at the stone's position.
    EXPECT_EQ(MarkerPlaces(710), std::vector<platform::Vector3>{platform::Vector3(2, 0, 0)});
    platform::Destroy(bounds.GetGameObject());
    Step();
    // No refresh ran after the bounds went, so Markers itself must leave out a marker whose object
    // is gone.
    EXPECT_TRUE(controller->Markers(700).empty());
}

TEST_F(HelperControllerTest, DestroyedTargetsAreSkippedAndClosingRemovesEverything) {
    InteractableObject& gone = Object("Door", {1, 0, 0});
    InteractableObject& kept = Object("Door", {4, 0, 0});
    quests.Add(5, 500, TaskType::Interaction, Values({{"Item", Text("Door")}}));
    // Destroyed before the first refresh, so the search for doors must pass over it without ever
    // having marked it.
    platform::Destroy(gone.GetGameObject());
    Step();

    controller->RefreshAll();
    EXPECT_EQ(MarkerPlaces(500), std::vector<platform::Vector3>{platform::Vector3(4, 0, 0)});

    // A marked object destroyed: the walk past its marker and listener is safe.
    InteractableObject& other = Object("Door", {6, 0, 0});
    quests.Add(6, 600, TaskType::Interaction, Values({{"Item", Text("Door")}}));
    controller->RefreshAll();
    // Task 600 marks both doors that are left. Task 500 keeps its single marker, because a task
    // that still has one is not rebuilt for the new door.
    ASSERT_EQ(controller->Markers(600).size(), 2u);
    platform::Destroy(other.GetGameObject());
    Step();
    controller->RefreshAll();
    // This door is listened to for both tasks, so one use takes a marker from each, while the
    // other door's entry has already lost its target.
    kept.NotifyInteracted();

    // Closing must also clear what no use can remove any more, such as a marker whose door was
    // destroyed.
    Bus().Publish<game::LocationSceneClosedEvent>();
    Step();
    EXPECT_TRUE(controller->Markers(500).empty());
    EXPECT_TRUE(controller->Markers(600).empty());
    EXPECT_EQ(kept.Interacted.Count(), 0u);
    // The root itself stays for the next location and just loses its children, which is read after
    // the Step so that destroyed markers are gone.
    EXPECT_EQ(controller->Root()->GetTransform().ChildCount(), 0);
}

TEST_F(HelperControllerTest, TheControllerGoneLeavesNoListener) {
    InteractableObject& door = Object("Door", {1, 0, 0});
    quests.Add(5, 500, TaskType::Interaction, Values({{"Item", Text("Door")}}));
    controller->RefreshAll();
    ASSERT_EQ(door.Interacted.Count(), 1u);
    // Fetched while the controller still exists, because the root outlives it and can no longer be
    // asked for afterwards.
    platform::GameObject* markers = controller->Root();
    platform::Destroy(controller->GetGameObject());
    Step();
    EXPECT_EQ(door.Interacted.Count(), 0u);
    // A listener left behind would call into the destroyed controller here.
    door.NotifyInteracted();
    platform::DestroyImmediate(*markers);
    // Tells the fixture's destructor that there is no controller left to ask for its root.
    controller = nullptr;
}

// The shipped second level: the workbench is labelled with the crafting
// quest's goal while the quest is in progress, until the bench is used.
TEST(HelperControllerShippedTest, TheSecondLevelsBenchIsLabelledUntilUsed) {
    gametest::SavedDataFolder data;
    // Written before the game is constructed, so that it boots with quest 18 already under way on
    // task 1031 and no earlier quest has to be played.
    data.PutSnapshotString(
        game::QuestManager::kSaveKey,
        R"({"version":6,"QuestStates":{"18":{"Task":{"Id":1031,"Status":1,"Count":0},"Id":18,"Status":1,"Showed":true}}})");
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    ASSERT_TRUE(gametest::EnterLocation(game, "Level02"));

    HelperController* helpers = gametest::Only<HelperController>();
    ASSERT_NE(helpers, nullptr);
    const std::vector<HelperView*> markers = helpers->Markers(1031);
    ASSERT_EQ(markers.size(), 1u);
    InteractableObject* bench = nullptr;
    // The entries can be empty, hence the check before the name is read.
    for (const auto& entry : game::LocationSettings::Instance()->Interactables())
        if (entry.Get() && entry.Get()->Name() == "workbench") bench = entry.Get();
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(markers[0]->Target(), &bench->FocusTransform());
    EXPECT_EQ(markers[0]->label->GetTerm(), "Quests/Quest_18_Goal");
    // Compared with the key rather than with a fixed wording, so the check does not depend on the
    // language.
    EXPECT_NE(markers[0]->label->Text(), "Quests/Quest_18_Goal") << "the goal shows translated";

    // Uses the bench through Interact, where the tests above call NotifyInteracted directly, so
    // the way from a use to the listener is covered too.
    bench->Interact();
    game.Engine().StepFrames(2);
    EXPECT_TRUE(helpers->Markers(1031).empty());
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
