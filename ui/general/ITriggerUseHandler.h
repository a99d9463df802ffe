#pragma once
// A component that acts when the trigger on its object is used or released
// (a box filling the loot window, a station opening its crafting window). The
// trigger asks every active and enabled handler of its own object in
// component order until one answers true; a handler that answers false lets
// the others run as well. The argument is the player's object, or null when
// no player used it (UseBy, a release without a player).

namespace platform {
class GameObject;
}

namespace game::general {

class ITriggerUseHandler {
public:
    virtual ~ITriggerUseHandler() = default;
    virtual bool OnTriggerUsed(platform::GameObject* player) = 0;
    virtual bool OnTriggerUnUsed(platform::GameObject* player) = 0;
};

// The name the trigger's callers know these handlers by.
using ITriggerCallbacks = ITriggerUseHandler;

}  // namespace game::general
