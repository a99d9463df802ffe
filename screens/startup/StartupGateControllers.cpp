#include "screens/startup/StartupGateControllers.h"

#include "platform/engine/Application.h"

namespace ui {

std::optional<std::string> UserAgreementController::AgreementLink() const {
    return Service() ? Service()->AgreementLink() : std::nullopt;
}

bool UserAgreementController::OpenAgreement() const {
    const auto link = AgreementLink();
    return link && !link->empty() && platform::Application::OpenURL(*link);
}

void UserAgreementController::Agree() {
    if (Service()) Service()->SetAgreed(true);
}

void UserAgreementController::Decline() {
    if (Service()) Service()->SetAgreed(false);
}

void SignInChoiceController::PlayAsGuest() {
    if (Service()) Service()->SetIncognito(true);
}

void SignInChoiceController::SignIn() {
    if (Service()) Service()->SetIncognito(false);
}

void CheckSpaceController::Retry() {
    if (Service()) Service()->MarkChecked();
}

void CheckSpaceController::Quit() { platform::Application::Quit(); }

void CheckVersionController::Quit() { platform::Application::Quit(); }

} // namespace ui
