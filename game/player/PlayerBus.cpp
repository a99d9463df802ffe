/*
 * Looks the bus up on each call: a bound one wins over the game core's, and with neither the
 * answer is null.
 */
#include "game/player/PlayerBus.h"

#include "game/core/GameCore.h"

namespace game {

namespace {
framework::EventManager* bound = nullptr;
}

framework::EventManager* PlayerBus() {
    if (bound) return bound;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

ScopedPlayerBus::ScopedPlayerBus(framework::EventManager& bus) : previous_(bound) { bound = &bus; }

// Puts back the bus bound before, so nested scopes must end in reverse order.
ScopedPlayerBus::~ScopedPlayerBus() { bound = previous_; }

} // namespace game
