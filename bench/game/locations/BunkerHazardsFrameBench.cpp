// A frame of the first bunker with the player standing in all of its hazards
// at once: 10 lasers cycling and checking for their hit, 20 electric zones
// hurting on their interval and 3 sets of smoke pipes puffing in turns; and
// the bunker as shipped, for comparison.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "game/locations/hazards/ElectricDamage.h"
#include "game/locations/hazards/LaserBeam.h"
#include "game/locations/hazards/SmokePipeEffect.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

// Copies of the shipped object until the scene holds count of T, all around the point.
template <class T>
void FillTo(std::size_t count, const platform::Vector3& at) {
    std::vector<T*> shipped = platform::FindObjectsOfType<T>();
    if (shipped.empty()) return;
    for (std::size_t made = shipped.size(); made < count; ++made)
        platform::Instantiate(shipped.front()->GetGameObject(), at, platform::Quaternion::Identity());
    for (T* each : platform::FindObjectsOfType<T>()) each->GetTransform().SetPosition(at);
}

// state.range(0): 1 with the hazards multiplied and the player in them, 0 the
// bunker as shipped with the player at its spawn (the frame's baseline).
void BM_BunkerHazardsFrame(benchmark::State& state) {
    const bool filled = state.range(0) == 1;
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.StepFrames(30);
    platform::SceneManager::LoadScene("bunker_01");
    engine.RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "bunker_01" && game::LocationSettings::Instance() &&
                   game::PlayerMainCharacterController::Instance();
        },
        600);
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    if (!player) {
        state.SkipWithError("the bunker did not load");
        return;
    }
    game::PlayerMainCharacterController::HealthEnabled() = false;
    const platform::Vector3 at{-2, 0, -2};
    if (filled) {
        FillTo<game::LaserBeam>(10, at);
        FillTo<game::ElectricDamage>(20, at);
        FillTo<game::SmokePipeEffect>(3, at);
        player->GetTransform().SetPosition(at);
    }
    engine.StepFrames(20);
    const auto lasers = platform::FindObjectsOfType<game::LaserBeam>().size();
    const auto zones = platform::FindObjectsOfType<game::ElectricDamage>().size();
    const auto pipes = platform::FindObjectsOfType<game::SmokePipeEffect>().size();
    if (filled && (lasers != 10 || zones != 20 || pipes != 3)) {
        state.SkipWithError("the hazards were not placed");
        return;
    }
    for (auto _ : state) engine.Step();
    game::PlayerMainCharacterController::HealthEnabled() = true;
    state.counters["lasers"] = static_cast<double>(lasers);
    state.counters["zones"] = static_cast<double>(zones);
}
BENCHMARK(BM_BunkerHazardsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
