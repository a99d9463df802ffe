// One night frame at the home: the day-night controller lighting the scene,
// the night guest finding its way to the base, and ten wave zombies pressing
// against a row of walls on their way to the target.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/locations/raiders/WallModelSet.h"
#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/daynight/DayNightController.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

void BM_HomeNightFrame(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300);
    engine.StepFrames(5);
    auto* waves = game::ZombieWaveControl::Instance();
    auto* guests = platform::FindObjectOfType<game::NightGuestsControl>();
    if (!waves || !guests || !game::DayNightController::Instance()) {
        state.SkipWithError("no wave control, night guests or day-night cycle at home");
        return;
    }
    // A row of walls across the zombies' way from the spawn point to the base.
    for (int i = 0; i < 10; ++i) {
        platform::GameObject& wall = platform::GameObject::Create("Wall");
        wall.GetTransform().SetPosition(platform::Vector3(14.0f + i, 0, 16));
        wall.AddComponent<game::WallModelSet>();
        platform::GameObject& touch = platform::GameObject::Create("WallTouch");
        touch.SetTag(game::WallModelSet::kTouchTag);
        touch.GetTransform().SetParent(&wall.GetTransform(), false);
        auto& box = touch.AddComponent<platform::BoxCollider>();
        box.isTrigger = true;
    }
    game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(0.95f);
    engine.Step();
    guests->forceSpawn = true;
    platform::PlayerPrefs::SetInt(game::ZombieWaveControl::kZombieCountKey, 10);
    waves->StartZombieWave();
    engine.StepFrames(3);
    for (auto _ : state) {
        // Midnight holds: every frame is a night frame.
        game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(0.95f);
        engine.Step();
    }
    state.counters["zombies"] = static_cast<double>(waves->AliveZombies());
    state.counters["guest"] = guests->Guest() ? 1 : 0;
}
BENCHMARK(BM_HomeNightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
