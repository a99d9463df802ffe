// The game manager: its sections in pass order, the session and loaded
// events, the duplicate in a later scene, the time markers of a save point,
// and the small sections' helpers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/manager/GameManagerSections.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/manager/ProvisionsCounterView.h"
#include "framework/views/UIManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Errors.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Notes the events of several types in one list, so a test can compare their order across types
// and not just their number.
class ManagerRecorder : public platform::Object {
    HF_TYPE_BODY(ManagerRecorder)
public:
    std::vector<std::string> heard;
    // Not owned, and usable only while the manager that announced itself is alive.
    game::GameManager* loaded = nullptr;
    // Records the name of the concrete event behind the interface, for example "FoodCondition", so
    // one handler can tell the conditions apart.
    void OnCondition(const game::IConditionEventData& e) { heard.push_back(std::string(e.EventType().shortName)); }
    void OnOpened(const game::SessionOpenedEvent&) { heard.push_back("SessionOpened"); }
    void OnClosed(const game::SessionClosedEvent&) { heard.push_back("SessionClosed"); }
    void OnStage(const game::LoadingStageStartedEvent& e) { heard.push_back("Stage" + std::to_string(int(e.stage))); }
    void OnLoaded(const game::GameManagerLoadedEvent& e) {
        heard.push_back("Loaded");
        loaded = e.Manager;
    }
};
HF_TYPE(ManagerRecorder, "Tests.Game.ManagerRecorder", HF_BASES(platform::Object))

namespace {

class GameManagerTest : public CoreWorld {
protected:
    // Subscribes before any manager exists. A manager publishes while it initialises, and a later
    // subscription would miss the start of that sequence.
    GameManagerTest() {
        // One subscription to the interface receives the food, water, health and level conditions
        // alike.
        Bus().Subscribe<game::IConditionEventData>(&recorder, &ManagerRecorder::OnCondition);
        Bus().Subscribe<game::SessionOpenedEvent>(&recorder, &ManagerRecorder::OnOpened);
        Bus().Subscribe<game::SessionClosedEvent>(&recorder, &ManagerRecorder::OnClosed);
        Bus().Subscribe<game::LoadingStageStartedEvent>(&recorder, &ManagerRecorder::OnStage);
        Bus().Subscribe<game::GameManagerLoadedEvent>(&recorder, &ManagerRecorder::OnLoaded);
    }

    // A game manager object with or without its time controller.
    game::GameManager& Start(bool withTime = true, const std::string& name = "GameManager") {
        auto& go = platform::GameObject::Create(name);
        // The object stays inactive while its components are added, so the manager starts with its
        // sibling controllers already in place and not with half of them.
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        auto& manager = go.AddComponent<game::GameManager>();
        go.AddComponent<game::NamedEventRegistry>();  // as on the shipped game manager
        go.AddComponent<game::GameManagerInventoryController>();
        go.AddComponent<game::GameManagerSceneController>();
        // Without this component TimeController() is null, so a test that passes false has to
        // check it before use.
        if (withTime) go.AddComponent<game::GameManagerTimeController>();
        go.AddComponent<game::ApplicationEventHub>();
        go.SetActive(true);
        Step();
        // For a second manager the object has already destroyed itself during the step above, so
        // the returned reference must not be used.
        return manager;
    }

