#pragma once
// What the death of a turret or of the turret boss tells the rest of the game:
// the quest chains count the kill, and the location is cleared when no live
// creature is left on it.

#include <string>

namespace platform {
class Object;
}

namespace game {

struct TurretKill {
    // The current location's name (the location section's; a scene started
    // directly stands in with its own name).
    static std::string LocationName();
    // Publishes one LocationClearedEvent when no live creature is registered;
    // true when it did.
    static bool PublishClearedIfLast(const platform::Object* context);
    // The quest slots and the companion chain count the kill of enemyId.
    static void CountKill(const std::string& enemyId);
};

} // namespace game
