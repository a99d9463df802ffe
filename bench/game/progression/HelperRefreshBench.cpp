// The quest helper markers' refresh, as every quest status change and every
// location start runs it: 30 story quests in progress, each asking to use one
// kind of object, over a location of 300 interactables (ten of each kind).
// Once with the markers already up (a status change), once showing all 300
// afresh (a location start).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/progression/quests/CountingTasks.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/tutorial/home/HelperController.h"
#include "game/progression/tutorial/home/HelperModel.h"
#include "game/progression/tutorial/home/HelperView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "tests/game/progression/tutorial/home/TableHelperQuests.h"

namespace {

constexpr int kQuests = 30;
constexpr int kInteractables = 300;

// Story quests with one interaction task each, all in progress.
class BenchQuests final : public gametest::TableHelperQuests {
public:
    void Add(std::int64_t id, const std::string& target) {
        const std::int64_t taskId = 5000 + id;
        game::TaskValue item;
        item.kind = game::TaskValue::Kind::Text;
        item.text = target;
        game::TaskData* row = AddQuest(id, taskId, game::TaskType::Interaction, game::TaskValues{{{"Item", item}}});
        SetTask(taskId, std::make_unique<game::InteractionGameTask>(*row, StateOf(taskId)));
    }
};

// The location, the quests and the controller; the markers not shown yet.
struct HelperBenchWorld {
    HelperBenchWorld() {
        platform::ComponentRegistry::Register<game::HelperView>();
        platform::ComponentRegistry::Register<platform::Localize>();
        platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
        for (int i = 0; i < kInteractables; ++i) {
            platform::GameObject& go = platform::GameObject::Create("Object");
            go.GetTransform().SetPosition(platform::Vector3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20)));
            go.AddComponent<game::InteractableObject>().name = "Crate " + std::to_string(i % kQuests);
        }
        for (int q = 0; q < kQuests; ++q) quests.Add(100 + q, "Crate" + std::to_string(q));
        model.Initialize();
        platform::GameObject& prototype = platform::GameObject::Create("MarkerTemplate");
        prototype.SetActive(false);
        platform::GameObject& text = platform::GameObject::Create("Text");
        text.GetTransform().SetParent(&prototype.GetTransform(), false);
        game::HelperView& view = prototype.AddComponent<game::HelperView>();
        view.label = &text.AddComponent<platform::Localize>();
        controller = &platform::GameObject::Create("Helpers").AddComponent<game::HelperController>();
        controller->markerTemplate = &view;
        controller->SetModel(&model);
        controller->SetEventManager(&bus);
        controller->UseQuests(&quests);
        engine.StepFrames(2);
    }
    // The controller goes first, while the bus and the quests it reads are still here.
    ~HelperBenchWorld() {
        controller->DestroyAll();
        platform::DestroyImmediate(controller->GetGameObject());
    }
    // Whether the world is what the benchmark says it is.
    bool Ready() const {
        return game::LocationSettings::Instance()->Interactables().size() == kInteractables &&
               controller->Markers(5100).size() == kInteractables / kQuests;
    }

    platform::Engine engine;
    framework::EventManager bus;
    BenchQuests quests;
    game::HelperModel model;
    game::HelperController* controller = nullptr;
};

void BM_HelperRefreshOf30QuestsOver300Interactables(benchmark::State& state) {
    HelperBenchWorld world;
    world.controller->RefreshAll();
    if (!world.Ready()) state.SkipWithError("no markers shown");
    for (auto _ : state) {
        world.controller->RefreshAll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HelperRefreshOf30QuestsOver300Interactables);

void BM_HelperRefreshShowing300MarkersAfresh(benchmark::State& state) {
    HelperBenchWorld world;
    world.controller->RefreshAll();
    if (!world.Ready()) state.SkipWithError("no markers shown");
    for (auto _ : state) {
        state.PauseTiming();
        world.controller->DestroyAll();
        world.engine.StepFrames(1);
        state.ResumeTiming();
        world.controller->RefreshAll();
    }
}
BENCHMARK(BM_HelperRefreshShowing300MarkersAfresh);

}  // namespace
