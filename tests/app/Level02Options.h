#pragma once
// A headless run of the forest location from the shipped content; each test
// adds its frames or its play script.

#include "app/GameRun.h"

namespace apptest {

inline hollowfield::AppOptions Level02Options() {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.scene = "Level02";
    return options;
}

} // namespace apptest
