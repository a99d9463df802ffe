// Exits of the shipped locations: the bunker's stairs both ways, an exit that
// waits while leaving is blocked, the home's minimum level, the arrival flags
// each target leaves for the next scene, and a transit whose process is
// killed during the load.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/locations/exits/ExitEvents.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/rewards/ActionRelayController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/BootedGame.h"
#include "tests/game/GameWorld.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using game::LocationExit;
using platform::Vector3;

// The scene loads the exits ask for, as the bus carries them.
class RequestLog : public platform::Object {
    HF_TYPE_BODY(RequestLog)
public:
    // One entry for each request, holding the scenes it names, so the size of the list is the
    // number of loads asked for.
    std::vector<std::vector<std::string>> requests;
    // Runs inside the delivery of the request, after it was recorded. The kill test uses it to
    // stop the process at exactly this point; when it is empty it is skipped, since calling an
    // empty function would throw.
    std::function<void()> onRequest;
    void OnRequest(const game::SceneLoadRequest& e) {
        requests.push_back(e.Scenes);
        if (onRequest) onRequest();
    }
};
HF_TYPE(RequestLog, "Tests.Exits.RequestLog", HF_BASES(platform::Object))

class ExitReachedCount : public platform::Object {
    HF_TYPE_BODY(ExitReachedCount)
public:
    // Keeps a reference to the caller's counter, which has to outlive this object and its
    // subscription.
    explicit ExitReachedCount(int& count) : count_(count) {}
    void On(const game::LocationExitReachedEvent&) { ++count_; }

private:
    int& count_;
};
HF_TYPE(ExitReachedCount, "Tests.Exits.ExitReachedCount", HF_BASES(platform::Object))

const Vector3 kStairsDown(-12, 0, -12);
// These points have to lie inside the exits as the scenes place them, because putting the player
// there is what sets off a transit.
const Vector3 kStairsUp(-10, 0, -10);
const Vector3 kHomeExit(12, 0, -8.5f);

std::string Active() { return platform::SceneManager::GetActiveScene().name; }

// The booted game on a shipped location, with the player placed by hand.
class ExitRun {
public:
    explicit ExitRun(const std::filesystem::path& data) : game(data) {
        // The comma expression steps 60 frames after a successful start, so that the boot's own
        // loads settle, and then yields true. A failed start steps nothing and leaves the run
        // unstarted.
        started_ = game.StartUp(true) && (game.Engine().StepFrames(60), true);
    }
    // The log is destroyed before the game, as it is declared after it. Without this the bus would
    // be left with a pointer to a log that is gone.
    ~ExitRun() {
        if (subscribed_) subscribed_->Unsubscribe<game::SceneLoadRequest>(&log, &RequestLog::OnRequest);
    }

    bool Enter(const std::string& scene) {
        // Loads directly through the scene manager, without an exit, so that the requests a test
        // counts come from the exits.
        platform::SceneManager::LoadScene(scene);
        return Arrived(scene);
    }
    // Steps until the scene is the active one and its location has restored.
    bool Arrived(const std::string& scene) {
        // The active name alone is not enough, because the location restores its record after the
        // load. A scene without a save manager has nothing to wait for and counts as restored.
        const bool done = game.Engine().RunUntil(
            [&] {
                auto* saves = game::LocationSaveManager::Instance();
                return Active() == scene && game::LocationSettings::Instance() &&
                       (!saves || saves->IsLoaded());
            },
            300);
        game.Engine().StepFrames(3);
        // Subscribes at the first arrival, when the game manager and its bus exist, and once for
        // the whole run. A second subscription would record requests twice and spoil the counts.
        if (done && !subscribed_)
            if ((subscribed_ = game::GameManager::Instance()->Bus()))
                subscribed_->Subscribe<game::SceneLoadRequest>(&log, &RequestLog::OnRequest);
        return done;
    }
    void Put(Vector3 at, int frames = 5) {
        game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
        // The agent keeps a position of its own and would pull the player back to it, so it is
        // warped along with the transform.
        if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->Warp(at);
        player->GetTransform().SetPosition(at);
        // The frames give the exits time to notice the player. Tests that must act during a load
        // pass 1 here.
        game.Engine().StepFrames(frames);
    }
    // Throws on a missing exit, which ends the test with its name instead of a null access. The
    // reference is good until the scene is left, so tests ask again after a load.
    LocationExit& Exit(const std::string& name) {
        platform::GameObject* go = platform::GameObject::Find(name);
        if (!go || !go->GetComponent<LocationExit>()) throw std::runtime_error("no exit " + name);
        return *go->GetComponent<LocationExit>();
    }

