// Drawing a frame of the forest (Level02) off-screen at the headless screen
// size (1920 x 1080): the shipped scene file loaded into an engine of the
// engine layer alone (the game's own components are left out as unknown, so
// its scripts do not run, but everything the scene and its prefabs place to
// be drawn is there: the ground, the crates, trees, creatures and canvases,
// the camera and the lights), then each iteration draws the frame (the world
// through the main camera, then the canvases) with a FrameRenderer.
// ForestDrawWindow runs the same frames in the window front end at the
// window's first size (1280 x 720), once for each way of showing a frame, and
// prints the window's frame-time report (simulation, drawing, present).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ObjectApi.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/WindowFrontEnd.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace platform::bench {

namespace {

void ForestDrawOffscreen(benchmark::State& state) {
    Log::SetEnabled(false);
    {
        EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = std::filesystem::temp_directory_path();
        Engine engine(std::move(options));
        Screen::SetResolution(1920, 1080, false);
        FrameRenderer renderer(engine);
        renderer.SetDrawEveryFrame(false);
        SceneManager::LoadScene("Level02");
        engine.StepFrames(5);
        renderer.Draw();  // the surface, fonts and textures are made once
        for (auto _ : state) renderer.Draw();
        state.counters["renderers"] = static_cast<double>(FindObjectsOfType<Renderer>().size());
    }
    Log::SetEnabled(true);
}
BENCHMARK(ForestDrawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Frames drawn in the window before the figures start: the surface, fonts and
// textures are made in the first.
constexpr int kWindowWarmUpFrames = 5;

// The ways a frame reaches the window (WindowOptions::present), by the
// benchmark's argument.
const char* const kPresentPaths[] = {"surface", "surface-accelerated", "renderer:software", "renderer:opengl",
                                     "renderer:opengles2"};

void ForestDrawWindow(benchmark::State& state) {
    const std::string present = kPresentPaths[state.range(0)];
    state.SetLabel(present);
    if (!WindowFrontEnd::DisplayAvailable()) {
        state.SkipWithError("no display to open a window on; run under a virtual display (xvfb-run -a)");
        return;
    }
    Log::SetEnabled(false);
    {
        EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = std::filesystem::temp_directory_path();
        options.clock = EngineClock::Wall;  // as the window runs the game
        Engine engine(std::move(options));
        SceneManager::LoadScene("Level02");
        engine.StepFrames(5);
        // Counted now: the end of the run quits the engine, which destroys them.
        const auto renderers = static_cast<double>(FindObjectsOfType<Renderer>().size());

        WindowOptions window;
        // The window's own first size, as the game opens it.
        window.present = present;
        std::string report;
        window.reportFrameTimes = [&report](const std::string& text) { report = text; };
        // Unpaced: a turn waits for nothing but its own work.
        window.frameRate = 1'000'000;
        // Asked once a turn, before the turn's frame: the time between two
        // questions is one frame stepped, drawn and shown.
        int turns = 0;
        bool finished = false;
        window.keepRunning = [&] {
            if (++turns <= kWindowWarmUpFrames) return true;
            finished = !state.KeepRunning();
            return !finished;
        };
        WindowFrontEnd frontEnd(engine, std::move(window));
        const int code = frontEnd.Run();
        if (!finished) {
            state.SkipWithError(code != 0 ? "the window could not be opened or run"
                                          : "the window closed before the figures were taken");
            while (state.KeepRunning()) {
            }
        }
        state.counters["renderers"] = renderers;
        // The split of a frame into simulation, drawing and present.
        if (!report.empty()) std::printf("%s: %s\n", present.c_str(), report.c_str());
    }
    Log::SetEnabled(true);
}
BENCHMARK(ForestDrawWindow)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

}  // namespace platform::bench
