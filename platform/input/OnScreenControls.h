#pragma once
// On-screen controls: touch widgets that feed virtual controls, which input
// actions bind like a gamepad's ("<Gamepad>/leftStick"). A value sent now is
// seen from the next input phase. The UI layer drives the widgets' pointer
// methods; headless, tests call them.

#include <string>
#include <string_view>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

namespace OnScreenControls {
void SendValueToControl(std::string_view path, Vector2 value);
void SendValueToControl(std::string_view path, float value);
}  // namespace OnScreenControls

// A stick: the drag's offset from where it began, over movementRange pixels
// and clamped to the unit circle, goes to controlPath on drag start, on each
// drag and every frame of the drag; (0, 0) goes when the drag ends, and when
// the stick is disabled mid-drag.
class OnScreenStick : public Behaviour {
    HF_TYPE_BODY(OnScreenStick)
public:
    void BeginDrag(Vector2 screenPosition);
    void Drag(Vector2 screenPosition);
    void EndDrag();
    bool Dragging() const { return dragging_; }
    Vector2 Value() const { return value_; }

    void Update() override;
    void OnDisable() override;

    std::string controlPath = "<Gamepad>/leftStick";
    float movementRange = 50;  // pixels

private:
    void Send();
    bool dragging_ = false;
    Vector2 start_;
    Vector2 value_;
};

HF_TYPE(OnScreenStick, "Platform.Input.OnScreenStick", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(OnScreenStick, controlPath, movementRange)

// A button: 1 to controlPath while pressed, 0 on release or when disabled.
class OnScreenButton : public Behaviour {
    HF_TYPE_BODY(OnScreenButton)
public:
    void PointerDown();
    void PointerUp();
    bool Pressed() const { return pressed_; }
    void OnDisable() override;

    std::string controlPath = "<Gamepad>/buttonSouth";

private:
    bool pressed_ = false;
};

HF_TYPE(OnScreenButton, "Platform.Input.OnScreenButton", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(OnScreenButton, controlPath)

}  // namespace platform
