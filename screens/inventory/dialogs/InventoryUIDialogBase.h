#pragma once
// The base of the inventory screens' questions (yes or no, how many): it sits
// on its own UIWindow, wires the yes and no buttons and follows the window of
// the object that opened it: when that window hides, a dialog still open hides
// too, without calling either answer. Clicks while the dialog is hidden do
// nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class CanvasGroup;
class Selectable;
class Text;
class Transform;
}
namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class InventoryUIDialogBase : public platform::Behaviour {
    HF_TYPE_BODY(InventoryUIDialogBase)
public:
    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::Button> yesButton;
    platform::WeakRef<platform::Button> noButton;
    platform::WeakRef<platform::Selectable> selectOnShow;
    bool suppressMobileSelection = true;
    bool positionAtCaller = false;
    bool closeWithCaller = true;

    windows::UIWindow* Window() const { return window_.Get(); }
    bool IsVisible() const;
    platform::Transform* DialogCaller() const { return dialogCaller_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    virtual void OnNoButtonClicked() {}
    virtual void OnYesButtonClicked() {}
    virtual void OnShow();
    virtual void OnHide();
    // Called with false when a dialog opens and true when it closes.
    virtual void SetEnabled(bool) {}
    virtual void NotifyDialogShown(platform::Transform* caller);
    void Toggle();

protected:
    static void SetLabel(platform::Text* label, const std::string& text);

private:
    void CallerWindowHidden();
    void ForgetCallerWindow();

    platform::WeakRef<platform::CanvasGroup> canvasGroup_;
    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<platform::Transform> dialogCaller_;
    platform::WeakRef<windows::UIWindow> callerWindow_;
};
HF_TYPE(InventoryUIDialogBase, "Tessary.Inventory.UI.Dialogs.InventoryUIDialogBase", HF_BASES(platform::Behaviour))
HF_RECORD(InventoryUIDialogBase, titleText, descriptionText, yesButton, noButton, selectOnShow, suppressMobileSelection,
          positionAtCaller, closeWithCaller)

}  // namespace game::inventory
