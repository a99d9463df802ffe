/*
 * A press of the cloud button runs RunButton, which saves, disconnects or opens the popup,
 * depending on the model's state. When the popup opens, the coroutine ends with the button still
 * disabled, and ConfirmDisconnect or CancelDisconnect later hides the popup and enables the
 * button. The status text is redrawn whenever the model reports a change. Code that resumes after
 * an await checks the liveness token before it touches the panel.
 */
#include "screens/cloud/CloudConnectUIController.h"

#include "framework/views/UIContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TaskUtilities.h"
#include "platform/ui/widgets/Button.h"
#include "screens/cloud/CloudMessagePopup.h"

namespace ui {

namespace {
constexpr std::string_view kTag = "[CloudConnectUIController]";
}

services::CloudModel* CloudConnectUIController::Model() const {
    services::CloudController* cloud = GetController();
    return cloud ? cloud->Model() : nullptr;
}

void CloudConnectUIController::Initialize() {
    UIPanel::Initialize();
    services::CloudController* cloud = GetController();
    if (platform::Button* button = cloudButton.Get())
        button->GetGameObject().SetActive(cloud && cloud->IsAvailable());
    // The search starts from the outermost container, so the popup may sit anywhere below it. A
    // panel without a parent gets no popup, and RunButton then disconnects without asking.
    framework::UIContainer* outermost = Parent();
    while (outermost && outermost->Parent()) outermost = outermost->Parent();
    popup_ = outermost ? outermost->FindPanelRecursive<CloudMessagePopup>() : nullptr;
    disconnectRequest.OnCancel.AddListener({this, &CloudConnectUIController::CancelDisconnect});
    auto alive = LivenessToken();
    // The listener captures this, so it tests the token before using the panel. ConfirmDisconnect
    // is a coroutine and the event expects a plain function, so its task is started without
    // waiting.
    disconnectRequest.OnConfirm.AddListener(std::function<void()>([this, alive] {
        if (alive->load()) platform::FireAndForget(ConfirmDisconnect(), kTag);
    }));
    // Shown before the controller was bound: follow the model from now on.
    if (IsActive() && !changedConnection_.Connected()) {
        // Reached only when no connection exists yet, so a model that Subscribe already follows is
        // not followed twice.
        if (services::CloudModel* model = Model()) changedConnection_ = model->Changed.Connect([this] { UpdateStatus(); });
        UpdateStatus();
    }
}

void CloudConnectUIController::Subscribe() {
    UIPanel::Subscribe();
    if (services::CloudModel* model = Model())
        changedConnection_ = model->Changed.Connect([this] { UpdateStatus(); });
    if (platform::Button* button = cloudButton.Get())
        button->onClick.AddListener({this, &CloudConnectUIController::CloudButtonHandler});
    UpdateStatus();
}

void CloudConnectUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    changedConnection_.Disconnect();
    if (platform::Button* button = cloudButton.Get())
        button->onClick.RemoveListener({this, &CloudConnectUIController::CloudButtonHandler});
}

void CloudConnectUIController::UpdateStatus() {
    CloudAwareBehaviour* status = statusText.Get();
    if (!status) return;
    // A missing model counts as not connected, so the text is still set before a controller is
    // bound.
    const services::CloudModel* model = Model();
    const bool connected = model && model->State() == services::CloudConnectionState::Connected;
    status->SetText(connected ? connectedText : notConnectedText);
}

void CloudConnectUIController::SetButtonInteractable(bool value) {
    if (platform::Button* button = cloudButton.Get()) button->SetInteractable(value);
}

void CloudConnectUIController::CloudButtonHandler() {
    running_ = RunButton();
    platform::FireAndForget(running_, kTag);
}

platform::Task<void> CloudConnectUIController::RunButton() {
    auto alive = LivenessToken();
    services::CloudController* cloud = GetController();
    services::CloudModel* model = Model();
    if (!cloud || !model) co_return;
    // Prevents a second press while the call runs. It comes after the null checks, because an
    // early return there would leave the button disabled with nothing to enable it.
    SetButtonInteractable(false);
    if (model->State() == services::CloudConnectionState::Connected) {
        if (CloudMessagePopup* popup = popup_.Get()) {
            // The request's actions end it.
            popup->SetActive(true);
            popup->Show();
            popup->Initialize(disconnectRequest, *this);
            // Leaves without enabling the button: it stays disabled until the player answers the
            // popup.
            co_return;
        }
        co_await cloud->Disconnect();
    } else {
        co_await cloud->SaveAsync(true);
    }
    // The panel may have been destroyed during the await, so the token is read before any member.
    if (alive->load()) SetButtonInteractable(true);
}

platform::Task<void> CloudConnectUIController::ConfirmDisconnect() {
    auto alive = LivenessToken();
    if (services::CloudController* cloud = GetController()) co_await cloud->Disconnect();
    // Checked before popup_ and the button are used, as both belong to the panel. The token was
    // copied before the await and can be read even if the panel is gone.
    if (!alive->load()) co_return;
    if (CloudMessagePopup* popup = popup_.Get()) popup->SetActive(false);
    SetButtonInteractable(true);
}

// Nothing is awaited here, so no token is needed; the connection stays as it was.
void CloudConnectUIController::CancelDisconnect() {
    if (CloudMessagePopup* popup = popup_.Get()) popup->SetActive(false);
    SetButtonInteractable(true);
}

} // namespace ui
