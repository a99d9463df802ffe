#pragma once
// The bus HUD controls publish what the player pressed on. The game's core
// serves it while it is the live core (it fills this engine slot); without one
// a press is published nowhere. Declared here so that the controls need not
// know the game.

#include "platform/engine/Engine.h"

namespace framework {
class EventManager;
}

namespace game::events {

class IHudEventBus {
public:
    virtual ~IHudEventBus() = default;
    virtual framework::EventManager* HudBus() const = 0;

    // The one serving this engine, or null.
    static IHudEventBus* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IHudEventBus>() : nullptr;
    }
};

}  // namespace game::events
