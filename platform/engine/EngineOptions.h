#pragma once
// How an Engine is set up. The engine never searches for its folders: the
// composition root (the app, a test fixture) gives them.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PreferencesStore.h"

namespace platform {

enum class EngineClock {
    Manual,  // real time advances by the delta given to Step (tests, headless runs)
    Wall,    // real time is read from the steady clock; Step() measures the delta
};

struct EngineOptions {
    // The content pack: scenes/, resources/, settings/ ... Scenes are listed in
    // contentDir/scenes/build.json; a missing file means an empty build list.
    std::filesystem::path contentDir;
    // Where saves go; the SQLite preferences file lives here.
    std::filesystem::path dataDir;
    EngineClock clock = EngineClock::Manual;
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The preferences store. When null, the engine opens prefs.sqlite in dataDir
    // if persistentPreferences is set, and otherwise keeps them in memory.
    std::unique_ptr<PreferencesStore> preferences;
    bool persistentPreferences = false;
    // Identity of the product, for Application and save paths.
    std::string productName = "Hollowfield";
    std::string identifier = "com.hollowfield.game";
};

}  // namespace platform
