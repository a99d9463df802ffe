/*
 * Connects the update service to a popup, a button and a size label through their shared
 * controller type. The popup's visibility depends on both the service state and the store's
 * answer, so it is worked out again when either changes. The button only passes its click to the
 * service, and the label rewrites its text with each answer. The views look up their controller
 * when they need it and do nothing without one.
 */
#include "screens/startup/AppUpdateViews.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace ui {

using services::ServiceState;

// All conditions must hold together: the settings ask for the player's action, the state is still
// Null, and the store has answered that an update is available. Any other state, or no answer yet,
// gives false.
bool AppUpdateController::WaitsForPlayer(ServiceState state) const {
    const services::AppUpdateService* service = Service();
    return service && service->UsedActionRequired() && state == ServiceState::Null && service->Info() &&
           service->Info()->availability == platform::UpdateAvailability::UpdateAvailable;
}

void AppUpdatePopup::ApplyState(ServiceState state) {
    AppUpdateController* controller = GetController();
    SetActive(controller && controller->WaitsForPlayer(state));
}

void AppUpdatePopup::Subscribe() {
    StartupGateView::Subscribe();
    if (AppUpdateController* controller = GetController())
        if (services::IAppUpdateService* service = controller->UpdateService())
            info_ = service->AddOnAppUpdateInfo([this](const services::AppUpdateInfoHolder&) {
                // The store's answer need not come with a state change, so the popup is judged
                // again here against the current state.
                if (AppUpdateController* c = GetController()) ApplyState(c->State());
            });
}

void AppUpdatePopup::Unsubscribe() {
    StartupGateView::Unsubscribe();
    info_.Disconnect();
}

platform::Button* AppUpdateButton::TheButton() {
    // The button found is kept in the field, which Unsubscribe reads directly to remove the
    // listener from the same button.
    if (!button.Get()) button = GetGameObject().GetComponent<platform::Button>();
    return button.Get();
}

void AppUpdateButton::Click() {
    if (AppUpdateController* controller = GetController())
        if (services::IAppUpdateService* service = controller->UpdateService()) service->DoUpdate();
}

void AppUpdateButton::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* b = TheButton()) b->onClick.AddListener({this, &AppUpdateButton::Click});
}

void AppUpdateButton::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener({this, &AppUpdateButton::Click});
}

std::string AppUpdateSizeLabel::SizeText(const services::AppUpdateInfoHolder& holder) {
    // The shift divides by 1,048,576 and drops the remainder: 1,572,864 bytes gives "1 MB", and
    // anything below one mebibyte gives "0 MB", as does an empty holder.
    const std::int64_t mebibytes = holder ? holder->totalBytesToDownload >> 20 : 0;
    return std::to_string(mebibytes) + " MB";
}

void AppUpdateSizeLabel::Subscribe() {
    UIPanel::Subscribe();
    // The label is resolved before the handler is added, so the first answer already has somewhere
    // to go.
    if (!text.Get()) text = GetGameObject().GetComponent<platform::Text>();
    AppUpdateController* controller = GetController();
    services::IAppUpdateService* service = controller ? controller->UpdateService() : nullptr;
    if (!service) return;
    info_ = service->AddOnAppUpdateInfo([this](const services::AppUpdateInfoHolder& holder) {
        if (platform::Text* label = text.Get()) label->SetText(SizeText(holder));
    });
}

void AppUpdateSizeLabel::Unsubscribe() {
    UIPanel::Unsubscribe();
    info_.Disconnect();
}

void RegisterAppUpdateTypes(platform::TypeRegistry& registry) { registry.Register<AppUpdateController>(); }

void RegisterAppUpdateComponents() {
    platform::ComponentRegistry::Register<AppUpdatePopup>();
    platform::ComponentRegistry::Register<AppUpdateButton>();
    platform::ComponentRegistry::Register<AppUpdateSizeLabel>();
}

} // namespace ui
