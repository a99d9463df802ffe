/*
 * The first text passes whatever the clock reads; refused ones never extend the wait.
 */
#include "game/locations/interactables/MessageThrottle.h"

namespace game {

bool MessageThrottle::Allow(float now) {
    if (shown_ && now - lastShown_ <= interval_) return false;
    shown_ = true;
    lastShown_ = now;
    return true;
}

} // namespace game
