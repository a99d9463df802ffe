/*
 * Decides whether an input event triggers the configured action, by its mobile action or by mouse
 * button plus optional held key.
 */
#include "screens/inventory/InventoryActionInput.h"

#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/events/EventData.h"

namespace game::inventory {

bool InventoryActionInput::Matches(MobileUIAction actionPerformed, EventType eventUsed,
                                   const platform::PointerEventData* eventData) const {
    // All skips the type check; None never matches, even if eventType is None too.
    if (eventUsed != EventType::All && (eventUsed == EventType::None || eventUsed != eventType)) return false;
    if ((mobileActionOnAllPlatforms || platform::Application::isMobilePlatform()) && actionPerformed == mobileAction)
        return true;
    // Also reached on mobile when the action differs; null eventData fails.
    return eventData && eventData->button == static_cast<int>(button) &&
           (keyCode == platform::KeyCode::None || platform::Input::GetKey(keyCode));
}

}  // namespace game::inventory
