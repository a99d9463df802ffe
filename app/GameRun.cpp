#include "app/GameRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/LaunchCount.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/state/TutorialManager.h"
#include "platform/assets/ContentFolder.h"
#include "platform/device/GameServicesPlatform.h"
#include "platform/device/PromptAvailability.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/net/Ping.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Log.h"
#include "screens/ScreenTypes.h"
#include "screens/startup/CloudInitialSceneLoader.h"
#ifdef HF_HAVE_RENDER
#include "platform/render/RenderModule.h"
#endif

namespace hollowfield {

namespace {

volatile std::sig_atomic_t gQuitRequested = 0;

#ifdef HF_HAVE_RENDER
// The window front end, opened the first time a run draws; null (logged) when
// its module cannot be loaded.
const platform::render_backend::Table* FrontEnd() {
    std::string error;
    const platform::render_backend::Table* table = platform::RenderModule::Get(error);
    if (!table) platform::Log::Error("[App] " + error);
    return table;
}

// An off-screen renderer made by the front end's module.
struct RendererDeleter {
    const platform::render_backend::Table* frontEnd = nullptr;
    void operator()(void* renderer) const { frontEnd->destroyRenderer(renderer); }
};
using OffscreenRenderer = std::unique_ptr<void, RendererDeleter>;
#endif

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kFramesPerSecond = 30;  // the manual clock's step

// The headless frame clock of timed dispatcher work (task delays): the frames
// stepped so far, at 1/30 s each. Any thread may read it.
std::atomic<std::int64_t> gHeadlessFrames{0};

platform::MainThreadDispatcher::Clock::time_point HeadlessNow() {
    return platform::MainThreadDispatcher::Clock::time_point(
        std::chrono::nanoseconds(gHeadlessFrames.load() * 1'000'000'000 / kFramesPerSecond));
}

// Puts the dispatcher's delays on the frame clock for the life of a headless
// run (outliving its engine), and back on the steady clock after it.
struct HeadlessDelays {
    explicit HeadlessDelays(bool headless) : on(headless) {
        if (!on) return;
        gHeadlessFrames = 0;
        platform::MainThreadDispatcher::SetClock(&HeadlessNow);
    }
    ~HeadlessDelays() {
        if (on) platform::MainThreadDispatcher::SetClock(nullptr);
    }
    HeadlessDelays(const HeadlessDelays&) = delete;
    HeadlessDelays& operator=(const HeadlessDelays&) = delete;
    bool on;
};

bool ScriptAskedToQuit() {
    const platform::InputSystem* input = platform::InputSystem::CurrentOrNull();
    return input && input->QuitRequested();
}

// Headless frames run back to back on the engine's manual clock (1/30 s each):
// --frames of them, else until the script of --play ends, else as many as the
// frame --screenshot-frame asks to capture, else one.
int RunHeadless(platform::Engine& engine, const AppOptions& options, const std::function<void()>& afterFrame,
                const platform::DateTime& start) {
    const platform::InputSystem* input = platform::InputSystem::CurrentOrNull();
#ifdef HF_HAVE_RENDER
    const platform::render_backend::Table* frontEnd = nullptr;
    OffscreenRenderer renderer;
    if (options.screenshot) {
        frontEnd = FrontEnd();
        if (!frontEnd) return 1;
        renderer = OffscreenRenderer(frontEnd->createRenderer(engine), RendererDeleter{frontEnd});
        if (options.screenshotFrame) {
            frontEnd->setDrawEveryFrame(renderer.get(), false);
            frontEnd->captureFrame(renderer.get(), *options.screenshotFrame, *options.screenshot);
        }
    }
#else
    if (options.screenshot) {
        platform::Log::Error("[App] This build has no renderer (SDL was not found); --screenshot cannot draw");
        return 1;
    }
#endif
    const bool untilScriptEnds = options.play && !options.frames;
    const int limit = options.frames.value_or(options.screenshotFrame.value_or(1));
    for (int frame = 0; !gQuitRequested && !engine.HasQuit(); ++frame) {
        if (untilScriptEnds ? !input->ScriptsRunning() : frame >= limit) break;
        platform::DeviceClock::SetUtcNow(start.AddTicks(static_cast<std::int64_t>(frame + 1) * kTicksPerSecond / kFramesPerSecond));
        engine.Step();
        gHeadlessFrames = frame + 1;
        if (afterFrame) afterFrame();
        if (ScriptAskedToQuit()) break;
    }
#ifdef HF_HAVE_RENDER
    if (renderer) {
        if (options.screenshotFrame && !frontEnd->captured(renderer.get())) {
            platform::Log::Error("[App] Frame " + std::to_string(*options.screenshotFrame) +
                                 " was not reached; no screenshot written");
            return 1;
        }
        if (!options.screenshotFrame && !frontEnd->savePng(renderer.get(), *options.screenshot)) return 1;
    }
#endif
    return 0;
}

int RunWindow(platform::Engine& engine, const AppOptions& options) {
#ifdef HF_HAVE_RENDER
    platform::WindowOptions window;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    window.screenshotFrame = options.screenshotFrame;
    window.keepRunning = [] { return !gQuitRequested; };
    if (options.present) window.present = *options.present;
    window.vsync = options.vsync;
    // Printed whatever the log level: it was asked for.
    if (options.frameTimes) window.reportFrameTimes = [](const std::string& report) { std::cout << report << std::endl; };
#ifndef NDEBUG
    window.developerPanels = true;  // a developer build hosts the developer panels
#endif
    const platform::render_backend::Table* frontEnd = FrontEnd();
    return frontEnd ? frontEnd->runWindow(engine, window) : 1;
#else
    (void)engine;
    (void)options;
    platform::Log::Error("[App] This build has no window (SDL was not found); run with --headless");
    return 1;
#endif
}

}  // namespace

void RequestGameQuit() { gQuitRequested = 1; }

int RunGame(const AppOptions& options, const std::filesystem::path& dataFolder,
            const std::function<void()>& afterFrame) {
    using namespace platform;
    gQuitRequested = 0;
    const std::filesystem::path contentFolder = ContentFolder::Find(ContentSearch::ForThisProcess(options.contentDir));
    // Read before anything starts, so that a bad script costs no run.
    std::optional<InputScript> script;
    if (options.play) {
        try {
            script = InputScript::FromFile(options.play->string());
        } catch (const FormatError& error) {
            Log::Error(std::string("[App] ") + error.what());
            return 1;
        }
    }

#ifdef HF_HAVE_RENDER
    // A run that draws opens the window front end first, so that a module that
    // cannot be loaded costs no run.
    if ((!options.headless || options.screenshot) && !FrontEnd()) return 1;
#endif

    // A headless run is the same run however fast the machine: its dates
    // (below) and its delays follow the frames, not the wall clock.
    HeadlessDelays delays(options.headless);
    // Only a window can ask the player the start-up's questions (the terms,
    // the sign-in choice); a run without one takes their settings' answers.
    platform::ScopedPromptAvailability prompts(!options.headless);
    // A run in a process that ran the game before draws what a new process would,
    // and meets the device services as a new process does: no one signed in yet,
    // so the sign-in and its delay come in the same frames in every run.
    Random::InitState(0);
    GameServicesPlatform::Reset();
    PingScript::Reset();
    auto prefs = SqlitePreferences::OpenInFolder(dataFolder);
    const std::filesystem::path prefsPath = prefs->Path();

    EngineOptions engineOptions;
    engineOptions.contentDir = contentFolder;
    engineOptions.dataDir = dataFolder;
    engineOptions.clock = options.headless ? EngineClock::Manual : EngineClock::Wall;
    engineOptions.preferences = std::move(prefs);
    Engine engine(std::move(engineOptions));
    game::screens::RegisterScreens();
    game::RegisterGameComponents();
    // The example scene's application reads the framework's own balance and
    // settings assets.
    framework::RegisterFrameworkAssetTypes(engine.Assets());
    game::GameBootstrap::SetServiceSettingsOverride(options.serviceSettings);
    // Before the first scene wakes its developer canvases.
    game::DeveloperMode::SetEnabled(options.developer);
    // Before the tutorial manager reads its state in the start scene.
    game::TutorialManager::PassBunkerTutorialOver(options.passTutorial);

    // The start scene boots the game (bootstrap, game core, inventory, save
    // points); a --scene load is queued behind it and runs once it has loaded.
    AsyncOperation* load = SceneManager::LoadSceneAsync(0);
    if (!load) return 1;
    AsyncOperation* sceneLoad = nullptr;
    // The start scene hands over to its first gameplay scene only when the
    // command line names none.
    ui::CloudInitialSceneLoader::SetFirstSceneChosenByCaller(options.scene.has_value());
    // Naming the start scene itself asks for it once: a second copy would boot
    // the game's services twice.
    if (options.scene && *options.scene != SceneManager::GetSceneNameByBuildIndex(0)) {
        sceneLoad = SceneManager::LoadSceneAsync(*options.scene);
        if (!sceneLoad) return 1;
    }
    if (script) script->Play();

    const int launch = CountLaunch();

    // A headless frame is 1/30 s of game time however fast it runs, so the
    // device clock (the source of the game's dates: trips, cooldowns, energy)
    // is frozen at the run's start and moved on with the frames, up to and
    // through the quit; a caller that froze it already chose the start, and
    // --start-time chooses it in UTC (the local offset then is zero too, so
    // the run is the same in any time zone).
    const DateTime start = options.startTime.value_or(DeviceClock::UtcNow());
    std::optional<ScopedDeviceClock> frameClock;
    if (options.headless)
        frameClock.emplace(options.startTime ? TimeSpan() : DeviceClock::LocalOffset(), start);

    int code = options.headless ? RunHeadless(engine, options, afterFrame, start) : RunWindow(engine, options);
    if (load->failed || (sceneLoad && sceneLoad->failed)) code = 1;
    if (const InputSystem* input = InputSystem::CurrentOrNull(); input && input->ScriptError()) code = 1;

    // Quit sends the application-quit callbacks, saves the preferences and
    // destroys every object (the window may have quit already).
    engine.Quit();
    if (engine.Preferences().HasUnsavedChanges()) return 1;
    std::cout << "Saved to " << prefsPath.string() << " (launch " << launch << ")\n";
    return code;
}

}  // namespace hollowfield
