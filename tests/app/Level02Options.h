#pragma once
// A headless run of a shipped scene (the forest location by default) from the
// shipped content; each test adds its frames or its play script.

#include <string>

#include "app/GameRun.h"

namespace apptest {

inline hollowfield::AppOptions SceneOptions(std::string scene) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.scene = std::move(scene);
    return options;
}

inline hollowfield::AppOptions Level02Options() { return SceneOptions("Level02"); }

} // namespace apptest
