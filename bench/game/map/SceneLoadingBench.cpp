// A change to the world map scene through the game's scene loader, with both
// pauses at 0: from the request on the bus to SceneLoaded, on the shipped
// content (the map builds its locations from the shipped tables). Each round
// first goes to the home scene untimed, so every timed load is a real change.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "framework/events/EventManager.h"
#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/events/GameEvents.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "screens/ScreenTypes.h"
#include "tests/SourcePaths.h"

namespace {

class LoadWatcher : public platform::Object {
public:
    int loaded = 0;
    void OnLoaded(const game::SceneLoaded&) { ++loaded; }
};

platform::EngineOptions Options(const std::filesystem::path& dataDir) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = dataDir;
    return options;
}

// Steps until one more SceneLoaded; the frames it took.
int LoadAndWait(platform::Engine& engine, framework::EventManager& bus, LoadWatcher& watcher, const char* scene) {
    const int before = watcher.loaded;
    bus.Publish(game::SceneLoadRequest(scene));
    int frames = 0;
    while (watcher.loaded == before && frames < 100) {
        engine.Step();
        ++frames;
    }
    return frames;
}

void BM_SceneChangeToWorldMap(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    {
        platform::MemoryLogSink quiet;
        platform::ScopedLogSink capture(quiet);
        platform::Engine engine(Options(pattern));
        game::screens::RegisterScreens();
        game::RegisterGameComponents();
        platform::SceneManager::LoadScene(0);
        engine.RunUntil([] { return game::GameBootstrap::Instance() && game::GameBootstrap::Instance()->StartupDone(); },
                        30);
        engine.StepFrames(2);
        auto* loader = platform::FindObjectOfType<game::SceneLoadingController>();
        if (!loader) std::abort();
        loader->preloadDuration = 0;
        loader->afterLoadingDuration = 0;
        framework::EventManager& bus = *game::GameBootstrap::Instance()->GetEventManager();
        LoadWatcher watcher;
        bus.Subscribe<game::SceneLoaded>(&watcher, &LoadWatcher::OnLoaded);
        int frames = 0;
        for (auto _ : state) {
            state.PauseTiming();
            LoadAndWait(engine, bus, watcher, "HomeLocation");
            engine.StepFrames(2);
            state.ResumeTiming();
            frames += LoadAndWait(engine, bus, watcher, "Locations");
        }
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
        engine.Quit();
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_SceneChangeToWorldMap)->Unit(benchmark::kMicrosecond);

} // namespace
