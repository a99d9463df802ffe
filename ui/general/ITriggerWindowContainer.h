#pragma once
// A component on a trigger's object that owns the trigger's window: the
// trigger still follows the window (its closing releases the trigger) but
// neither shows nor hides it; the container does that from its use handlers.

namespace game::windows {
class UIWindow;
}

namespace game::general {

class ITriggerWindowContainer {
public:
    virtual ~ITriggerWindowContainer() = default;
    virtual windows::UIWindow* TriggerWindow() = 0;
};

}  // namespace game::general