    gametest::BootedGame game;
    RequestLog log;
    bool Started() const { return started_; }

private:
    bool started_ = false;
    framework::EventManager* subscribed_ = nullptr;
};

TEST(LocationExitRun, TheBunkerStairsLeadDownAndBackUpOnceEach) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    EXPECT_TRUE(LocationExit::ExitArmed());

    // One frame for each move keeps all three inside the load of the next scene. The player enters
    // the exit twice, yet one request may go out.
    run.Put(kStairsDown, 1);
    // Out and in again while the next scene loads: still one transit.
    run.Put(Vector3(0, 0, 0), 1);
    run.Put(kStairsDown, 1);
    ASSERT_TRUE(run.Arrived("bunker_01_floor1"));
    ASSERT_EQ(run.log.requests.size(), 1u);
    EXPECT_EQ(run.log.requests[0], std::vector<std::string>{"bunker_01_floor1"});
    EXPECT_EQ(game::GameManager::Instance()->Map().NameNextScene(), "bunker_01_floor1");
    // The default differs from the expected value here and in the next check, so a key that the
    // transit did not write fails instead of passing by accident.
    EXPECT_EQ(game::PrefsStore::GetString(LocationExit::kChimLabFloorKey, "unset"), "");
    EXPECT_FALSE(game::PrefsX::GetBool(LocationExit::kPortalFxKey, true));

    // A transit uses the armed state up. If arriving did not arm it again, the walk to the stairs
    // up would have no effect and the test would fail later with a less clear cause.
    ASSERT_TRUE(LocationExit::ExitArmed()) << "the floor's own exit armed again";
    run.Put(kStairsUp);
    ASSERT_TRUE(run.Arrived("bunker_01"));
    EXPECT_EQ(game::GameManager::Instance()->Map().NameNextScene(), "bunker_01");
    // The log runs over both transits: one request down and one up.
    EXPECT_EQ(run.log.requests.size(), 2u);
    gametest::ExpectNoErrors(run.game.log);
}

TEST(LocationExitRun, ABlockedExitWaitsUntilThePlayerComesBackFree) {
    // A reason that keeps the player in, with the calls that set it and lift it again.
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
    };
    // Both lambdas look the instance up at each call. The cases are built before any game is
    // booted, and each case boots its own, so a pointer taken here would not fit.
    auto player = [] { return game::PlayerMainCharacterController::Instance(); };
    auto stats = [] { return &game::GameManager::Instance()->Stats(); };
    const Case cases[] = {
        {"no health", [&] { stats()->SetHPValue(0); }, [&] { stats()->SetHPValue(100); }},
        {"auto mode", [&] { player()->SetAutoCollectEnabled(true); },
         [&] { player()->SetAutoCollectEnabled(false); }},
    };
    for (const Case& c : cases) {
        // A fresh folder and a fresh boot for each case, so the progress saved by the first does
        // not reach the second.
        platform::testing::TemporaryFolder data;
        ExitRun run(data.Path());
        ASSERT_TRUE(run.Started() && run.Enter("bunker_01")) << c.name;
        game::ActionRelayController* relay = game::ActionRelayController::Current();
        ASSERT_NE(relay, nullptr) << c.name;
        int relayed = 0;
        platform::Connection heard = relay->Action.Connect([&] { ++relayed; });
        c.block();
        // Ten frames in the exit show that the refusal is raised when the player comes in and not
        // once a frame.
        run.Put(kStairsDown, 10);
        EXPECT_EQ(Active(), "bunker_01") << c.name;
        EXPECT_TRUE(run.Exit("StairsDown").Watching()) << c.name << ": the exit watches the player";
        EXPECT_TRUE(run.log.requests.empty()) << c.name;
        EXPECT_EQ(relayed, 1) << c.name << ": the refusal raises the HUD's relay once";
        // Disconnected once the refusal is counted, so the rest of the case no longer touches the
        // counter.
        heard.Disconnect();

        // Free again, but standing still: nothing yet.
        c.unblock();
        // The same spot as before, so the player neither leaves nor enters. Lifting the block
        // alone must not start a transit.
        run.Put(kStairsDown, 10);
        EXPECT_EQ(Active(), "bunker_01") << c.name;
        // Leaving ends the watch; coming back in leaves.
        run.Put(Vector3(0, 0, 0), 3);
        EXPECT_FALSE(run.Exit("StairsDown").Watching()) << c.name;
        run.Put(kStairsDown, 1);
        EXPECT_TRUE(run.Arrived("bunker_01_floor1")) << c.name;
        // The refused try made no request, so the one counted here belongs to the return.
        EXPECT_EQ(run.log.requests.size(), 1u) << c.name;
    }
}

