#pragma once
// The popup in which the player types a new display name. It opens on the
// name controller's OpenRequested with the current name; during a cooldown the
// field and the submit button are off and the label counts the time down, and
// they come on again when the controller tells that the name may change. A
// name that breaks a rule turns the text to the error colour and keeps the
// popup open. While the player edits, the panel moves up a quarter of the
// screen so that a soft keyboard leaves it in view.
//
// The component sits on an object that stays active; its target object is the
// panel it shows and hides, so it hears the controller while the panel is shut.

#include <string>

#include "framework/views/UIPanel.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/hud/TimerText.h"

namespace game::hud {

class NameChangeView : public framework::UIPanel, public framework::IControllerHandler<NameChangeController> {
    HF_TYPE_BODY(NameChangeView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<NameChangeController>(*this);
    }

    platform::WeakRef<platform::InputField> inputField;
    platform::WeakRef<platform::Button> submitButton;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::GameObject> hiddenWhileEditing;
    platform::WeakRef<platform::RectTransform> movingPanel;
    platform::WeakRef<TimerText> cooldownTimer;
    platform::Color normalColor{1, 1, 1, 1};
    platform::Color errorColor{0.9f, 0.2f, 0.2f, 1};

    // Asks the controller to open the popup (the home HUD's name button).
    void OpenWindow();
    void Show();
    void Edit();
    void Permit(bool canChange);
    void Close();
    void Submit();
    void EndEdit(std::string text);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetTextColor(const platform::Color& color);
    void SetInteractable(bool on);
    void ShowCooldown(bool shown);

    bool subscribed_ = false;
};
HF_TYPE(NameChangeView, "Survival.UI.NameChange.NameChangeView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(NameChangeView, framework::UIPanel, inputField, submitButton, closeButton, hiddenWhileEditing,
                  movingPanel, cooldownTimer, normalColor, errorColor)

}  // namespace game::hud
