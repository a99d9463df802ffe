#pragma once
// The popup that confirms a restore: it shows a code drawn at random (0 to
// 9999, in decimal without leading zeros) and enables its confirm button only
// while the typed text equals that code exactly, so "0042" does not confirm
// 42. The input takes digits only. Its buttons raise the events of the request
// it was shown with, once per click.

#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/WeakRef.h"
#include "screens/cloud/CloudAwareBehaviour.h"
#include "screens/cloud/CloudPopupRequest.h"
#include "screens/cloud/CloudPopupRequestLink.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
}

namespace ui {

class CloudCodeConfirmPopup : public framework::UIPanel {
    HF_TYPE_BODY(CloudCodeConfirmPopup)
public:
    platform::WeakRef<platform::InputField> input;
    platform::WeakRef<platform::Text> codeLabel;
    platform::WeakRef<CloudAwareBehaviour> title;
    platform::WeakRef<CloudAwareBehaviour> message;
    platform::WeakRef<CloudAwareBehaviour> confirmLabel;
    platform::WeakRef<CloudAwareBehaviour> cancelLabel;
    platform::WeakRef<platform::Button> cancelButton;
    platform::WeakRef<platform::Button> confirmButton;
    std::vector<platform::WeakRef<platform::GameObject>> warningObjects;

    // Keeps the request (owned by `holder`), draws a new code from the game's
    // random source and shows it with the request's texts. The typed text
    // stays; the confirm button follows it against the new code.
    void Initialize(CloudPopupRequest& requestData, const platform::Object& holder);
    int Code() const { return code_; }

protected:
    // The input takes integer numbers only.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Confirm();
    void Cancel();
    void OnInputChanged(std::string text);
    void UpdateInteractable(const std::string& text);

    CloudPopupRequestLink request_;
    int code_ = 0;
};
HF_TYPE(CloudCodeConfirmPopup, "Scripts.UI.Cloud.CloudCodeConfirmPopup", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(CloudCodeConfirmPopup, framework::UIPanel, input, codeLabel, title, message, confirmLabel,
                  cancelLabel, cancelButton, confirmButton, warningObjects)

} // namespace ui