TEST(LocationExitRun, AnExitDestroyedWhileItWatchesStopsWatching) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started() && run.Enter("bunker_01"));
    // No health blocks the exit, as in the test above, which is how it comes to watch the player.
    game::GameManager::Instance()->Stats().SetHPValue(0);
    run.Put(kStairsDown, 5);
    // Asserted first, since the rest proves nothing unless a watch was running when the exit was
    // destroyed.
    ASSERT_TRUE(run.Exit("StairsDown").Watching());
    platform::Destroy(run.Exit("StairsDown").GetGameObject());
    // Destroy takes effect at the end of a frame, so the exit is gone after these steps.
    run.game.Engine().StepFrames(2);
    // With health back, nothing but the missing watch can keep the player in the bunker.
    game::GameManager::Instance()->Stats().SetHPValue(100);
    // The player moves well away inside and out: the watch that would retry is gone.
    run.Put(kStairsDown + Vector3(0.5f, 0, 0.5f), 5);
    run.Put(Vector3(0, 0, 0), 5);
    EXPECT_EQ(Active(), "bunker_01");
    EXPECT_TRUE(run.log.requests.empty());
}

TEST(LocationExitRun, TheHomeLetsOnlyPlayersOfTheMinimumLevelOut) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started());
    // Arrived without Enter: the boot itself leads to the home, so there is nothing to load.
    ASSERT_TRUE(run.Arrived("HomeLocation"));
    game::GameManager* manager = game::GameManager::Instance();
    // The new game must start below the exit's minimum of 2, or the refusal below would not be
    // tested.
    ASSERT_EQ(manager->Experience().Level(), 1);
    LocationExit& exit = run.Exit("HomeExit");
    EXPECT_EQ(exit.MinimumLevel, 2);

    run.Put(kHomeExit, 10);
    EXPECT_EQ(Active(), "HomeLocation") << "level 1 stays at home";
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(assistant->GetProgressBar(), nullptr);
    // The bar counts the requests to show it. At least one is enough here, but walking away has to
    // bring the count back to 0, so what the exit asked for must be given back.
    EXPECT_GE(assistant->GetProgressBar()->RequestCount(), 1) << "the building assistant's bar shows";
    run.Put(Vector3(12, 0, 6.5f), 3);
    EXPECT_EQ(assistant->GetProgressBar()->RequestCount(), 0) << "and hides when the player walks away";

    manager->Experience().SetLevel(2, false);
    // The player comes from outside the exit, so this is a new entry, which the raised level now
    // lets through.
    run.Put(kHomeExit, 1);
    // Waits for the name alone. Arrived would also ask for a LocationSettings instance, which
    // belongs to a location and not to the map.
    ASSERT_TRUE(run.game.Engine().RunUntil([] { return Active() == "Locations"; }, 300));
    EXPECT_EQ(manager->Map().NameNextScene(), "Locations");
    ASSERT_EQ(run.log.requests.size(), 1u);
}

