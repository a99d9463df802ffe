#pragma once
// The HUD's movement stick: on a press the background jumps to the touch
// point (and the tutorial hears that the stick was pressed); on release, and
// when the stick is reset from outside, it goes back home.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/MovementJoystick.h"

namespace game::hud {

class HudMovementStick : public MovementJoystick {
    HF_TYPE_BODY(HudMovementStick)
public:
    static constexpr const char* kTriggerName = "ui_element_pressed";
    static constexpr const char* kTutorialKey = "HUDMovementStick";

    void Init() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void ResetStick() override;

private:
    void GoHome();
    bool initialised_ = false;
    platform::Vector2 home_;
};
HF_TYPE(HudMovementStick, "Survival.UI.Hud.HudMovementStick", HF_BASES(MovementJoystick), .module = "Game")
HF_RECORD_DERIVED(HudMovementStick, MovementJoystick)

}  // namespace game::hud
