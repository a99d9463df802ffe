#pragma once
// One run of the shipped game over a data folder, as the executable starts it:
// an engine on the content pack with its preferences in the data folder, the
// game's components registered, and a boot scene loaded. A test makes one run,
// changes the player's state, lets it quit (a save point), and makes a second
// run over the same folder to find the state again.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/startitems/StartItemsGiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/game/ScopedLogSwitch.h"
#include "screens/ScreenTypes.h"
#include "tests/SourcePaths.h"

namespace gametest {

class BootedGame {
public:
    // Loads `sceneFile` when given (registered as "Boot"), else the first scene of
    // the build list. `beforeLoad` runs once the game's components are
    // registered, for a test's own components. The first-game tutorial bunker
    // is passed over, as the test runs of the executable do; a test of the
    // bunker itself turns that off in `beforeLoad`.
    explicit BootedGame(const std::filesystem::path& dataDir,
                        const std::optional<std::filesystem::path>& sceneFile = std::nullopt,
                        const std::function<void()>& beforeLoad = {})
        : engine_(Options(dataDir)) {
        game::screens::RegisterScreens();
        game::RegisterGameComponents();
        game::TutorialManager::PassBunkerTutorialOver(true);
        // Runs start from an empty bag; a test of the start items turns them on in `beforeLoad`.
        game::StartItemsGiver::SetGivenInRuns(false);
        if (beforeLoad) beforeLoad();
        if (sceneFile) {
            platform::SceneManager::RegisterFile("Boot", -1, *sceneFile);
            platform::SceneManager::LoadScene("Boot");
        } else {
            platform::SceneManager::LoadScene(0);
        }
        engine_.Step();
    }
    ~BootedGame() {
        if (!engine_.HasQuit()) engine_.Quit();
        game::TutorialManager::PassBunkerTutorialOver(false);
        game::StartItemsGiver::SetGivenInRuns(true);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    // Steps until the composition root has finished starting (and, when asked,
    // the game manager exists and has run two frames); false after 30 frames.
    bool StartUp(bool waitForGameManager = false) {
        const bool started = engine_.RunUntil(
            [waitForGameManager] {
                auto* root = game::GameBootstrap::Instance();
                return root && root->StartupDone() && (!waitForGameManager || game::GameManager::Instance());
            },
            30);
        if (waitForGameManager) engine_.StepFrames(2);
        return started;
    }

    platform::Engine& Engine() { return engine_; }

private:
    static platform::EngineOptions Options(const std::filesystem::path& dataDir) {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = dataDir;
        options.persistentPreferences = true;
        return options;
    }

    // Declared first, so the switch is restored after the engine is gone.
    ScopedLogSwitch logSwitch_;

public:
    platform::MemoryLogSink log;

private:
    platform::ScopedLogSink capture_{log, true};
    platform::Engine engine_;
};

// Starts the run and steps until the home location, the first scene of a new
// game, runs; false when either takes too long.
inline bool ReachHome(BootedGame& game) {
    if (!game.StartUp(true)) return false;
    if (!game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120))
        return false;
    game.Engine().StepFrames(2);
    return true;
}

// Loads the home location and lets its first visit settle before its objects
// are read; false when it does not come.
inline bool EnterHome(BootedGame& game) {
    platform::SceneManager::LoadScene("HomeLocation");
    const bool loaded = game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::GameManager::Instance(); },
        120);
    game.Engine().StepFrames(30);
    return loaded;
}

// The one object of a kind, inactive ones included; null when there are none or several.
template <class T>
T* Only() {
    const auto found = platform::FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

// Fails the test for every error the run logged.
inline void ExpectNoErrors(const platform::MemoryLogSink& log) {
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
}

}  // namespace gametest
