// The engine itself: one at a time, the clocks, fixed steps and application events.

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/SourcePaths.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;
using EngineBasics = TestWorld;

// The constructor throws while another engine is current. The last check matters too: the failed
// attempt must not unbind or replace the fixture's engine.
TEST_F(EngineBasics, OnlyOneEngineAtATime) {
    EXPECT_EQ(&Engine::Current(), &engine);
    EXPECT_THROW(Engine second, InvalidOperationError);
    EXPECT_EQ(&Engine::Current(), &engine);
}

// A plain TEST, since the fixture already holds an engine and a second one would throw.
TEST(EngineLifetime, DestructorDestroysEveryObjectAndClearsCurrent) {
    // Declared outside the inner scope because the probe still writes to it while the engine is
    // being destroyed.
    CallRecord record;
    {
        Engine engine;
        AddProbe(GameObject::Create("Last"), record);
        // Drops the calls made on creation, so that the comparison sees the teardown alone.
        record.Clear();
    }
    EXPECT_EQ(record.calls, (Calls{"Last.OnDisable", "Last.OnDestroy"}));
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_THROW(Engine::Current(), InvalidOperationError);
}

TEST_F(EngineBasics, TimeAdvancesWithScaleAndCountsFramesFromOne) {
    EXPECT_EQ(Time::frameCount(), 0);
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Engine::kDefaultDelta);
    Time::SetTimeScale(0.5f);
    // At half scale a frame of 0.2 s counts as 0.1 s of game time. The unscaled and realtime
    // clocks advance by the full 0.2 s, and the fixed step stays at 0.03 s whatever the scale.
    engine.Step(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    EXPECT_NEAR(Time::time(), Engine::kDefaultDelta + 0.1f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), Engine::kDefaultDelta + 0.2f, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), Engine::kDefaultDelta + 0.2, 1e-6);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
}

TEST_F(EngineBasics, NegativeTimeScaleClampsToZeroWithAnError) {
    ExpectError("timeScale");
    // The value is clamped, not refused: the scale ends at 0 instead of keeping what it had
    // before.
    Time::SetTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(log.Errors().empty());
}

// Keeps the deltaTime read inside FixedUpdate, where it has to be the fixed step and not the
// length of the frame.
struct FixedCounter : Behaviour {
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        seenDelta = Time::deltaTime();
    }
};

struct FixedCase {
    std::string name;
    float timeScale;
    float dt;
    int frames;
    int expectedSteps;  // after the first frame, which only starts the component
};

class FixedSteps : public TestWorld, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, AccumulateScaledTime) {
    auto& counter = GameObject::Create("Fixed").AddComponent<FixedCounter>();
    // Runs the starting frame before the scale is changed, so that the frames counted below all
    // use the case's own scale and length.
    Step();
    Time::SetTimeScale(GetParam().timeScale);
    engine.StepFrames(GetParam().frames, GetParam().dt);
    EXPECT_EQ(counter.steps, GetParam().expectedSteps);
    // At scale zero FixedUpdate never runs and seenDelta keeps its initial 0, so there is nothing
    // to compare.
    if (counter.steps > 0) {
        EXPECT_FLOAT_EQ(counter.seenDelta, 0.03f) << "deltaTime inside FixedUpdate";
    }
}

