#pragma once
// The inventory settings the player's contacts read: the layer of the
// equipment visuals (never picked up) and the two pick-up-on-contact switches.
// Scene and settings data; the defaults take nothing up on contact.

#include <cstdint>

namespace game {

struct InventorySettings {
    std::int32_t equipmentLayer = 25;
    // Touching a currency item's object takes it up.
    bool pickupCurrencyOnCollision = false;
    // Touching any item's object takes it up.
    bool pickupAllOnCollision = false;
};

}  // namespace game
