#pragma once
// Sits next to a HUD button and reports the pointer going down on it and up
// again, for the buttons that act while they are held (attack, interaction).

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class HudHoldButton : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
    HF_TYPE_BODY(HudHoldButton)
public:
    void OnPointerDown(platform::PointerEventData&) override { Pressed.Invoke(); }
    void OnPointerUp(platform::PointerEventData&) override { Released.Invoke(); }

    platform::Event<> Pressed;
    platform::Event<> Released;
};
HF_TYPE(HudHoldButton, "Survival.Hud.HudHoldButton", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
