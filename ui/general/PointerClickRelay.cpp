/*
 * Finds or adds the click relay on an object, so repeated calls share one relay and its listeners,
 * and forwards each click to them.
 */
#include "ui/general/PointerClickRelay.h"

#include "platform/engine/GameObject.h"

namespace game::general {

PointerClickRelay& PointerClickRelay::GetOrAdd(platform::GameObject& object) {
    if (auto* relay = object.GetComponent<PointerClickRelay>()) return *relay;
    return object.AddComponent<PointerClickRelay>();
}

void PointerClickRelay::OnPointerClick(platform::PointerEventData& eventData) { clicked_.Invoke(eventData); }

}  // namespace game::general
