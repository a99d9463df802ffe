#pragma once
// Fires its scene event once when a finger has rested on the control for
// holdTime seconds. Lifting the finger or sliding it off cancels the press;
// the next press can fire again.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::hud {

class LongPressEventTrigger : public platform::Behaviour,
                              public platform::IPointerDownHandler,
                              public platform::IPointerUpHandler,
                              public platform::IPointerExitHandler {
    HF_TYPE_BODY(LongPressEventTrigger)
public:
    // Scene settings.
    float holdTime = 1.0f;
    platform::SceneEvent<> longPress;

    bool Pressed() const { return pressed_; }
    bool Fired() const { return fired_; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& /*eventData*/) override { pressed_ = false; }
    void OnPointerExit(platform::PointerEventData& /*eventData*/) override { pressed_ = false; }
    void Update() override;

private:
    bool pressed_ = false;
    bool fired_ = false;
    float pressTime_ = 0;
};
HF_TYPE(LongPressEventTrigger, "Survival.UI.Hud.LongPressEventTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LongPressEventTrigger, holdTime, longPress)

} // namespace game::hud
