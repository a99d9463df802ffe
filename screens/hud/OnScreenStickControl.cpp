/*
 * Passes the direction of the joystick on the same object to an input control. Two states decide
 * whether Update sends: dragging_, kept by the drag handlers here, and the joystick's own pressed
 * flag, which also covers a finger held still before a drag begins. A release request from the bus
 * has to end both.
 */
#include "screens/hud/OnScreenStickControl.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/locations/popups/MovementStickReleaseEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/input/OnScreenControls.h"
#include "platform/ui/events/EventSystem.h"
#include "screens/hud/MovementJoystick.h"

namespace game::hud {

void OnScreenStickControl::Start() { stick_ = GetGameObject().GetComponent<MovementJoystick>(); }

void OnScreenStickControl::OnEnable() {
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr) {
        bus->Subscribe<MovementStickReleaseEvent>(this, &OnScreenStickControl::OnReleaseAsked);
        // Remembers the bus actually subscribed to, so OnDisable leaves that one without asking
        // the core again, and does nothing if it is gone.
        subscribed_ = bus;
    }
}

void OnScreenStickControl::OnDisable() {
    if (framework::EventManager* bus = subscribed_.Get())
        bus->Unsubscribe<MovementStickReleaseEvent>(this, &OnScreenStickControl::OnReleaseAsked);
    subscribed_ = nullptr;
}

void OnScreenStickControl::Send() {
    const MovementJoystick* stick = stick_.Get();
    platform::OnScreenControls::SendValueToControl(controlPath, stick ? stick->Direction() : platform::Vector2::Zero());
    ++sent_;
}

void OnScreenStickControl::SendZero() {
    platform::OnScreenControls::SendValueToControl(controlPath, platform::Vector2::Zero());
    ++sent_;
}

void OnScreenStickControl::Update() {
    // The control is shared with the gamepad and scripted input: only a held stick drives it.
    const MovementJoystick* stick = stick_.Get();
    if (dragging_ || (stick && stick->IsPressed())) Send();
}

void OnScreenStickControl::OnBeginDrag(platform::PointerEventData& eventData) {
    // Kept because ReleaseStick gets no event data and must still name the pointer whose drag it
    // ends.
    dragPointer_ = eventData.pointerId;
    dragging_ = true;
    Send();
}

void OnScreenStickControl::OnDrag(platform::PointerEventData&) { Send(); }

void OnScreenStickControl::OnEndDrag(platform::PointerEventData&) {
    dragging_ = false;
    SendZero();
}

void OnScreenStickControl::ReleaseStick() {
    // Also keeps a call without a drag from overwriting what another source put into the control.
    if (!dragging_) return;
    if (platform::EventSystem* events = platform::EventSystem::current()) events->ClearDragTarget(dragPointer_);
    dragging_ = false;
    SendZero();
}

void OnScreenStickControl::OnReleaseAsked(const MovementStickReleaseEvent&) {
    MovementJoystick* stick = stick_.Get();
    const bool pressed = stick && stick->IsPressed();
    // The press ends first, so nothing sends the old direction after the zero below.
    if (pressed) stick->ResetStick();
    // One zero is sent on either path, as ReleaseStick sends its own; with neither a drag nor a
    // press the control is left alone.
    if (dragging_)
        ReleaseStick();
    else if (pressed)
        SendZero();
}

}  // namespace game::hud
