// The scene loader and the location loader: the load sequence with its pauses
// and announcements, dropped duplicates, a pause of 0, the home fallback that
// SceneLoaded reports as such, the fade view, and the location loader's writes
// half a second after the request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/map/scenes/LoadingFadeUIController.h"
#include "game/map/scenes/LocationLoaderController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/map/MapWorld.h"

namespace gametest {

// What the loader announced, in order, with the frame it happened in.
class LoadRecorder : public platform::Object {
    // Bus events and the loader's own callbacks go into one list, so a test can check the order
    // across both. An entry is a word followed by its data, such as "changed Resources>Level01".
    HF_TYPE_BODY(LoadRecorder)
public:
    std::vector<std::string> events;
    // Keeps the whole events for tests that need the requested key and the scene really loaded.
    std::vector<game::SceneLoaded> loaded;
    // Held apart from events, so that requests do not show up in the load sequences the tests
    // compare.
    std::vector<std::string> requests;
    void Note(std::string text) { events.push_back(std::move(text)); }
    void OnStarted(const game::SceneLoadStartedEvent& e) { Note("started " + e.Name); }
    void OnChanged(const game::LocationChangedEvent& e) { Note("changed " + e.PreviousLocation + ">" + e.CurrentLocation); }
    void OnLoaded(const game::SceneLoaded& e) {
        // A normal load gives "loaded Level01"; a fallback adds the scene that came instead, as in
        // "loaded Atlantis as HomeLocation".
        Note("loaded " + e.Key + (e.IsFallback() ? " as " + e.Scene : ""));
        loaded.push_back(e);
    }
    void OnRequest(const game::SceneLoadRequest& e) {
        for (const auto& name : e.Scenes) requests.push_back(name);
    }
    // to_string writes six decimals, so a delay of 0.5 gives 0.500000, and the first three
    // characters keep "0.5".
    void OnPreload(const game::LoadData& data) { Note("preload " + std::to_string(data.FadeDelay).substr(0, 3)); }
    void OnLoading() { Note("loading"); }
    void OnAfter(const game::LoadData& data) { Note("after " + std::to_string(data.FadeDelay).substr(0, 3)); }
};
HF_TYPE(LoadRecorder, "Tests.Game.Map.LoadRecorder", HF_BASES(platform::Object))

namespace {

class SceneLoadingTest : public MapWorld {
protected:
    SceneLoadingTest() {
        // Loading a scene removes the objects of the one before, so the core object and the loader
        // below are exempted to last through a test.
        platform::DontDestroyOnLoad(coreObject);
        // Each scene consists of a single root object. The builder keeps the bare name pointer,
        // which is fine for string literals. Atlantis is left out on purpose, for the fallback
        // test.
        for (const char* name : {"Resources", "Level01", "HomeLocation"})
            platform::SceneManager::RegisterBuilder(name, -1, [name](platform::Scene&) {
                platform::GameObject::Create(std::string(name) + "Root");
            });
        auto& go = platform::GameObject::Create("SceneLoading");
        platform::DontDestroyOnLoad(go);
        // Inactive while the components are added, so that they wake together once the host and
        // both loaders are in place.
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        loader = &go.AddComponent<game::SceneLoadingController>();
        locationLoader = &go.AddComponent<game::LocationLoaderController>();
        go.SetActive(true);
        // The loaders get their first frame before the recorder is attached, so their start-up
        // leaves no entries.
        Step();
        loader->PreloadStarted.Add({&recorder, &LoadRecorder::OnPreload});
        loader->LoadingStarted.Add({&recorder, &LoadRecorder::OnLoading});
        loader->AfterLoadingStarted.Add({&recorder, &LoadRecorder::OnAfter});
        Bus().Subscribe<game::SceneLoadStartedEvent>(&recorder, &LoadRecorder::OnStarted);
        Bus().Subscribe<game::LocationChangedEvent>(&recorder, &LoadRecorder::OnChanged);
        Bus().Subscribe<game::SceneLoaded>(&recorder, &LoadRecorder::OnLoaded);
        Bus().Subscribe<game::SceneLoadRequest>(&recorder, &LoadRecorder::OnRequest);
    }

