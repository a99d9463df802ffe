#pragma once
// A press held for longDelay seconds of real time raises onLongTap(true) once
// while held, and onLongTap(true) again on the release that ends it; a shorter
// press raises nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/SceneEvent.h"

namespace game::pointer {

class LongTapUIModule : public platform::Behaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
    HF_TYPE_BODY(LongTapUIModule)
public:
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void FixedUpdate() override;

    float longTapDelay = 0.3f;
    platform::SceneEvent<bool> onLongTap;
    bool isPressed = false;
    bool isLongTapFired = false;
    float pressTime = 0;
};
HF_TYPE(LongTapUIModule, "Tessary.UI.LongTapUIModule", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LongTapUIModule, longTapDelay, onLongTap)

}  // namespace game::pointer
