#include "platform/input/OnScreenControls.h"

#include "platform/input/InputSystem.h"

namespace platform {

void OnScreenControls::SendValueToControl(std::string_view path, Vector2 value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Control;
    e.path = std::string(path);
    e.value = value;
    InputSystem::Current().Queue(std::move(e));
}

void OnScreenControls::SendValueToControl(std::string_view path, float value) {
    SendValueToControl(path, Vector2{value, 0});
}

void OnScreenStick::Send() {
    OnScreenControls::SendValueToControl(controlPath, value_);
}

void OnScreenStick::BeginDrag(Vector2 screenPosition) {
    dragging_ = true;
    start_ = screenPosition;
    value_ = Vector2::Zero();
    Send();
}

void OnScreenStick::Drag(Vector2 screenPosition) {
    if (!dragging_) return;
    const float range = movementRange > 0 ? movementRange : 1;
    value_ = Vector2::ClampMagnitude((screenPosition - start_) / range, 1);
    Send();
}

void OnScreenStick::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    value_ = Vector2::Zero();
    Send();
}

void OnScreenStick::Update() {
    if (dragging_) Send();
}

void OnScreenStick::OnDisable() {
    EndDrag();
}

void OnScreenButton::PointerDown() {
    pressed_ = true;
    OnScreenControls::SendValueToControl(controlPath, 1.0f);
}

void OnScreenButton::PointerUp() {
    if (!pressed_) return;
    pressed_ = false;
    OnScreenControls::SendValueToControl(controlPath, 0.0f);
}

void OnScreenButton::OnDisable() {
    PointerUp();
}

}  // namespace platform
