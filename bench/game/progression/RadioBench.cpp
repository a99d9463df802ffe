// The radio window and the quest target registry. A dial frame: the shipped
// home's radio window shown, one engine frame in which the window reads the
// drag stick, turns the dial and tunes (OnTuned), alternating between the
// trader's band and the static so that every frame changes contact and
// repaints the line. FindNearest: one look-up among 200 markers under one key.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/game/BenchGame.h"
#include "game/progression/quests/targets/QuestTarget.h"
#include "game/progression/quests/targets/QuestTargetController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/DragStick.h"
#include "screens/radio/RadioUI.h"
#include "ui/windows/UIWindow.h"

namespace {

void BM_RadioDialFrameWithOnTuned(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 600);
    engine.StepFrames(2);
    game::radio::RadioUI* radio = game::radio::RadioUI::Current();
    game::windows::UIWindow* window = radio ? radio->GetComponent<game::windows::UIWindow>() : nullptr;
    if (!window) {
        state.SkipWithError("the home has no radio window");
        return;
    }
    window->Show();
    engine.StepFrames(2);
    // Up takes hold of the dial at 0; up-left (315) turns it to 45, the trader's band.
    game::hud::DragStick::DragStickValue = {0, 1};
    engine.StepFrames(1);
    bool trader = false;
    std::int64_t tuned = 0;
    for (auto _ : state) {
        trader = !trader;
        game::hud::DragStick::DragStickValue = trader ? platform::Vector2{-1, 1} : platform::Vector2{0, 1};
        engine.StepFrames(1);
        tuned += radio->CurrentContact() == (trader ? game::RadioMessageType::Trader : game::RadioMessageType::None);
    }
    game::hud::DragStick::DragStickValue = {0, 0};
    // The share of frames whose contact was the one the stick asked for (1 when every frame tuned).
    state.counters["tuned"] = static_cast<double>(tuned) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RadioDialFrameWithOnTuned)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_QuestTargetFindNearestAmong200(benchmark::State& state) {
    platform::Engine engine{platform::EngineOptions{}};
    auto& controller = platform::GameObject::Create("QuestTargets").AddComponent<game::QuestTargetController>();
    controller.Inject();
    for (int i = 0; i < 200; ++i) {
        platform::GameObject& marker = platform::GameObject::Create("Marker" + std::to_string(i));
        marker.SetActive(false);
        marker.GetTransform().SetPosition({static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f});
        marker.AddComponent<game::QuestTarget>().keys = {"zombie"};
        marker.SetActive(true);
    }
    platform::Transform* nearest = nullptr;
    for (auto _ : state) {
        nearest = controller.FindNearest("zombie", {31.0f, 0, 14.0f});
        benchmark::DoNotOptimize(nearest);
    }
    state.counters["markers"] = static_cast<double>(controller.Targets("zombie").size());
}
BENCHMARK(BM_QuestTargetFindNearestAmong200)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
