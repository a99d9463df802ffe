#pragma once
// What a raider bot needs to know of the home's buildings. The buildings come
// later in the game's layers, so the game's links give these rules; without
// them a raider finds nothing to wreck.

#include <functional>
#include <string>

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

struct RaiderWreckRules {
    // The building a "Destructible" collider belongs to (its parent's), when
    // that building can be ruined; null otherwise. A broken link between the
    // collider and the building's configuration is named in `missing`
    // (" parent = null", " buildingController = null", " buildingItem = null "
    // or " buildingInventoryItem = null ").
    std::function<platform::GameObject*(platform::Collider& collider, std::string& missing)> targetOf;
    // Whether the building still has health.
    std::function<bool(platform::GameObject& building)> standing;
    // Damages the building; false once it has no health left.
    std::function<bool(platform::GameObject& building, float damage)> strike;

    static RaiderWreckRules& Current();
};

} // namespace game
