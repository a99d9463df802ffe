// The executable: parses the command line, finds the content pack and the data
// folder, starts the engine on the first scene of the build list (or --scene),
// whose composition root starts the game, runs the frame loop until --frames
// ends it, the player quits or SIGINT/SIGTERM arrives, and quits the engine: the
// quit is a save point, after which the preferences are committed. Warnings and
// errors of every run also go to <data>/hollowfield.log (the last runs kept).

#include <chrono>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "app/LaunchCount.h"
#include "game/GameTypes.h"
#include "game/core/GameBootstrap.h"
#include "platform/assets/ContentFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RunLogFile.h"

namespace {

volatile std::sig_atomic_t gQuitRequested = 0;

void RequestQuit(int) { gQuitRequested = 1; }

// Headless frames run back to back on the engine's manual clock (1/30 s each);
// otherwise frames are paced at 60 a second and the engine reads the wall clock.
void RunFrames(platform::Engine& engine, const hollowfield::AppOptions& options) {
    const int limit = options.frames.value_or(options.headless ? 1 : -1);
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; (limit < 0 || frame < limit) && !gQuitRequested && !engine.HasQuit(); ++frame) {
        if (!options.headless) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
        engine.Step();
    }
}

int RunGame(const hollowfield::AppOptions& options, const std::filesystem::path& dataFolder) {
    using namespace platform;
    const std::filesystem::path contentFolder = ContentFolder::Find(ContentSearch::ForThisProcess(options.contentDir));

    auto prefs = SqlitePreferences::OpenInFolder(dataFolder);
    const std::filesystem::path prefsPath = prefs->Path();

    EngineOptions engineOptions;
    engineOptions.contentDir = contentFolder;
    engineOptions.dataDir = dataFolder;
    engineOptions.clock = options.headless ? EngineClock::Manual : EngineClock::Wall;
    engineOptions.preferences = std::move(prefs);
    Engine engine(std::move(engineOptions));
    game::RegisterGameComponents();

    if (!options.headless) Log::Info("[App] This build has no window yet; running without one (Ctrl+C quits)");

    AsyncOperation* load = options.scene ? SceneManager::LoadSceneAsync(*options.scene) : SceneManager::LoadSceneAsync(0);
    if (!load) return 1;

    const int launch = hollowfield::CountLaunch();

    RunFrames(engine, options);
    if (load->failed) return 1;

    // Quit sends the application-quit callbacks, saves the preferences and
    // destroys every object.
    engine.Quit();
    if (engine.Preferences().HasUnsavedChanges()) return 1;
    std::cout << "Saved to " << prefsPath.string() << " (launch " << launch << ")\n";
    return 0;
}

int Run(const hollowfield::AppOptions& options) {
    using namespace platform;
    const std::filesystem::path dataFolder =
        DataFolder::Prepare(options.dataDir, DataFolder::Environment::FromProcess());
    // Kept also when the game switches the console off, and until the last error is written.
    RunLogFile logFile(dataFolder, "hollowfield");
    try {
        return RunGame(options, dataFolder);
    } catch (const std::exception& error) {
        Log::Error(std::string("[App] ") + error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    hollowfield::AppOptions options;
    if (auto exitCode = hollowfield::ParseAppOptions(argc, argv, options)) return *exitCode;

    // The level filters the console only: the log file always takes warnings and errors.
    platform::StderrLogSink console(options.logLevel);
    platform::ScopedLogSink consoleScope(console);
    // A log level asked for on the command line is kept on in every build.
    if (options.logLevelGiven) game::GameBootstrap::SetSilencesDebugLog(false);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[App] ") + error.what());
        return 1;
    }
}
