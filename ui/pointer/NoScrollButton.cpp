/*
 * Filters clicks by a drag mark, which a press clears, a drag's begin sets and a click reads and
 * clears.
 */
#include "ui/pointer/NoScrollButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventData.h"

namespace game::pointer {

void NoScrollButton::OnPointerDown(platform::PointerEventData& eventData) {
    dragged = false;
    Button::OnPointerDown(eventData);
}

void NoScrollButton::OnPointerClick(platform::PointerEventData& eventData) {
    // With the direct test on, a hit on a child, such as a label, does not count.
    const bool hit = !requireDirectHit || eventData.pointerCurrentRaycast.gameObject.Get() == &GetGameObject();
    if (!dragged && hit) Button::OnPointerClick(eventData);
    dragged = false;
}

}  // namespace game::pointer
