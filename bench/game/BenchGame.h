#pragma once
// The shipped game booted for a benchmark: a data folder of its own (removed
// afterwards), a quiet log, the engine on the shipped content with the screens
// and game components registered, and the start scene run until the game's
// start-up is done and its manager exists. The first-game tutorial bunker is
// passed over, so a fresh folder starts at the home. What a benchmark measures
// comes after; `beforeStart` runs just before the start scene loads (stored
// data a run should find).

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "game/GameBootstrap.h"
#include "game/GameTypes.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/core/state/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "screens/ScreenTypes.h"
#include "tests/SourcePaths.h"

namespace benchgame {

class BenchDataFolder {
public:
    BenchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct BenchGameOptions {
    // Preferences in the SQLite file rather than in memory (save points write it).
    bool persistentPreferences = false;
    std::function<void()> beforeStart;
    // A content pack other than the shipped one (a benchmark's enlarged copy).
    std::filesystem::path contentDir;
};

class BenchGame {
public:
    explicit BenchGame(BenchGameOptions options = {})
        : capture_(quiet_), engine_(EngineOptionsFor(data_.Path(), options.persistentPreferences, options.contentDir)) {
        game::screens::RegisterScreens();
        game::RegisterGameComponents();
        game::TutorialManager::PassBunkerTutorialOver(true);
        if (options.beforeStart) options.beforeStart();
        platform::SceneManager::LoadScene(0);
        engine_.RunUntil(
            [] {
                auto* root = game::GameBootstrap::Instance();
                return root && root->StartupDone() && game::GameManager::Instance();
            },
            30);
    }
    ~BenchGame() {
        if (!engine_.HasQuit()) engine_.Quit();
        game::TutorialManager::PassBunkerTutorialOver(false);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    platform::Engine& Engine() { return engine_; }
    bool Booted() const { return game::GameManager::Instance() != nullptr; }

    // The engine options of a benchmark's game over a data folder.
    static platform::EngineOptions EngineOptionsFor(const std::filesystem::path& dataDir, bool persistent,
                                                   const std::filesystem::path& contentDir = {}) {
        platform::EngineOptions options;
        options.contentDir = contentDir.empty() ? std::filesystem::path(HF_CONTENT_DIR) : contentDir;
        options.dataDir = dataDir;
        options.persistentPreferences = persistent;
        return options;
    }

private:
    // Declared first: the folder goes only after the engine has closed its files.
    BenchDataFolder data_;
    platform::MemoryLogSink quiet_;
    platform::ScopedLogSink capture_;
    platform::Engine engine_;
};

// Travels from the start to the location `scene` and waits until it is set up
// (its settings exist and `ready` holds), then a few frames more; false when
// it never was.
inline bool EnterLocation(platform::Engine& engine, const std::string& scene, const std::function<bool()>& ready) {
    engine.StepFrames(60);
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest(scene));
    const auto entered = [&] {
        return platform::SceneManager::GetActiveScene().name == scene && game::LocationSettings::Instance() && ready();
    };
    engine.RunUntil(entered, 300);
    engine.StepFrames(5);
    return entered();
}

} // namespace benchgame
