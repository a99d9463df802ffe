// A frame of the tutorial bunker on a first start: the scenario watching its
// three walkers (the third brought on by its cutscene), the compass shown and
// turning toward its point after the player, and the first hint's highlight
// open over the darkened screen.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/tutorial/TutorialScenario.h"

namespace {

void BM_TutorialBunkerFrame(benchmark::State& state) {
    benchgame::BenchGameOptions options;
    options.beforeStart = [] { game::TutorialManager::PassBunkerTutorialOver(false); };
    benchgame::BenchGame game(options);
    platform::Engine& engine = game.Engine();
    engine.RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "bunker_tutorial" &&
                   game::hud::TutorialScenario::Instance() && game::PlayerMainCharacterController::Instance();
        },
        600);
    engine.StepFrames(5);
    game::hud::TutorialScenario* scenario = game::hud::TutorialScenario::Instance();
    if (scenario && scenario->cutscenes.size() == 3 && scenario->Compass()) {
        // Played as the scene plays it: the pointer stays aimed at its first point.
        scenario->cutscenes[2].Get()->Play();
        engine.StepFrames(3);
    }
    if (!scenario || scenario->EnemyCount() != 3) {
        state.SkipWithError("the tutorial bunker did not start with its three walkers");
        return;
    }
    // The home has no compass: the bunker is where its frame costs.
    game::CompassTracking* compass = scenario->Compass();
    if (!compass || !compass->GetGameObject().ActiveSelf() || !compass->Target()) {
        state.SkipWithError("the tutorial bunker's compass is not shown aimed at its point");
        return;
    }
    for (auto _ : state) engine.Step();
    state.counters["enemies"] = static_cast<double>(scenario->EnemyCount());
}
BENCHMARK(BM_TutorialBunkerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
