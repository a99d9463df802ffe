#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/building/debug/DebugWndController.h"
#include "game/core/developer/DeveloperMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"

namespace {

// The base panel of a developer's run at the shipped home switched on: it
// makes its 74 resource buttons and one button per furniture blueprint. The
// frame that destroys the previous buttons is not timed.
void BM_DebugBasePanelEnableBuildsItsButtons(benchmark::State& state) {
    game::ScopedDeveloperMode developer(true);
    benchgame::BenchGame game;
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    game.Engine().StepFrames(2);
    auto panels = platform::FindObjectsOfType<game::DebugWndController>(true);
    if (panels.size() != 1) {
        state.SkipWithError("no base panel at home");
        return;
    }
    platform::GameObject& panel = panels.front()->GetGameObject();
    for (auto _ : state) {
        state.PauseTiming();
        panel.SetActive(false);
        game.Engine().StepFrames(1);
        state.ResumeTiming();
        panel.SetActive(true);
    }
}
BENCHMARK(BM_DebugBasePanelEnableBuildsItsButtons)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