    ManagerRecorder recorder;
};

TEST_F(GameManagerTest, InitializeRunsEveryInitThenOpensTheSessionThenLoads) {
    // Has to be stored before Start(), because the time controller takes its first time of day
    // from it while starting.
    game::PrefsStore::SetFloat("LocalTime", 0.7f);
    game::GameManager& manager = Start();
    ASSERT_EQ(game::GameManager::Instance(), &manager);
    // The whole list is compared, so an extra, missing or swapped event fails. The level condition
    // comes after loading stage 10, and Loaded is last, when listeners may use the manager.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"FoodCondition", "FoodOrWaterCondition", "WaterCondition", "HealthCondition",
                                        "Stage10", "LevelCondition", "SessionOpened", "Loaded"}));
    EXPECT_EQ(recorder.loaded, &manager);
    EXPECT_NEAR(manager.TimeController()->CurrentTimeOfDay(), 0.7f, 1e-4f);  // one frame has run since

    const auto& sections = manager.Sections();
    // The position in this list is the pass order, so a new or moved section shifts the indexes
    // below and they have to be updated together.
    ASSERT_EQ(sections.size(), 18u);  // every section but the next-day window, which lives with its feature
    // Sections without an accessor on the manager are recognised by their dynamic type; the others
    // are compared by address.
    EXPECT_NE(dynamic_cast<game::GameManagerApplicationController*>(sections[0]), nullptr);
    EXPECT_EQ(sections[1], manager.GetSection<game::GameManagerStatsController>());
    EXPECT_EQ(sections[2], manager.GetSection<game::GameManagerMapController>());
    EXPECT_EQ(sections[3], manager.GetSection<game::GameManagerNpcController>());
    EXPECT_NE(dynamic_cast<game::GameManagerEventController*>(sections[4]), nullptr);
    EXPECT_EQ(sections[5], manager.BuildingDataModel());
    // The address check above does not say which class stands behind the building model, so its
    // type is checked too.
    EXPECT_NE(dynamic_cast<game::BuildingItemsModel*>(sections[5]), nullptr);
    EXPECT_NE(dynamic_cast<game::GameManagerUI*>(sections[6]), nullptr);
    EXPECT_EQ(sections[7], manager.InventoryController());
    EXPECT_EQ(sections[8], manager.SceneControllerSection());
    EXPECT_EQ(sections[9], manager.TimeController());
    // The progress controllers follow, each reachable by its own type.
    EXPECT_EQ(sections[10], &manager.Currency());
    EXPECT_EQ(sections[11], &manager.Energy());
    EXPECT_EQ(sections[12], &manager.Experience());
    // The cast selects the section base before comparing, since a pointer to a base part need not
    // equal the address of the whole object.
    EXPECT_EQ(sections[13], static_cast<game::ISaveSection*>(&manager.Blueprints()));
    EXPECT_EQ(sections[14], &manager.Hints());
    EXPECT_EQ(sections[15], &manager.Radio());
    EXPECT_EQ(sections[16], &manager.Raiders());
    EXPECT_EQ(sections[17], &manager.Transport());
    // A type under which no section can be found throws instead of returning null, so callers
    // cannot use a null check to ask whether a section exists.
    EXPECT_THROW(manager.GetSection<game::SaveSection>(), platform::KeyNotFoundError);
}

TEST_F(GameManagerTest, LaterGameManagerDestroysItselfAndLeavesTheFirst) {
    game::GameManager& first = Start();
    // Marks the first manager with a value that a fresh one would not have, so the check at the
    // end shows its state was left alone.
    first.Stats().SetHp(55, false);
    // Drops what the first manager announced, so that anything heard from here on would come from
    // the newcomer.
    recorder.heard.clear();
    // Announced before the error occurs, as the fixture would otherwise count it as a failure.
    ExpectError("GameManager is doubled in scene: ");
    // The newcomer is created in the active scene and destroys itself within
    // Start's frame, so nothing of it may be read afterwards.
    const std::string scene = platform::SceneManager::GetActiveScene().name;
    // The returned reference is dropped on purpose: its object is already gone.
    Start(true, "SecondManager");
    Step();
    EXPECT_EQ(game::GameManager::Instance(), &first);
    EXPECT_TRUE(recorder.heard.empty());  // the newcomer never initialised
    EXPECT_EQ(first.Sections().size(), 18u);
    EXPECT_EQ(first.Stats().HP(), 55.0f);
    EXPECT_EQ(platform::GameObject::Find("SecondManager"), nullptr);
    bool logged = false;
    // The fixture was given only the start of the message. This compares all of it, including the
    // scene name taken before the newcomer appeared.
    for (const auto& entry : log.Errors()) logged |= entry.message == "GameManager is doubled in scene: " + scene;
    EXPECT_TRUE(logged);
}