    // Steps until the loader's sequence has ended (its after-loading pause
    // included); false after `frames`.
    bool RunSequence(int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // Matches the beginning of the entry, because the length of the pause follows the
            // word.
            if (!recorder.events.empty() && recorder.events.back().rfind("after", 0) == 0) {
                // A step is a thirtieth of a second, so twenty make about 0.67 s and outlast the
                // after-loading pause of 0.5 s.
                Step(20);
                return true;
            }
        }
        return false;
    }

    LoadRecorder recorder;
    game::SceneLoadingController* loader = nullptr;
    game::LocationLoaderController* locationLoader = nullptr;
};

TEST_F(SceneLoadingTest, TwoScenesLoadInTurnBetweenOnePreloadAndOneAfterLoadingPause) {
    // Read before the request, since the first change event names the scene being left.
    const std::string first = platform::SceneManager::GetActiveScene().name;
    Bus().Publish(game::SceneLoadRequest(std::vector<std::string>{"Resources", "Level01"}));
    ASSERT_TRUE(RunSequence());
    // Each scene has its own started, loading, changed and loaded entries, in that order, while
    // the pauses appear once around the pair. The second scene starts after the first has loaded.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"preload 0.5", "started Resources", "loading",
                                                         "changed " + first + ">Resources", "loaded Resources",
                                                         "started Level01", "loading", "changed Resources>Level01",
                                                         "loaded Level01", "after 0.5"}));
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Level01");
    EXPECT_TRUE(loader->IsDone());
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
    EXPECT_NE(platform::GameObject::Find("SceneLoading"), nullptr) << "the loader survives the loads";
}

TEST_F(SceneLoadingTest, ANameAlreadyQueuedIsDropped) {
    Bus().Publish(game::SceneLoadRequest("Level01"));
    while (loader->IsDone() && recorder.loaded.empty()) Step();
    ASSERT_TRUE(recorder.loaded.empty()) << "Level01 is loading";
    // Level01 is still loading and the second Resources repeats a name in the same request, so
    // three names add a single load.
    Bus().Publish(game::SceneLoadRequest(std::vector<std::string>{"Level01", "Resources", "Resources"}));
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(recorder.loaded.size(), 2u);
    EXPECT_EQ(recorder.loaded[0].Key, "Level01");
    EXPECT_EQ(recorder.loaded[1].Key, "Resources");
    // The added scene joins the running sequence and causes no second preload pause.
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "preload 0.5"), 1);
}

TEST_F(SceneLoadingTest, WithoutAPreloadPauseTheLoadStartsInTheFrameOfTheRequest) {
    loader->preloadDuration = 0;
    Bus().Publish(game::SceneLoadRequest("Level01"));
    // No step since the request: these entries were made inside Publish. The loaded entry is still
    // to come, and the active scene still has its old name, which the expected change event uses.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"preload 0.0", "started Level01", "loading",
                                                         "changed " + platform::SceneManager::GetActiveScene().name +
                                                             ">Level01"}));
    EXPECT_FALSE(loader->IsDone());
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Level01");
}

TEST_F(SceneLoadingTest, AnUnknownNameLoadsTheHomeSceneAndSceneLoadedSaysSo) {
    // One missing scene logs two errors: one from the scene manager and one from the loader, which
    // names the replacement.
    ExpectError("[SceneManager] Scene 'Atlantis' is not in the build list");
    ExpectError("Scene with name Atlantis was not found, HomeLocation will be loaded");
    Bus().Publish(game::SceneLoadRequest("Atlantis"));
    ASSERT_TRUE(RunSequence());
    ASSERT_EQ(recorder.loaded.size(), 1u);
    // Key keeps what was asked for and Scene tells what was loaded. A listener waiting for a place
    // has to go by both, or by Arrived.
    EXPECT_EQ(recorder.loaded[0].Key, "Atlantis") << "the requested name stays";
    EXPECT_EQ(recorder.loaded[0].Scene, "HomeLocation");
    EXPECT_TRUE(recorder.loaded[0].IsFallback());
    EXPECT_FALSE(recorder.loaded[0].Arrived()) << "no listener can take it for an arrival at Atlantis";
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "HomeLocation");
    EXPECT_TRUE(log.Contains("Scene with name Atlantis was not found", platform::LogLevel::Exception));
}

