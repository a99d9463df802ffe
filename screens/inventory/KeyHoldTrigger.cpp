/*
 * Turns a key held long enough into a call of Fire, or one per frame with repeat. Update adds
 * frame time to heldTime_ and paints the bar from it, and Fire makes the last check before the
 * action runs. Awake has to look the window up first.
 */
#include "screens/inventory/KeyHoldTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "ui/general/InputManager.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void KeyHoldTrigger::Awake() {
    window_ = GetGameObject().GetComponent<windows::UIWindow>();
    // Kept apart from the weak reference to tell a window that is gone from none at all.
    hasWindow_ = static_cast<bool>(window_);
}

void KeyHoldTrigger::Update() {
    if (hasWindow_) {
        // A window that went away takes its trigger's listening with it.
        windows::UIWindow* window = window_.Get();
        if (!window || !window->IsVisible()) return;
    }
    if (holdTime <= kInstantHoldTime) {
        if (repeat ? platform::Input::GetKey(keyCode) : platform::Input::GetKeyDown(keyCode)) Fire();
        return;
    }
    if (!platform::Input::GetKey(keyCode)) {
        // Runs once per release, since the next lines clear both fields.
        if (heldTime_ != 0 || fired_) valueBar.Repaint(0, 1);
        heldTime_ = 0;
        fired_ = false;
        return;
    }
    heldTime_ += platform::Time::deltaTime();
    valueBar.Repaint(heldTime_, holdTime);
    if (heldTime_ < holdTime) return;
    if (repeat) {
        Fire();
    } else if (!fired_) {
        fired_ = true;
        Fire();
    }
}

void KeyHoldTrigger::Fire() {
    if (!general::InputManager::IsUiInputAllowedFor(&GetGameObject())) return;
    onActivate.Invoke();
    valueBar.PlayActivationSound();
}

}  // namespace game::inventory