// Steps follow from the scaled time divided by 0.03 s: one frame of 0.1 s holds three whole steps,
// with 0.01 s left over, and ten frames of 0.06 s at half scale make 0.3 s, which is ten steps.
INSTANTIATE_TEST_SUITE_P(Engine, FixedSteps,
                         ::testing::Values(FixedCase{"OnePerFrameAtTheFixedRate", 1, 0.03f, 10, 10},
                                           FixedCase{"SeveralInALongFrame", 1, 0.1f, 1, 3},
                                           FixedCase{"HalfScaleHalvesThem", 0.5f, 0.06f, 10, 10},
                                           FixedCase{"NoneAtTimeScaleZero", 0, 0.1f, 10, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

// Pausing takes the focus away before it reports the pause, and resuming reports the end of the
// pause before the focus returns. A repeated SetPaused(true) sends nothing, and neither does an
// object that is inactive.
TEST_F(EngineBasics, ApplicationEventsFollowThePhoneOrder) {
    AddProbe(GameObject::Create("App"), record);
    GameObject& sleeper = GameObject::Create("Inactive");
    AddProbe(sleeper, record);
    sleeper.SetActive(false);
    record.Clear();
    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(record.calls, (Calls{"App.Focus(false)", "App.Pause(true)", "App.Pause(false)", "App.Focus(true)",
                                   "App.Focus(false)", "App.Focus(true)"}));
}

// OnQuit-style notice comes while the object is still alive and enabled; disabling and destroying
// follow. The engine object itself outlives Quit, which is why its preferences can still be
// queried afterwards.
TEST_F(EngineBasics, QuitSendsQuitSavesThenDestroysEverything) {
    AddProbe(GameObject::Create("App"), record);
    // Leaves an unsaved change behind, without which the check on HasUnsavedChanges would prove
    // nothing.
    engine.Preferences().SetInt("answer", 42);
    record.Clear();
    engine.Quit();
    EXPECT_EQ(record.calls, (Calls{"App.Quit", "App.OnDisable", "App.OnDestroy"}));
    EXPECT_FALSE(engine.Preferences().HasUnsavedChanges());
    EXPECT_EQ(GameObject::Find("App"), nullptr);
    EXPECT_TRUE(engine.HasQuit());
}

TEST(EnginePreferences, PlayerPrefsReachTheEnginesStoreAndQuitSavesThemToDisk) {
    // One folder per process: suites of several checkouts may run side by side.
    auto folder = std::filesystem::path(::testing::TempDir()) / ("engine-prefs-quit-" + std::to_string(::getpid()));
    // Process ids get reused, so a folder left by an earlier run could otherwise supply the value.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        EngineOptions options;
        options.dataDir = folder;
        options.persistentPreferences = true;
        Engine engine(std::move(options));
        PlayerPrefs::SetInt("zone", 7);
        // The static PlayerPrefs calls and the engine work on one and the same store.
        EXPECT_EQ(&engine.Preferences(), PlayerPrefs::Current());
        engine.Quit();
    }
    EXPECT_EQ(PlayerPrefs::Current(), nullptr) << "the engine unbinds its store";
    {
        EngineOptions options;
        options.dataDir = folder;
        options.persistentPreferences = true;
        // The first engine has to be gone by now, as two can't exist together. The value 7 can
        // therefore have come from disk alone.
        Engine reopened(std::move(options));
        EXPECT_EQ(PlayerPrefs::GetInt("zone"), 7);
    }
    std::filesystem::remove_all(folder);
}

TEST(EngineLocalization, TheContentPacksTableIsBoundForTheEnginesLifetime) {
    {
        EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        Engine engine(std::move(options));
        EXPECT_EQ(LocalizationManager::GetTranslation("Items_Name/Item_1"), "Knife");
    }
    EXPECT_EQ(LocalizationDatabase::Current(), nullptr) << "the engine unbinds its table";
    // Built after the first engine's scope has closed; without a content folder the lookup must
    // fail instead of finding terms of the previous engine.
    Engine withoutContent;
    std::string text;
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("Items_Name/Item_1", text)) << "no pack, no terms";
}

// Both components update in the same two frames. A count of 2 shows that the exception stopped
// neither the other object's update nor the following frame.
TEST_F(EngineBasics, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    ExpectError("boom");
    GameObject::Create("Bad").AddComponent<Thrower>();
    auto& counter = GameObject::Create("Good").AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EngineBasics, InstanceSlotsStartEmptyInEachEngine) {
    // A type local to this test, so no other code can have filled its slot. Slots are looked up by
    // type and hold the address that was passed in.
    struct Service {};
    Service service;
    EXPECT_EQ(engine.Instance<Service>(), nullptr);
    engine.SetInstance(&service);
    EXPECT_EQ(engine.Instance<Service>(), &service);
}

}  // namespace
}  // namespace platform::testing