TEST(LocationExitRun, TheBareBunkerTutorialLeadsHomeAndEndsTheTutorial) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_tutorial"));
    // Set by hand, so that finding it false at the end is the work of the exit. The default of
    // true there makes a missing key fail as well.
    game::PrefsX::SetBool(game::TutorialManager::kBunkerTutorialFlag, true);
    int reached = 0;
    ExitReachedCount counter(reached);
    game::GameManager::Instance()->Bus()->Subscribe<game::LocationExitReachedEvent>(&counter, &ExitReachedCount::On);

    run.Put(kStairsDown, 1);
    ASSERT_TRUE(run.Arrived("HomeLocation"));
    EXPECT_EQ(reached, 1) << "the exit-reached event goes out once";
    ASSERT_EQ(run.log.requests.size(), 1u);
    EXPECT_EQ(run.log.requests[0], std::vector<std::string>{"HomeLocation"});
    EXPECT_FALSE(game::PrefsX::GetBool(game::TutorialManager::kBunkerTutorialFlag, true))
        << "walking out of the tutorial bunker completes it";
    // The counter and the integer it refers to are locals, so the bus has to let go of them before
    // the test ends.
    game::GameManager::Instance()->Bus()->Unsubscribe<game::LocationExitReachedEvent>(&counter, &ExitReachedCount::On);
}

TEST(LocationExitRun, TheRoadOutHandsItsTargetToTheMapEntryOnlyWhileOneListens) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("Level02"));
    LocationExit& road = run.Exit("RoadExit");
    EXPECT_TRUE(road.UseMapEntry);
    // A listener of the map entry takes the target instead of a load.
    std::vector<std::string> handed;
    // The returned connection is kept in a variable because the listener has to stay for the first
    // half and go for the second.
    platform::Connection listening =
        LocationExit::ExitRequested().Connect([&](const std::string& scene) { handed.push_back(scene); });
    // Called directly, so the test does not depend on where the road lies in the scene.
    road.Transit();
    EXPECT_EQ(handed, std::vector<std::string>{"Locations"});
    EXPECT_TRUE(run.log.requests.empty());
    // Replacing the connection with an empty one ends the listening, and the next transit finds
    // nobody to hand its target to.
    listening = {};

    // Without one (the map is not loaded on a location) the road loads the map itself.
    ASSERT_TRUE(run.Enter("Level02"));
    // Cleared after the entry, so the single request counted below is the road's own.
    run.log.requests.clear();
    run.Exit("RoadExit").Transit();
    ASSERT_EQ(run.log.requests.size(), 1u);
    EXPECT_EQ(run.log.requests[0], std::vector<std::string>{"Locations"});
    ASSERT_TRUE(run.game.Engine().RunUntil([] { return Active() == "Locations"; }, 300));
}

// The flags a transit leaves for the next scene, by the scene it leaves and
// its target. The bunker's lab floors are not in the content pack: the exit
// runs in empty scenes of those names.
// The companion quest chain of a scene that has one: each floor's HUD lets
// the floor's chain count the visit on its first frame.
class ChainOnEveryFloor {
public:
    // The callback captures this, so the object has to stay where it was built. It must also exist
    // before the scene it is to equip is loaded.
    ChainOnEveryFloor()
        : onLoaded_(platform::SceneManager::sceneLoaded().Connect(
              [this](platform::Scene scene, platform::LoadSceneMode) { OnLoaded(scene); })) {}

    // Runs when the scene has loaded and before its first frame, so the chain is in place when the
    // HUD looks for one.
    void OnLoaded(const platform::Scene& scene) {
        auto* map = game::GameManager::Instance() ? &game::GameManager::Instance()->Map() : nullptr;
        // Without a game manager there is no map to take the location from, so such a scene gets
        // no chain.
        if (!map) return;
        auto& chain = platform::GameObject::Create("Chain").AddComponent<game::MiaQuests>();
        game::MiaQuest visit;
        visit.type = game::MiaQuestType::VisitArea;
        visit.status = game::MiaQuestStatus::Agree;
        // Scene and difficulty come from the map itself, so the quest matches the current visit
        // exactly. What is left to test is whether the visit is counted at all.
        visit.location.scene = map->CurrentLocation();
        visit.location.difficulty = map->LocationDifficulty();
        chain.quests.push_back(visit);
        chains.push_back({scene.name, &chain});
    }
    game::MiaQuestStatus StatusOn(const std::string& scene) const {
        // Chains that went with their scene are passed over, so a scene entered twice answers for
        // its living chain. None means that there is no such chain.
        for (const auto& [name, chain] : chains)
            if (name == scene && chain.Get() && !chain.Get()->quests.empty()) return chain.Get()->quests[0].status;
        return game::MiaQuestStatus::None;
    }

