// What a shipped scene costs to load, beside the JSON parse of its own file.
// The game is booted once; each round loads the scene through the scene
// manager again (so the previous copy's teardown is included) and times the
// frames from the request to the operation's end: building the objects, their
// wake and enable callbacks, the scene-loaded listeners (the walkable mesh
// among them). The peer parses the same file's text, read beforehand.
// "first_ms" is the first timed load: a scene not yet loaded in the run bakes
// its walkable mesh from nothing (the home was loaded at the start).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/game/BenchGame.h"
#include "platform/engine/SceneFile.h"
#include "tests/SourcePaths.h"

namespace {

std::filesystem::path SceneFileOf(const std::string& scene) {
    return std::filesystem::path(HF_CONTENT_DIR) / "scenes" / (scene + ".json");
}

void SceneLoad(benchmark::State& state, const std::string& scene) {
    benchgame::BenchGame game;
    if (!game.Booted()) {
        state.SkipWithError("the game did not start");
        return;
    }
    platform::Engine& engine = game.Engine();
    int frames = 0;
    double first = -1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform::AsyncOperation* op = platform::SceneManager::LoadSceneAsync(scene);
        while (op && !op->isDone && frames < 1'000'000) {
            engine.Step();
            ++frames;
        }
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (first < 0) first = seconds;
        if (!op || op->failed) {
            state.SkipWithError("the scene did not load");
            return;
        }
        // The scene's first frames (its starts) run untimed before the next load.
        engine.StepFrames(2);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["first_ms"] = first * 1000;
}

void SceneParsePeer(benchmark::State& state, const std::string& scene) {
    std::ifstream in(SceneFileOf(scene), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    for (auto _ : state) {
        nlohmann::ordered_json document;
        if (!platform::SceneFile::Parse(json, scene, document)) {
            state.SkipWithError("the scene file is not JSON");
            return;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}

BENCHMARK_CAPTURE(SceneLoad, Locations, std::string("Locations"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(SceneParsePeer, Locations, std::string("Locations"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Level02, std::string("Level02"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(SceneParsePeer, Level02, std::string("Level02"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, HomeLocation, std::string("HomeLocation"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(SceneParsePeer, HomeLocation, std::string("HomeLocation"))->Unit(benchmark::kMillisecond);

}  // namespace
