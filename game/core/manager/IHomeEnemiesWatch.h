#pragma once
// The game manager's watch over the home location's creatures, as the scene
// controller starts and stops it. The watch itself reads the location's
// creatures, so it lives with the locations (HomeEnemiesWatch); the
// composition root makes it (GameManagerFeatures.h).

#include "platform/runtime/Routine.h"

namespace game {

class IHomeEnemiesWatch {
public:
    virtual ~IHomeEnemiesWatch() = default;
    // Waits a while after the home scene has loaded, then watches its creatures.
    virtual platform::Routine Run() = 0;
    // Forgets the creatures; no death reaches the watch afterwards.
    virtual void Stop() = 0;
};

} // namespace game
