/*
 * Casts a new UI ray at each call and keeps no result between calls.
 */
#include "ui/pointer/PointerOverUi.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"

namespace game::pointer {

bool PointerOverUi() {
    platform::EventSystem* system = platform::EventSystem::current();
    if (!system) return false;
    platform::PointerEventData pointer;
    const platform::Vector3 mouse = platform::Input::mousePosition();
    // The raycast works from the pointer's position alone, so a bare event with only that field
    // set is enough.
    pointer.position = {mouse.x, mouse.y};
    std::vector<platform::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    // Searches the whole list, so a collider listed ahead of a graphic does not hide it; an empty
    // list gives false.
    return std::any_of(hits.begin(), hits.end(),
                       [](const platform::RaycastResult& hit) { return hit.source == platform::RaycastSource::Graphic; });
}

}  // namespace game::pointer
