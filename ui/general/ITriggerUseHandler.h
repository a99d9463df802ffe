#pragma once
// A component that acts when the player uses the trigger on its object. The
// trigger asks every active handler of its object in turn until one answers
// true; a handler that answers false lets the others run as well.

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

}  // namespace game::general
