/*
 * Shared base of the inventory dialogs: it ties a dialog to the window on its own object, wires
 * the two buttons and follows the window of whoever opened it. Awake must run first, since it
 * finds the window that the other methods rely on. Derived dialogs call NotifyDialogShown when
 * they open, and from then on the hiding of the caller's window closes the dialog too.
 */
#include "screens/inventory/dialogs/InventoryUIDialogBase.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

// Takes this dialog off the caller's window, which may outlive it and would otherwise still hold
// the listener.
void InventoryUIDialogBase::OnDestroy() { ForgetCallerWindow(); }

// Without a window this is false, and the derived dialogs then ignore their buttons.
bool InventoryUIDialogBase::IsVisible() const {
    windows::UIWindow* own = window_.Get();
    return own && own->IsVisible();
}

void InventoryUIDialogBase::Awake() {
    auto* group = GetGameObject().GetComponent<platform::CanvasGroup>();
    canvasGroup_ = group ? group : &GetGameObject().AddComponent<platform::CanvasGroup>();
    window_ = GetGameObject().GetComponent<windows::UIWindow>();
    if (windows::UIWindow* own = window_.Get()) {
        // OnShow is virtual, so a subclass's override is what runs, even though the base method is
        // named here.
        own->AddOnShow(windows::UIWindow::Listener(this, &InventoryUIDialogBase::OnShow));
        own->AddOnHide(windows::UIWindow::Listener(this, &InventoryUIDialogBase::OnHide));
    }
    if (platform::Button* yes = yesButton.Get())
        yes->onClick.AddListener(platform::SceneEvent<>::Listener(this, &InventoryUIDialogBase::OnYesButtonClicked));
    if (platform::Button* no = noButton.Get())
        no->onClick.AddListener(platform::SceneEvent<>::Listener(this, &InventoryUIDialogBase::OnNoButtonClicked));
}

void InventoryUIDialogBase::OnShow() {
    SetEnabled(false);
    if (platform::Application::isMobilePlatform() && !suppressMobileSelection)
        if (platform::Selectable* control = selectOnShow.Get()) control->Select();
}

void InventoryUIDialogBase::OnHide() { SetEnabled(true); }

void InventoryUIDialogBase::NotifyDialogShown(platform::Transform* caller) {
    // The previous caller is dropped first, so at most one window is watched however often the
    // dialog is reopened.
    ForgetCallerWindow();
    dialogCaller_ = caller;
    callerWindow_ = caller ? caller->GetGameObject().GetComponent<windows::UIWindow>() : nullptr;
    if (windows::UIWindow* watched = callerWindow_.Get())
        watched->AddOnHide(windows::UIWindow::Listener(this, &InventoryUIDialogBase::CallerWindowHidden));
    // Placed half a unit back along the caller's forward direction: a caller at z = 2 facing +z
    // puts the dialog at z = 1.5, with the same rotation.
    if (positionAtCaller && caller)
        GetTransform().SetPositionAndRotation(caller->Position() - caller->Forward() * 0.5f, caller->Rotation());
}

void InventoryUIDialogBase::CallerWindowHidden() {
    // Read before the forget below, which clears callerWindow_. A window that is gone counts as
    // hidden, while one that is visible again keeps the dialog open.
    windows::UIWindow* watched = callerWindow_.Get();
    ForgetCallerWindow();
    if (IsVisible() && !(watched && watched->IsVisible())) window_.Get()->Hide();
}

void InventoryUIDialogBase::ForgetCallerWindow() {
    if (windows::UIWindow* watched = callerWindow_.Get())
        watched->RemoveOnHide(windows::UIWindow::Listener(this, &InventoryUIDialogBase::CallerWindowHidden));
    // Cleared so that a second call finds nothing to remove.
    callerWindow_ = nullptr;
}

void InventoryUIDialogBase::Toggle() {
    if (windows::UIWindow* own = window_.Get()) {
        own->Toggle();
        // Read after the toggle, so it follows the new state: a window just opened gives false, as
        // OnShow does.
        SetEnabled(!own->IsVisible());
    }
}

void InventoryUIDialogBase::SetLabel(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace game::inventory
