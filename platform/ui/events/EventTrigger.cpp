#include "platform/ui/events/EventTrigger.h"

namespace platform {

void EventTrigger::Fire(EventTriggerType type) {
    // By index: a call may change the list (Invoke works from its own snapshot).
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke();
}

}  // namespace platform
