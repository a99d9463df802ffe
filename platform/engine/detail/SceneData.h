#pragma once
// The engine's record of one scene: which objects are its roots, in order.

#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace platform::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    std::vector<GameObject*> roots;
    // Staging scenes hold objects being built (a load's parse frame, an
    // Instantiate's copy): their objects are inactive in the hierarchy and
    // invisible to look-ups until moved out or activated.
    bool staging = false;
    bool loaded = false;
    bool survive = false;  // the DontDestroyOnLoad scene

    Scene Handle() const { return Scene{name, buildIndex, handle}; }
};

}  // namespace platform::detail
