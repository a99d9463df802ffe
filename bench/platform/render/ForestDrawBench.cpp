// Drawing a frame of the forest (Level02) off-screen at the headless screen
// size (1920 x 1080): the game runs headless from the shipped content until
// the forest has settled, then each iteration draws the current frame (the
// world through the main camera, then the canvases) with a FrameRenderer.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/GameRun.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/FrameRenderer.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"

namespace {

class DrawBenchFolder {
public:
    DrawBenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-forest-draw-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~DrawBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

constexpr int kSettleFrames = 90;  // the load, the fade and the spawner's first wave

void ForestDrawOffscreen(benchmark::State& state) {
    DrawBenchFolder folder;
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet, true);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc));
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.scene = "Level02";
    options.frames = 1'000'000;
    int settled = 0;
    hollowfield::RunGame(options, folder.Path(), [&] {
        auto* saves = game::LocationSaveManager::Instance();
        const bool inForest = platform::SceneManager::GetActiveScene().name == "Level02" && saves && saves->IsLoaded();
        if (!inForest || ++settled < kSettleFrames) return;
        platform::FrameRenderer renderer(platform::Engine::Current());
        renderer.SetDrawEveryFrame(false);
        renderer.Draw();  // the surface, fonts and textures are made once
        for (auto _ : state) renderer.Draw();
        state.counters["width"] = renderer.Width();
        state.counters["height"] = renderer.Height();
        hollowfield::RequestGameQuit();
    });
}
BENCHMARK(ForestDrawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
