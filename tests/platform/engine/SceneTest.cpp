// Scene files, the build list and asynchronous loading.

#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/TestComponents.h"

namespace platform::testing {

namespace {

using Calls = std::vector<std::string>;

// Registers the Door component and three scene files, each under a name and a build index, before
// every test body. The loader needs the component registered to create it from a file.
class Scenes : public TestWorld {
protected:
    void SetUp() override {
        RegisterTestComponents();
        SceneManager::RegisterFile("Linked", 10, DataPath("scenes/Linked.json"));
        SceneManager::RegisterFile("Mistakes", 11, DataPath("scenes/Mistakes.json"));
        SceneManager::RegisterFile("Broken", 12, DataPath("scenes/Broken.json"));
    }

    // Starts a load and runs frames until it is done. The name has to be a registered one, since
    // an unknown name gives null and the wait reads through op. Done does not mean loaded: a file
    // that can't be parsed also ends with isDone set, so callers interested in that check failed.
    // The checks are EXPECT because gtest's fatal ones need a function returning void.
    AsyncOperation& LoadAndWait(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
        AsyncOperation* op = SceneManager::LoadSceneAsync(name, mode);
        EXPECT_NE(op, nullptr);
        EXPECT_TRUE(engine.RunUntil([op] { return op->isDone; }, 10));
        return *op;
    }
};

TEST_F(Scenes, ReferencesBetweenObjectsResolveOnLoad) {
    LoadAndWait("Linked");
    GameObject* door = GameObject::Find("Door");
    GameObject* lever = GameObject::Find("Lever");
    GameObject* back = GameObject::Find("BackDoor");
    ASSERT_TRUE(door && lever && back);
    auto* component = door->GetComponent<Door>();
    ASSERT_NE(component, nullptr);
    // The two references are of different kinds: target is a weak reference to a game object,
    // partner a plain pointer to the Door component on another object. Both have to lead to the
    // objects built by this load.
    EXPECT_EQ(component->target.Get(), lever);
    EXPECT_EQ(component->partner, back->GetComponent<Door>());
    EXPECT_FLOAT_EQ(component->speed, 2.5f);
    EXPECT_EQ(component->label, "front");
    EXPECT_EQ(door->Tag(), "Gate");
    EXPECT_EQ(door->Layer(), 3);
    EXPECT_NEAR(door->GetTransform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(door->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    // Hinge is looked up through its parent's transform, which finds the child although it is
    // inactive.
    Transform* hinge = door->GetTransform().Find("Hinge");
    ASSERT_NE(hinge, nullptr);
    EXPECT_FALSE(hinge->GetGameObject().ActiveSelf());
    EXPECT_FALSE(lever->GetComponent<Door>()->Enabled());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Linked");
    EXPECT_EQ(door->GetScene(), SceneManager::GetActiveScene());
}

// The file holds three separate mistakes: an unknown component, an unknown field and a reference
// to a missing id. None of them aborts the load, so the crate and its valid speed of 4 still
// arrive.
TEST_F(Scenes, ContentProblemsAreLoggedWithFileObjectAndField) {
    ExpectError("[Scene] Unknown component 'Tests.Engine.NoSuchThing' in 'Mistakes.json#crate'");
    ExpectError("Unknown field 'colour'");
    ExpectError("ghost");
    LoadAndWait("Mistakes");
    // ExpectError merely permits an error at teardown and does not demand it, so the log is
    // searched here to prove that the messages were written.
    EXPECT_TRUE(
        log.Contains("[Scene] Unknown component 'Tests.Engine.NoSuchThing' in 'Mistakes.json#crate'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Unknown field 'colour' of 'Tests.Engine.Door' on object 'crate' in 'Mistakes.json'",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains("no object with id 'ghost'", LogLevel::Error));
    GameObject* crate = GameObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(crate->GetComponent<Door>(), nullptr) << "the known component is kept";
    EXPECT_FLOAT_EQ(crate->GetComponent<Door>()->speed, 4.0f);
}

TEST_F(Scenes, AFileThatDoesNotParseLeavesTheCurrentSceneUntouched) {
    ExpectError("Could not parse 'Broken.json' at line 4");
    // A successful single load would destroy this object, so finding it afterwards shows that the
    // failure came before the old scene was given up.
    GameObject::Create("Survivor");
    Scene before = SceneManager::GetActiveScene();
    AsyncOperation& op = LoadAndWait("Broken");
    EXPECT_TRUE(op.isDone);
    EXPECT_TRUE(op.failed);
    EXPECT_EQ(SceneManager::GetActiveScene(), before);
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
}

// An unknown scene is refused at once with null, not with an operation that fails later. A build
// index is refused the same way, and the message quotes the number as the name.
TEST_F(Scenes, AnUnknownNameReturnsNullAndLogs) {
    ExpectError("[SceneManager] Scene 'Nowhere' is not in the build list");
    ExpectError("[SceneManager] Scene '99' is not in the build list");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(99), nullptr);
}

TEST_F(Scenes, AsyncLoadShowsProgressOnTwoFramesThenWakesBeforeSceneLoaded) {
    // Samples the load's progress once per Update. Three characters are enough to tell the stages
    // apart: 0.9 is formatted as 0.900000 and cut to "0.9".
    struct Watcher : Behaviour {
        AsyncOperation* op = nullptr;
        CallRecord* out = nullptr;
        void Update() override {
            if (op) out->Add("progress " + std::to_string(op->progress).substr(0, 3));
        }
    };
    // Starts at -1 so that a staging callback that never ran differs from a scene staged without
    // roots.
    int stagedRoots = -1;
    Connection onStaged = SceneManager::sceneStaged().Connect([&](Scene scene) {
        stagedRoots = scene.RootCount();
        record.Add("staged");
    });
    auto& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
    // The default load mode replaces the current scene, and without this the watcher would be
    // destroyed before the load had finished.
    DontDestroyOnLoad(watcher.GetGameObject());
    // The scene loader creates the Doors itself, without AddProbe, so the record they pick up at
    // construction has to be in place beforehand. It is cleared again after the load, because the
    // pointer is static and would outlast this test's record.
    Probe::nextRecord = &record;
    Connection onLoaded = SceneManager::sceneLoaded().Connect(
        [this](Scene scene, LoadSceneMode) { record.Add("sceneLoaded " + scene.name); });
    Step();
    watcher.out = &record;
    watcher.op = SceneManager::LoadSceneAsync("Linked");
    EXPECT_EQ(watcher.op->progress, 0.0f);
    Step();
    EXPECT_TRUE(GameObject::Find("Door") == nullptr) << "nothing is loaded in the frame of the request";
    engine.RunUntil([&] { return watcher.op->isDone; }, 10);
    // One frame more than the load needs, so that Start, which comes after sceneLoaded, is
    // recorded too.
    Step();
    Probe::nextRecord = nullptr;
    auto sequence = record.calls;
    // Removes Update, FixedUpdate and LateUpdate entries alike, since all three contain the word.
    // What remains is the order of the loading steps, which the fixed indexes below depend on.
    std::erase_if(sequence, [](const std::string& c) { return c.find("Update") != std::string::npos; });
    ASSERT_GE(sequence.size(), 4u);
    EXPECT_EQ(sequence[0], "progress 0.0");
    EXPECT_EQ(sequence[1], "staged");
    EXPECT_EQ(sequence[2], "progress 0.9");
    EXPECT_EQ(stagedRoots, 3) << "the staged scene holds the file's roots";
    auto loaded = std::find(sequence.begin(), sequence.end(), "sceneLoaded Linked");
    ASSERT_NE(loaded, sequence.end());
    // Positions in the sequence stand for time: the first Awake has to come before sceneLoaded and
    // the first Start after it.
    auto firstAwake = std::find_if(sequence.begin(), sequence.end(), [](auto& c) { return c.ends_with(".Awake"); });
    auto firstStart = std::find_if(sequence.begin(), sequence.end(), [](auto& c) { return c.ends_with(".Start"); });
    EXPECT_LT(firstAwake, loaded);
    EXPECT_GT(firstStart, loaded) << "Start runs in the frame after sceneLoaded";
    EXPECT_FLOAT_EQ(watcher.op->progress, 1.0f);
}

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    ExpectError("DontDestroyOnLoad only works for root GameObjects");
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("KeeperChild");
    child.GetTransform().SetParent(&keeper.GetTransform());
    // A child can't be kept on its own, so this call is refused with a log entry. Keeping the root
    // afterwards works and moves it into a scene of its own.
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root GameObjects", LogLevel::Warning));
    DontDestroyOnLoad(keeper);
    GameObject& loser = GameObject::Create("Loser");
    AddProbe(loser, record);
    std::vector<std::string> unloaded;
    Connection unloadedListener = SceneManager::sceneUnloaded().Connect([&](Scene s) { unloaded.push_back(s.name); });
    record.Clear();
    LoadAndWait("Linked");
    // The fragment "OnD" matches both OnDisable and OnDestroy, so one look-up checks that the two
    // arrive in that order and once each.
    EXPECT_EQ(record.With("OnD"), (Calls{"Loser.OnDisable", "Loser.OnDestroy"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled"}));
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(keeper.GetScene().name, "DontDestroyOnLoad");
    // Looked up by name because the reference to the destroyed object may no longer be used;
    // keeper survived, so its reference still is.
    EXPECT_EQ(GameObject::Find("Loser"), nullptr);
}

// Survivor is created before FromBuilder yet listed after it, because the search goes scene by
// scene: the first scene, the added one, then the objects kept across loads. Hidden carries the
// tag too but is inactive and left out.
TEST_F(Scenes, FindingWalksScenesInLoadOrderThenTheSurviveScene) {
    SceneManager::RegisterBuilder("Built", 20, [](Scene&) { GameObject::Create("FromBuilder").SetTag("Mark"); });
    GameObject& first = GameObject::Create("First");
    first.SetTag("Mark");
    GameObject& survivor = GameObject::Create("Survivor");
    survivor.SetTag("Mark");
    DontDestroyOnLoad(survivor);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetTag("Mark");
    hidden.SetActive(false);
    LoadAndWait("Built", LoadSceneMode::Additive);
    std::vector<std::string> names;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Mark")) names.push_back(go->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "FromBuilder", "Survivor"}));
    // Counts the starting scene and the added one; the scene holding the kept objects is not
    // included.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled") << "an additive load keeps the active scene";
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(20).name, "Built");
}

TEST_F(Scenes, BuildListComesFromTheContentFolder) {
    // The shipped boot scene carries the game's components, which only the game
    // registers; the engine still builds the scene and skips what it cannot make.
    ExpectError("[Scene] Unknown component");
    EXPECT_GE(SceneManager::sceneCountInBuildSettings(), 1);
    AsyncOperation* op = SceneManager::LoadSceneAsync(0);
    ASSERT_NE(op, nullptr);
    engine.RunUntil([op] { return op->isDone; }, 10);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "InitializationServiceScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    // The wait ends as soon as the load is done, so the clock that restarts with the new level has
    // hardly moved.
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.001f);
}

TEST_F(Scenes, UnloadDestroysTheScenesObjects) {
    // Loaded additively, so the starting scene is still there when this one is unloaded.
    LoadAndWait("Linked", LoadSceneMode::Additive);
    ASSERT_NE(GameObject::Find("Door"), nullptr);
    AsyncOperation* op = SceneManager::UnloadSceneAsync("Linked");
    ASSERT_NE(op, nullptr);
    engine.RunUntil([op] { return op->isDone; }, 10);
    EXPECT_EQ(GameObject::Find("Door"), nullptr);
    // Looking up an unloaded scene gives an invalid Scene value, to be tested with IsValid.
    EXPECT_FALSE(SceneManager::GetSceneByName("Linked").IsValid());
}

}  // namespace
}  // namespace platform::testing
