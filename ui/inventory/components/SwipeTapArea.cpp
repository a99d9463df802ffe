/*
 * Remembers where the pointer went down and, when it goes up, invokes exactly one of the three
 * events.
 */
#include "ui/inventory/components/SwipeTapArea.h"

#include <cmath>

#include "platform/ui/events/EventData.h"

namespace game::inventory {

void SwipeTapArea::OnPointerDown(platform::PointerEventData& eventData) { down_ = eventData.position; }

void SwipeTapArea::OnPointerUp(platform::PointerEventData& eventData) {
    const float moved = eventData.position.x - down_.x;
    // Only x counts: with threshold 10, a move of -12 is a left swipe, while exactly 10 is still a
    // tap.
    if (std::fabs(moved) > threshold)
        (moved > 0 ? swipeRight_ : swipeLeft_).Invoke();
    else
        tap_.Invoke();
}

}  // namespace game::inventory
