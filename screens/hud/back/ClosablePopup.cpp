/*
 * Both the open test and the close work on references that Awake fills from the popup's own
 * element when the scene left them unset.
 */
#include "screens/hud/back/ClosablePopup.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

void ClosablePopup::Awake() {
    if (!window) window = GetGameObject().GetComponent<windows::UIWindow>();
    if (!panel) panel = GetGameObject().GetComponent<framework::UIPanel>();
}

bool ClosablePopup::IsOpen() const {
    if (const windows::UIWindow* shown = window.Get()) return shown->IsVisible();
    if (const framework::UIPanel* view = panel.Get()) return view->IsActive();
    return GetGameObject().ActiveInHierarchy();
}

// Hides both views when both are set, although IsOpen then judges by the window alone.
void ClosablePopup::Disable() {
    windows::UIWindow* shown = window.Get();
    framework::UIPanel* view = panel.Get();
    if (shown) shown->Hide();
    if (view) view->Disable();
    if (!shown && !view) GetGameObject().SetActive(false);
}

}  // namespace game::hud