TEST_F(SceneLoadingTest, TheFadeViewClearsAtStartFadesInForThePreloadAndClearsAtTheLoad) {
    auto& go = platform::GameObject::Create("Fade");
    platform::DontDestroyOnLoad(go);
    // The group and the loader are assigned before activation, so the view finds them when it
    // wakes.
    go.SetActive(false);
    auto& group = go.AddComponent<platform::CanvasGroup>();
    auto& fade = go.AddComponent<game::LoadingFadeUIController>();
    fade.group = &group;
    fade.loader = loader;
    go.SetActive(true);
    Step();
    EXPECT_GT(group.Alpha(), 0.9f) << "opaque at the start, one frame into its fade";
    EXPECT_TRUE(group.blocksRaycasts);
    // Together with the step above this is 36 frames or 1.2 s, enough for the start fade to
    // finish.
    Step(35);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.blocksRaycasts) << "the start fade hands input back";

    Bus().Publish(game::SceneLoadRequest("Level01"));
    // Checked without a step: input is blocked from the moment of the request, not from the first
    // faded frame.
    EXPECT_TRUE(group.blocksRaycasts);
    float highest = 0;
    // Three entries mean preload, started and loading, so the loop ends as the load begins. Alpha
    // is sampled before each step because the step that starts the load also clears it; sampling
    // afterwards would miss the peak.
    while (recorder.events.size() < 3) {
        highest = std::max(highest, group.Alpha());
        Step();
    }
    EXPECT_GT(highest, 0.99f) << "opaque by the end of the preload pause";
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f) << "cleared at once when the load starts";
    EXPECT_FALSE(group.blocksRaycasts) << "and input is open again behind the loading screen";
    EXPECT_FALSE(fade.IsFading());
}

class LocationLoaderTest : public SceneLoadingTest {
protected:
    // Runs after the base constructor, so the loaders and the recorder are already in place when
    // the game manager starts.
    LocationLoaderTest() { StartGameManager(); }
};

TEST_F(LocationLoaderTest, WritesTheEntryHalfASecondLaterAndThenAsksForTheScene) {
    game::GameManager* manager = game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    game::GameManagerMapController& section = manager->Map();
    // Set to the opposite of what the request carries, so the later true must come from the
    // loader's write.
    section.SetIsNewSave(false);
    Bus().Publish(game::LocationLoadRequestEvent("HomeLocation", game::Difficulty::Hard, true));
    // Fourteen thirtieths of a second fall just short of the half second. Neither the scene
    // request nor the map entry may exist yet.
    Step(14);  // 0.47 s of game time
    EXPECT_TRUE(recorder.requests.empty());
    EXPECT_FALSE(section.IsNewSave());
    EXPECT_NE(section.NameNextScene(), "HomeLocation");
    // Sixteen steps are 0.53 s, just past the delay; by now the entry is written and the scene
    // asked for.
    Step(2);
    EXPECT_EQ(recorder.requests, (std::vector<std::string>{"HomeLocation"}));
    EXPECT_TRUE(section.IsNewSave());
    EXPECT_EQ(section.NameNextScene(), "HomeLocation");
    EXPECT_EQ(section.LocationDifficulty(), game::Difficulty::Hard);
    EXPECT_EQ(section.TimeAtHome(), "0") << "no time is noted before the time service has one";
    // The request recorded above is also heard by the scene loader, so the chain runs on to a real
    // scene change.
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "HomeLocation");
}

} // namespace
} // namespace gametest
