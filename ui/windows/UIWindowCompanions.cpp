/*
 * Drives windows from a key press or from the notices of another window. UIWindowSync hooks its
 * window in Awake and unhooks in OnDestroy with equal delegates.
 */
#include "ui/windows/UIWindowCompanions.h"

#include "platform/input/Input.h"

namespace game::windows {

void UIWindowInputHandler::Awake() { window_ = GetGameObject().GetComponent<UIWindow>(); }

void UIWindowInputHandler::Update() {
    if (!platform::Input::GetKeyDown(keyCode)) return;
    if (UIWindow* window = window_.Get()) window->Toggle();
}

void UIWindowSync::Awake() {
    own_ = GetGameObject().GetComponent<UIWindow>();
    if (UIWindow* own = own_.Get()) {
        // Awake precedes UIWindow::Start when both load together, so InitWindow's copy of onShow_
        // includes this listener.
        own->AddOnShow({this, &UIWindowSync::ShowTogether});
        own->AddOnHide({this, &UIWindowSync::HideTogether});
    }
}

void UIWindowSync::OnDestroy() {
    if (UIWindow* own = own_.Get()) {
        own->RemoveOnShow({this, &UIWindowSync::ShowTogether});
        own->RemoveOnHide({this, &UIWindowSync::HideTogether});
    }
}

void UIWindowSync::ShowTogether() {
    if (!showTogether) return;
    const auto targets = windows;  // a window's listeners may edit the list
    // Two windows that list each other do not loop: Show on a visible window returns before
    // notifying.
    for (const auto& window : targets)
        if (UIWindow* live = window.Get()) live->Show();
}

void UIWindowSync::HideTogether() {
    if (!hideTogether) return;
    const auto targets = windows;
    for (const auto& window : targets)
        if (UIWindow* live = window.Get()) live->Hide();
}

}  // namespace game::windows
