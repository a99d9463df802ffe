#pragma once
// The cloud's message popup: a title, a message and two buttons, with warning
// objects shown only for a warning. Showing it with a request makes its buttons
// raise that request's events; while hidden its buttons do nothing, and each
// click raises the event once however often the popup was shown.

#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/WeakRef.h"
#include "screens/cloud/CloudAwareBehaviour.h"
#include "screens/cloud/CloudPopupRequest.h"
#include "screens/cloud/CloudPopupRequestLink.h"

namespace platform {
class Button;
class GameObject;
}

namespace ui {

class CloudMessagePopup : public framework::UIPanel {
    HF_TYPE_BODY(CloudMessagePopup)
public:
    platform::WeakRef<CloudAwareBehaviour> title;
    platform::WeakRef<CloudAwareBehaviour> message;
    platform::WeakRef<CloudAwareBehaviour> confirmLabel;
    platform::WeakRef<CloudAwareBehaviour> cancelLabel;
    platform::WeakRef<platform::Button> confirmButton;
    platform::WeakRef<platform::Button> cancelButton;
    std::vector<platform::WeakRef<platform::GameObject>> warningObjects;

    // Activates the panel's target object.
    void Show();
    // Keeps the request (owned by `holder`, whose end drops it) and shows its
    // texts.
    void Initialize(CloudPopupRequest& requestData, const platform::Object& holder);

protected:
    using framework::UIPanel::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Confirm();
    void Cancel();

    CloudPopupRequestLink request_;
};
HF_TYPE(CloudMessagePopup, "Scripts.UI.Cloud.CloudMessagePopup", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CloudMessagePopup, framework::UIPanel, title, message, confirmLabel, cancelLabel, confirmButton,
                  cancelButton, warningObjects)

} // namespace ui
