#pragma once
// Headless runs of the shipped game from the shipped content: of the start
// scene alone, of a scene after it, or of the forest location; each test adds
// its frames or its play script.

#include <string>

#include "app/GameRun.h"
#include "tests/SourcePaths.h"

namespace apptest {

// The start scene alone. The first-game tutorial bunker is passed over, so a
// fresh data folder starts at the home as a returning player's does; a test
// of the bunker itself sets passTutorial back to false.
inline hollowfield::AppOptions StartOptions() {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    return options;
}

// The same for a given number of frames.
inline hollowfield::AppOptions StartOptions(int frames) {
    hollowfield::AppOptions options = StartOptions();
    options.frames = frames;
    return options;
}

inline hollowfield::AppOptions SceneOptions(std::string scene) {
    hollowfield::AppOptions options = StartOptions();
    options.scene = std::move(scene);
    return options;
}

inline hollowfield::AppOptions Level02Options() { return SceneOptions("Level02"); }

} // namespace apptest