    // Weak references, because a chain belongs to its scene and is destroyed when the next one
    // loads.
    std::vector<std::pair<std::string, platform::WeakRef<game::MiaQuests>>> chains;

private:
    // Declared last, so it is made after the list and destroyed before it, and the callback does
    // not meet a list that is not there.
    platform::Connection onLoaded_;
};

TEST(LocationExitRun, EachFloorsChainHearsItsVisitOnTheHudsFirstFrame) {
    platform::testing::TemporaryFolder data;
    ExitRun run(data.Path());
    ASSERT_TRUE(run.Started());
    // Made after the boot and before the first entry, so the bunker's own load already passes
    // through it.
    ChainOnEveryFloor chains;
    ASSERT_TRUE(run.Enter("bunker_01"));
    EXPECT_EQ(chains.StatusOn("bunker_01"), game::MiaQuestStatus::Success) << "the HUD's first frame";
    run.Exit("StairsDown").CompanionQuestValue = 7;
    run.Put(kStairsDown, 1);
    run.Put(kStairsDown + Vector3(0.2f, 0, 0), 1);
    ASSERT_TRUE(run.Arrived("bunker_01_floor1"));
    EXPECT_EQ(chains.StatusOn("bunker_01_floor1"), game::MiaQuestStatus::Success) << "and the next floor's";
}

class ExitFlags : public gametest::CoreWorld {
protected:
    void LoadNamed(const std::string& name) {
        const std::filesystem::path file = folder.Path() / (name + ".json");
        // Writes a scene without objects, such as {"name": "bunker_01", "objects": []}. The stream
        // is a temporary and closes at the end of the statement, so the file is complete before it
        // is registered and loaded.
        std::ofstream(file) << R"({"name": ")" << name << R"(", "objects": []})";
        platform::SceneManager::RegisterFile(name, -1, file);
        platform::SceneManager::LoadScene(name);
        ASSERT_TRUE(engine.RunUntil([&] { return Active() == name; }, 10));
        Step();
    }
    platform::testing::TemporaryFolder folder;
};