TEST_F(GameManagerTest, EveryFocusChangeClosesTheSessionAndPauseDoesNot) {
    Start();
    recorder.heard.clear();
    auto* hub = game::ApplicationEventHub::Instance();
    ASSERT_NE(hub, nullptr);
    // Losing and regaining focus each add one SessionClosed, which makes the two entries expected
    // below. Pause and quit add none, and regaining focus does not open a session.
    hub->DispatchFocus(false);
    hub->DispatchFocus(true);
    hub->DispatchPause(true);
    hub->DispatchQuit();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"SessionClosed", "SessionClosed"}));
}

TEST_F(GameManagerTest, SavePointWritesTheTimeOfDayAndNoDateWithoutTheTimeService) {
    struct Case {
        bool withTime;
        float timeOfDay;
        bool localTimeWritten;
        float stored;
    };
    // 0.3 is stored as it is, while 1.4 lies beyond a full day and is stored as 1.0. In the last
    // case there is no time controller, so the key stays absent and the stored number is not
    // looked at.
    const Case cases[] = {{true, 0.3f, true, 0.3f}, {true, 1.4f, true, 1.0f}, {false, 0.3f, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.withTime) + " " + std::to_string(c.timeOfDay));
        // Cleared before the manager starts, since a LocalTime left by the previous case would
        // both be loaded and satisfy the HasKey check.
        game::PrefsStore::Clear();
        // The loop variable is a reference into the array, so the subtraction yields the index and
        // the names run Manager0 to Manager2. With a copy the subtraction would be meaningless.
        game::GameManager& manager = Start(c.withTime, "Manager" + std::to_string(&c - cases));
        if (manager.TimeController()) manager.TimeController()->SetCurrentTimeOfDay(c.timeOfDay);
        // Publishing the event alone is enough to make the sections write their values; no engine
        // has to quit.
        Bus().Publish<game::BeforeSaveEvent>();
        EXPECT_FALSE(game::PrefsStore::HasKey("sysString"));
        EXPECT_EQ(game::PrefsStore::HasKey("LocalTime"), c.localTimeWritten);
        if (c.localTimeWritten) {
            EXPECT_FLOAT_EQ(game::PrefsStore::GetFloat("LocalTime"), c.stored);
        }
        // The manager has to be gone before the next round, or the next one would find it, count
        // as the duplicate and destroy itself.
        platform::DestroyImmediate(manager.GetGameObject());
    }
}

} // namespace

// A container that writes its items when asked, or fails to.
class TestContainer : public platform::Behaviour, public game::IContainerStorage {
    HF_TYPE_BODY(TestContainer)
public:
    bool fail = false;
    void SaveContainer() override {
        // Throws before anything is written. The text is what the map test announces through
        // ExpectError.
        if (fail) throw std::runtime_error("lid stuck");
        // The key carries the object's name, so "Chest" writes Container_Chest and each container
        // can be checked on its own.
        game::PrefsStore::SetInt("Container_" + GetGameObject().Name(), 1);
    }
};
HF_TYPE(TestContainer, "Tests.Game.TestContainer", HF_BASES(platform::Behaviour))

class MapRequests : public platform::Object {
    HF_TYPE_BODY(MapRequests)
public:
    std::vector<std::string> requested;
    void OnRequest(const game::SceneLoadRequest& e) {
        // Notes the first scene and the mode, for example "Locations/single". A request without
        // scenes makes at(0) throw.
        requested.push_back(e.Scenes.at(0) + (e.LoadMode == game::SceneLoadRequest::Mode::Single ? "/single" : "/additive"));
    }
};
HF_TYPE(MapRequests, "Tests.Game.MapRequests", HF_BASES(platform::Object))

