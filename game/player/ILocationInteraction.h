#pragma once
// What the player's use key runs on a location: select the nearest thing to
// use, walk into its reach when needed, and use it. The location's
// interaction component serves it; off a location Current() is null.

#include "game/core/ServedInterface.h"

namespace game {

class PlayerMainCharacterController;

class ILocationInteraction {
public:
    static ILocationInteraction* Current() { return ServedInterface<ILocationInteraction>::Current(); }

    virtual void UseNearest(PlayerMainCharacterController& player) = 0;

protected:
    ~ILocationInteraction() = default;
    // The server answers Current() while it lives; null: none.
    static void Serve(platform::Object* server) { ServedInterface<ILocationInteraction>::Serve(server); }
};

} // namespace game