TEST_F(ExitFlags, EachTargetLeavesItsFlagsAndItsNextScene) {
    // LoadNamed replaces the scene for each case. The core object and the manager have to outlast
    // that, or the second case would run without them.
    platform::DontDestroyOnLoad(coreObject);
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    platform::DontDestroyOnLoad(manager->GetGameObject());
    RequestLog requests;
    Bus().Subscribe<game::SceneLoadRequest>(&requests, &RequestLog::OnRequest);

    // What an exit is given and what it must leave behind. The target is what the exit names,
    // while next is the scene it really leads to, and the two can differ.
    struct Case {
        const char* from;
        const char* target;
        bool setsContinue;
        const char* next;
        bool continueChimLab;
        const char* floor;
        int ladder;
        bool portal;
    };
    // Some rows differ in one point on purpose. Floor 3 to floor 1 sets the portal flag and floor
    // 2 to floor 1 does not. Taun_City sets the continue flag from floor 2 but not from floor 1,
    // though both exits allow it. Level01 as a target leads to HomeLocation.
    const Case cases[] = {
        {"bunker_03_floor3", "bunker_03_floor1", false, "bunker_03_floor1", false, "bunker_03_floor1", 1, true},
        {"bunker_03_floor2", "bunker_03_floor1", false, "bunker_03_floor1", false, "bunker_03_floor1", 1, false},
        {"bunker_03_floor1", "Taun_City", true, "Taun_City", false, "", 0, false},
        {"bunker_03_floor2", "Taun_City", true, "Taun_City", true, "", 0, false},
        {"Level02", "Level01", false, "HomeLocation", false, "", 0, false},
        {"Level02", "HomeLocation", false, "HomeLocation", false, "", 0, false},
        {"bunker_01", "bunker_03_floor3", false, "bunker_03_floor3", false, "bunker_03_floor3", 1, false},
    };
    for (const Case& c : cases) {
        // Flags from the case before would otherwise satisfy this one, and the list of requests
        // would add up.
        game::PrefsStore::Clear();
        requests.requests.clear();
        LoadNamed(c.from);
        // Kept over loads: the last case's request may still be loading its scene.
        platform::GameObject& go = platform::GameObject::Create("Exit");
        platform::DontDestroyOnLoad(go);
        // Inactive while its fields are set, so the exit wakes with its target and flag already in
        // place.
        go.SetActive(false);
        LocationExit& exit = go.AddComponent<LocationExit>();
        exit.TargetScene = c.target;
        exit.SetsContinueChimLab = c.setsContinue;
        go.SetActive(true);
        Step();
        exit.Transit();
        // The second call has to change nothing: the flags stay as the first left them and the
        // request count stays at 1.
        exit.Transit();
        EXPECT_EQ(manager->Map().NameNextScene(), c.next) << c.from << " -> " << c.target;
        // A flag that was not written counts as false here, since the default is false. The floor
        // below uses a default of its own and so does tell a missing key from a written one.
        EXPECT_EQ(game::PrefsX::GetBool(LocationExit::kContinueChimLabKey, false), c.continueChimLab)
            << c.from << " -> " << c.target;
        EXPECT_EQ(game::PrefsStore::GetString(LocationExit::kChimLabFloorKey, "unset"), c.floor)
            << c.from << " -> " << c.target;
        EXPECT_EQ(game::PrefsStore::GetInt(LocationExit::kShowMessageWithLadderKey, 0), c.ladder)
            << c.from << " -> " << c.target;
        EXPECT_EQ(game::PrefsX::GetBool(LocationExit::kPortalFxKey, false), c.portal) << c.from << " -> " << c.target;
        ASSERT_EQ(requests.requests.size(), 1u) << c.from << " -> " << c.target << ": one load per exit";
        EXPECT_EQ(requests.requests[0], std::vector<std::string>{c.next});
        // Kept over loads, the exit would otherwise live on into the next case.
        platform::Destroy(go);
    }
    Bus().Unsubscribe<game::SceneLoadRequest>(&requests, &RequestLog::OnRequest);
}

// In the child: walk down the bunker's stairs and die at the request of the
// next scene, before it loads.
[[noreturn]] void TransitAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Sent if the run falls through without a request, so the parent can tell an exit that was not
    // reached from a proper kill.
    char report = 'E';
    {
        ExitRun run(dataDir);
        if (run.Started() && run.Enter("bunker_01")) {
            // The report goes out from inside the request, and the process waits there to be
            // killed. What the parent finds later was therefore written before the load began.
            run.log.onRequest = [&] { gametest::ReportAndAwaitKill(reportFd, 'R'); };
            run.Put(kStairsDown, 5);
        }
    }
    gametest::ReportAndAwaitKill(reportFd, report);
}

TEST(LocationExitKill, AProcessKilledDuringTheLoadFindsTheNextSceneAndItsFlags) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { TransitAndWait(data.Path(), reportFd); });
    // An 'E' means that the start, the entry or the walk failed in the child, and the checks below
    // would then say nothing about the exit.
    ASSERT_EQ(child.report, 'R') << "the child did not reach the exit";
    ASSERT_TRUE(child.killed);

    // A second game on the same folder sees just what the killed process had stored, since the
    // child had no chance to shut down and save.
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_EQ(game::GameManager::Instance()->Map().NameNextScene(), "bunker_01_floor1");
    // Presence is what counts for these two keys: they show that the flags were stored together
    // with the next scene's name.
    EXPECT_TRUE(game::PrefsStore::HasKey(LocationExit::kChimLabFloorKey));
    EXPECT_TRUE(game::PrefsStore::HasKey(LocationExit::kPortalFxKey));
    // The key is spelled out, "LocationSavebunker_01", so a change of the stored name fails here
    // even if the code that writes and reads it agrees with itself.
    EXPECT_TRUE(game::PrefsStore::HasKey(std::string("LocationSave") + "bunker_01"))
        << "the bunker's own record was written before the load";
}

} // namespace
} // namespace locationstest
