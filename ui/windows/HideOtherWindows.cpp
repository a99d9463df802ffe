/*
 * Hides other windows while the window on the same object is shown. Start lists the candidates
 * once and hooks that window's show and hide listeners; OnShown then records what it hides, and
 * OnHidden shows those windows again. The lists hold weak references, so a destroyed window is
 * skipped at Get.
 */
#include "ui/windows/HideOtherWindows.h"

#include "platform/engine/GameObject.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::windows {

UIWindow* HideOtherWindows::Window() {
    if (!window_) window_ = GetGameObject().GetComponent<UIWindow>();
    return window_.Get();
}

void HideOtherWindows::Start() {
    allWindows_.clear();
    for (UIWindow* other : UIWindowUtility::AllWindows()) allWindows_.emplace_back(other);
    if (UIWindow* own = Window()) {
        own->AddOnShow({this, &HideOtherWindows::OnShown});
        own->AddOnHide({this, &HideOtherWindows::OnHidden});
    }
}

void HideOtherWindows::OnDestroy() {
    // Reads window_ directly instead of through Window(), so teardown does not look up a component
    // again.
    if (UIWindow* own = window_.Get()) {
        own->RemoveOnShow({this, &HideOtherWindows::OnShown});
        own->RemoveOnHide({this, &HideOtherWindows::OnHidden});
    }
}

std::vector<UIWindow*> HideOtherWindows::HiddenWindows() const {
    std::vector<UIWindow*> live;
    for (const auto& hidden : hiddenWindows_)
        if (UIWindow* window = hidden.Get()) live.push_back(window);
    return live;
}

void HideOtherWindows::OnShown() {
    UIWindow* own = Window();
    for (const auto& weak : allWindows_) {
        UIWindow* other = weak.Get();
        // Windows already closed are not recorded, otherwise OnHidden would open them.
        if (!other || other == own || !other->IsVisible()) continue;
        other->Hide();
        hiddenWindows_.emplace_back(other);
        if (hideOnlyFirst) break;
    }
}

void HideOtherWindows::OnHidden() {
    if (!restoreOnHide) return;
    for (const auto& hidden : hiddenWindows_)
        if (UIWindow* window = hidden.Get()) window->Show();
    hiddenWindows_.clear();
}

}  // namespace game::windows