namespace {

TEST_F(GameManagerTest, ArrivalScenesNoteTheirFlagOnce) {
    game::GameManager& manager = Start();
    struct Case {
        const char* scene;
        const char* key;  // nullptr: nothing noted
        int value;
    };
    const Case cases[] = {{"CKS", "ArrivaledToBunker", 0},        {"Taun_City", "ArrivaledToBunker", 0},
                          {"Large military bunker", "ArrivaledToBunker", 0},
                          {"TipOffFromRaiders", "WasEnteredInRaidsLocation", 1},
                          {"MainMenu", nullptr, 0},                {"Suburbs", nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case begins with no flags, so one noted by the previous scene cannot count for this
        // one.
        game::PrefsStore::Clear();
        manager.SceneControllerSection()->OnSceneLoaded(c.scene);
        if (!c.key) {
            EXPECT_FALSE(game::PrefsStore::HasKey("ArrivaledToBunker"));
            EXPECT_FALSE(game::PrefsStore::HasKey("WasEnteredInRaidsLocation"));
            continue;
        }
        // The fallback of -7 matters because 0 is an expected value: with a fallback of 0, a flag
        // that was never written would pass.
        EXPECT_EQ(game::PrefsStore::GetInt(c.key, -7), c.value);
        // 5 is neither 0 nor 1, so a second write by the handler would be visible.
        game::PrefsStore::SetInt(c.key, 5);
        manager.SceneControllerSection()->OnSceneLoaded(c.scene);  // a second arrival leaves it
        EXPECT_EQ(game::PrefsStore::GetInt(c.key), 5);
    }
    // The platform's notification reaches the same handler.
    game::PrefsStore::Clear();
    platform::SceneManager::RegisterBuilder("CKS", -1, [](platform::Scene&) {});
    // Loaded additively, so the scene holding the manager under test stays. The empty builder is
    // enough, as only the scene's name counts.
    platform::SceneManager::LoadScene("CKS", platform::LoadSceneMode::Additive);
    Step(3);  // loads take at least two frames
    EXPECT_TRUE(game::PrefsStore::HasKey("ArrivaledToBunker"));
}

TEST_F(GameManagerTest, GoingToTheMapSavesEveryContainerAndAsksForTheMap) {
    // This component puts the snapshot into the platform store, which the last check reads.
    platform::GameObject::Create("Prefs").AddComponent<game::SaveToCloudPrefs>();
    game::GameManager& manager = Start();
    platform::GameObject::Create("Chest").AddComponent<TestContainer>();
    // Created between the two working containers, so both being saved shows that one failure does
    // not stop the others.
    platform::GameObject::Create("Broken").AddComponent<TestContainer>().fail = true;
    platform::GameObject::Create("Locker").AddComponent<TestContainer>();
    MapRequests requests;
    Bus().Subscribe<game::SceneLoadRequest>(&requests, &MapRequests::OnRequest);
    // Both names are given values that differ from the outcome, so the checks below can see that
    // GoToMap replaced one and emptied the other.
    manager.Map().SetNameNextScene("CKS");
    manager.Map().SetMapLocationName("Forest");
    ExpectError("lid stuck");

    manager.SceneControllerSection()->GoToMap();

    EXPECT_EQ(game::PrefsStore::GetInt("Container_Chest"), 1);
    EXPECT_EQ(game::PrefsStore::GetInt("Container_Locker"), 1);
    EXPECT_EQ(manager.Map().NameNextScene(), "Locations");
    EXPECT_TRUE(manager.Map().MapLocationName().empty());
    EXPECT_EQ(requests.requested, (std::vector<std::string>{"Locations/single"}));
    // The snapshot reached the platform store with the containers in it.
    EXPECT_NE(platform::PlayerPrefs::GetString(game::SaveToCloudPrefs::StorageKey()).find("Container_Locker"),
              std::string::npos);
}

TEST_F(GameManagerTest, ProvisionsCounterShowsTheCountWhileShownAndFollowsIt) {
    game::GameManager& manager = Start();
    auto& go = platform::GameObject::Create("Provisions");
    auto& label = go.AddComponent<platform::Text>();
    auto& view = go.AddComponent<game::ProvisionsCounterView>();
    view.text = &label;
    view.button = &go.AddComponent<platform::Button>();
    Core().GetUIManager()->Bind(view, nullptr);
    // Bind was given no controller, and the view found the running game manager by itself.
    ASSERT_EQ(view.GetController(), &manager);

    // Switching off and on after the binding runs the enable path with a controller in place,
    // which is where the label is filled and the view begins to follow.
    view.Disable();
    view.Enable();
    // 5 is the provisions count of a new player, as nothing has set it yet.
    EXPECT_EQ(label.GetText(), "5");
    manager.Currency().SetProvisions(12);
    EXPECT_EQ(label.GetText(), "12");
    view.button->onClick.Invoke();  // no shop in this run: nothing opens, nothing breaks

    view.Disable();
    manager.Currency().SetProvisions(3);
    EXPECT_EQ(label.GetText(), "12") << "a hidden counter no longer follows";
    view.Enable();
    // The change to 3 was missed while hidden, so the view has to read the current count when
    // shown and cannot rely on change notices alone.
    EXPECT_EQ(label.GetText(), "3");

    // Destroyed while the view is still shown and subscribed, which is the state the next line has
    // to cope with. The manager reference is dead from here on.
    platform::DestroyImmediate(manager.GetGameObject());
    view.Disable();  // the game manager is gone: nothing to unsubscribe from
}

TEST(GameManagerSections, BadgeShowsNumbersFromOne) {
    struct Counter : game::IBadgeCounter {
        // "?" and -1 are results that no case expects, so a SetBadgeCount that skipped either call
        // would be noticed, even for the empty badge.
        std::string text = "?";
        float alpha = -1;
        void SetText(const std::string& t) override { text = t; }
        // Only the alpha is recorded: it is what hides the badge's parent at 0 and shows it at 1.
        void SetParentColour(float, float, float, float a) override { alpha = a; }
    };
    struct Case {
        int number;
        const char* text;
        float alpha;
    };
    // Zero and negative numbers give an empty text and alpha 0. 1 is the first number shown, and
    // 12 covers two digits.
    for (const Case& c : {Case{0, "", 0}, Case{-3, "", 0}, Case{1, "1", 1}, Case{12, "12", 1}}) {
        SCOPED_TRACE(c.number);
        Counter counter;
        game::GameManagerUI::SetBadgeCount(c.number, &counter);
        EXPECT_EQ(counter.text, c.text);
        EXPECT_EQ(counter.alpha, c.alpha);
    }
    game::GameManagerUI::SetBadgeCount(5, nullptr);  // no counter: nothing to do
}

TEST(GameManagerSections, NewYearsSeasonIsDecemberAndJanuary) {
    struct Case {
        int month, day;
        bool newYears;
    };
    // The season runs across the turn of the year, so a plain check of start before end would not
    // do. December 31 and January 1 lie on either side of the turn, while November 30 and February
    // 1 are the nearest days outside.
    for (const Case& c : {Case{1, 1, true}, Case{12, 31, true}, Case{2, 1, false}, Case{11, 30, false}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // Noon keeps the date well away from midnight, so the cases depend on the month and not on
        // the hour.
        EXPECT_EQ(game::GameManagerEventController::IsNewYearsOn(
                      platform::DateTime(2026, c.month, c.day, 12, 0, 0, platform::DateTimeKind::Utc)),
                  c.newYears);
    }
}

} // namespace
} // namespace gametest
