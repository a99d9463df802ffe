#pragma once
// The cloud button and its status text. Not connected, a press uploads the
// local state, which connects the player; connected, a press asks through the
// message popup and disconnects on confirmation (at once when there is no
// popup). The button is hidden when the game runs without a cloud service, and
// not interactable while its call runs. The status follows the model.

#include <string>

#include "framework/views/UIPanel.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/WeakRef.h"
#include "services/cloud/CloudController.h"
#include "screens/cloud/CloudAwareBehaviour.h"
#include "screens/cloud/CloudPopupRequest.h"

namespace platform {
class Button;
}

namespace ui {

class CloudMessagePopup;

class CloudConnectUIController : public framework::UIPanel, public framework::IControllerHandler<services::CloudController> {
    HF_TYPE_BODY(CloudConnectUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<services::CloudController>(*this); }

    platform::WeakRef<platform::Button> cloudButton;
    platform::WeakRef<CloudAwareBehaviour> statusText;
    std::string notConnectedText;
    std::string connectedText;
    CloudPopupRequest disconnectRequest;

    CloudMessagePopup* Popup() const { return popup_.Get(); }
    // The running button call; completed when there is none (tests).
    const platform::Task<void>& Running() const { return running_; }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void CloudButtonHandler();
    platform::Task<void> RunButton();
    platform::Task<void> ConfirmDisconnect();
    void CancelDisconnect();
    void UpdateStatus();
    void SetButtonInteractable(bool value);
    services::CloudModel* Model() const;

    platform::WeakRef<CloudMessagePopup> popup_;
    platform::Connection changedConnection_;
    platform::Task<void> running_ = platform::CompletedTask();
};
HF_TYPE(CloudConnectUIController, "Scripts.UI.Cloud.CloudConnectUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(CloudConnectUIController, framework::UIPanel, cloudButton, statusText, notConnectedText,
                  connectedText, disconnectRequest)

} // namespace ui
