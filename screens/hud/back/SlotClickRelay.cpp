/*
 * Looks the slot up once at start and hands it to the listeners on every click.
 */
#include "screens/hud/back/SlotClickRelay.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

void SlotClickRelay::Start() { slot_ = GetGameObject().GetComponent<Slot>(); }

void SlotClickRelay::OnPointerClick(platform::PointerEventData& /*eventData*/) { clicked_.Invoke(slot_.Get()); }

}  // namespace game::hud
