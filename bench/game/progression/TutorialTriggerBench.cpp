// The tutorial over 200 triggers (20 types of ten) and 150 tutorials, 30 of
// them active from the saved state, on one object as the game core carries
// them, with a marker for each of 40 reference keys.
//
// One trigger event: the values of the ten triggers of its type set, then the
// tutorial's pass (completions of the active ones, show conditions, starts by
// the changed triggers, the shows). The value met nothing, so every pass
// starts from the same state.
//
// 40 markers enabled in one frame: each registers with the reference
// controller and publishes the empty trigger pair that makes the tutorial
// look again; the frame then runs. Disabling them again is not timed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/SavedDataType.h"
#include "framework/state/StateManager.h"
#include "game/GameTypes.h"
#include "game/core/GameControllersHost.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/progression/tutorial/TriggerModel.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/TutorialModel.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/IHudEventBus.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/ReferenceUIComponent.h"

namespace {

using game::tutorial::TriggerConfig;
using game::tutorial::TutorialConfig;

// A framework core with the saved-data machinery the game uses; it serves its
// bus to the HUD controls and markers, as the game's core does.
class TutorialBenchCore : public framework::ArchitectureCore, public game::events::IHudEventBus {
    HF_TYPE_BODY(TutorialBenchCore)
public:
    ~TutorialBenchCore() override {
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<game::events::IHudEventBus>() == this)
                engine->SetInstance<game::events::IHudEventBus>(nullptr);
    }
    framework::EventManager* HudBus() const override { return GetEventManager(); }

protected:
    void InitializeProviders() override {
        auto types = std::make_shared<framework::SavedDataTypes>();
        game::RegisterGameDataTypes(*types);
        SetStateManager(std::make_unique<framework::StateManager>(
            *GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
        platform::Engine::Current().SetInstance<game::events::IHudEventBus>(this);
    }
    void StartApplication() override {}
    void OnInitialized() override {}
};
HF_TYPE(TutorialBenchCore, "Bench.Game.TutorialBenchCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

constexpr int kTriggers = 200;
constexpr int kTypes = 20;
constexpr int kTutorials = 150;
constexpr int kActive = 30;
constexpr int kMarkers = 40;

std::vector<TriggerConfig> Triggers() {
    std::vector<TriggerConfig> rows;
    for (int i = 0; i < kTriggers; ++i)
        rows.push_back(TriggerConfig{"t" + std::to_string(i), "false", "type" + std::to_string(i % kTypes), "1", "=="});
    return rows;
}

// Tutorial j starts on trigger j and completes on one of the last fifty; its
// target is one of the marker keys.
std::vector<TutorialConfig> Tutorials() {
    std::vector<TutorialConfig> rows;
    for (int j = 0; j < kTutorials; ++j) {
        TutorialConfig row;
        row.Id = "tut" + std::to_string(j);
        row.InteractionTargetItemId = "K" + std::to_string(j % kMarkers);
        row.StartTriggersId = "t" + std::to_string(j);
        row.CompleteTriggersAnyId = "t" + std::to_string(kTutorials + j % (kTriggers - kTutorials));
        row.Message = "Tutorial/" + row.Id;
        row.ArrowOffset = "0;0";
        row.ArrowRotation = "0";
        row.MessageOffset = "0;0";
        rows.push_back(std::move(row));
    }
    return rows;
}

class TutorialBenchWorld {
public:
    TutorialBenchWorld() : capture_(quiet_), engine_(platform::EngineOptions{}) {
        platform::GameObject::Create("Core").AddComponent<TutorialBenchCore>();
        std::string active;
        for (int j = 0; j < kActive; ++j) active += (j ? ",\"tut" : "\"tut") + std::to_string(j) + "\"";
        platform::PlayerPrefs::SetString("Patterns.Scripts.TutorialSystem.TutorialState",
                                         "{\"StringActiveTutorials\":[" + active + "]}");
        auto& go = platform::GameObject::Create("Tutorial");
        go.SetActive(false);
        auto& triggerModel = go.AddComponent<game::tutorial::TriggerModel>();
        tutorialModel = &go.AddComponent<game::tutorial::TutorialModel>();
        go.AddComponent<game::GameControllersHost>();
        go.AddComponent<game::tutorial::TutorialTriggerController>();
        go.AddComponent<game::general::ReferenceController>();
        controller = &go.AddComponent<game::tutorial::TutorialController>();
        go.SetActive(true);
        const std::vector<TriggerConfig> triggers = Triggers();
        triggerModel.InjectBalance(triggers);
        tutorialModel->InjectBalance(triggers);
        tutorialModel->InjectBalance(Tutorials());
        engine_.Step();
        for (int k = 0; k < kMarkers; ++k) {
            auto& marker = platform::GameObject::Create("Target" + std::to_string(k));
            marker.AddComponent<platform::RectTransform>().sizeDelta = platform::Vector2(100, 40);
            marker.AddComponent<game::general::ReferenceUIComponent>().SetKey("K" + std::to_string(k));
            markers.push_back(&marker);
        }
        engine_.Step();
    }

    framework::EventManager& Bus() { return *framework::ArchitectureCore::Instance()->GetEventManager(); }
    void Step() { engine_.Step(); }
    int ActiveCount() const { return static_cast<int>(tutorialModel->Data().StringActiveTutorials.size()); }

    game::tutorial::TutorialModel* tutorialModel = nullptr;
    game::tutorial::TutorialController* controller = nullptr;
    std::vector<platform::GameObject*> markers;

private:
    platform::MemoryLogSink quiet_;
    platform::ScopedLogSink capture_;
    platform::Engine engine_;
    game::PrefsTables tables_;
    game::PrefsStore::ScopedBinding binding_{tables_};
};

void BM_TutorialTriggerEvent200Triggers150Tutorials(benchmark::State& state) {
    TutorialBenchWorld world;
    if (world.ActiveCount() != kActive) state.SkipWithError("the saved active tutorials did not load");
    framework::EventManager& bus = world.Bus();
    int type = 0;
    for (auto _ : state) {
        bus.Publish(game::events::TriggerPair("type" + std::to_string(type), "0"));
        type = (type + 1) % kTypes;
    }
    if (world.ActiveCount() != kActive) state.SkipWithError("the event changed the active tutorials");
    state.counters["shown"] = static_cast<double>(world.controller->Shown().size());
}
BENCHMARK(BM_TutorialTriggerEvent200Triggers150Tutorials)->Unit(benchmark::kMicrosecond);

void BM_TutorialMarkers40EnabledInAFrame(benchmark::State& state) {
    TutorialBenchWorld world;
    for (platform::GameObject* marker : world.markers) marker->SetActive(false);
    world.Step();
    for (auto _ : state) {
        for (platform::GameObject* marker : world.markers) marker->SetActive(true);
        world.Step();
        state.PauseTiming();
        for (platform::GameObject* marker : world.markers) marker->SetActive(false);
        world.Step();
        state.ResumeTiming();
    }
    if (world.ActiveCount() != kActive) state.SkipWithError("enabling the markers changed the active tutorials");
    state.counters["shown"] = static_cast<double>(world.controller->Shown().size());
}
BENCHMARK(BM_TutorialMarkers40EnabledInAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
