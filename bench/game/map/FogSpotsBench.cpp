#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/map/fog/FogSpots.h"
#include "game/map/fog/Spot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "tests/SourcePaths.h"

namespace {

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-fog-bench";
    return options;
}

// Reveal spots spread over the map's panning range, radii 40 to 150.
void AddSpots(int count) {
    platform::RandomSource random(20270101);
    for (int i = 0; i < count; ++i) {
        platform::GameObject& object = platform::GameObject::Create("FogSpot_" + std::to_string(i));
        object.SetTag(game::Spot::kTag);
        object.GetTransform().SetPosition({random.Range(-500.0f, 500.0f), random.Range(-250.0f, 250.0f), 0});
        object.AddComponent<game::Spot>().radius = random.Range(40.0f, 150.0f);
    }
}

// What the fog does on "UPDATE_FOG_SPOTS": find the tagged spots, read them
// and drop the contained ones.
void BM_FogReadSpots(benchmark::State& state) {
    platform::Engine engine(Options());
    AddSpots(static_cast<int>(state.range(0)));
    engine.Step(platform::Engine::kDefaultDelta);
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto arrays = game::KeepUncontained(game::ReadFogPoints({}));
        kept = arrays.radii.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FogReadSpots)->Arg(500)->Unit(benchmark::kMicrosecond);

// What the fog does each frame the rig has moved: cull the kept spots to a
// 1920 x 1080 view.
void BM_FogCullSpots(benchmark::State& state) {
    platform::Engine engine(Options());
    AddSpots(static_cast<int>(state.range(0)));
    engine.Step(platform::Engine::kDefaultDelta);
    const auto kept = game::KeepUncontained(game::ReadFogPoints({}));
    const auto view = game::FogView::OfScreen(1920, 1080, game::FogScaleCoefficient(1920, 1080));
    game::FogSpotArrays visible;
    float x = 0;
    int count = 0;
    for (auto _ : state) {
        x = x > 380 ? -380 : x + 1;
        count = game::CullFogSpots(kept, {x, 0, 0}, 10, view, visible);
        benchmark::DoNotOptimize(count);
    }
    state.counters["kept"] = static_cast<double>(kept.radii.size());
    state.counters["visible"] = static_cast<double>(count);
}
BENCHMARK(BM_FogCullSpots)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
