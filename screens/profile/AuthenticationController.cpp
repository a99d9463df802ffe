#include "screens/profile/AuthenticationController.h"

namespace ui {

void AuthenticationController::InjectHandler() {
    ServiceController::InjectHandler();
    stateConnection_ = Service()->AddOnStateChanged([this](const std::optional<services::Result>& result) {
        onConnectStateChanged_.Invoke(result.has_value() && result->IsSuccess);
    });
}

void AuthenticationController::Authorize() {
    // Without a service nobody could sign in; the button does nothing.
    if (auto* service = Service()) service->Connect(services::SignInInteractivity::CanPromptOnce, nullptr);
}

} // namespace ui
