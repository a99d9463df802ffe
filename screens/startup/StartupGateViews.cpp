#include "screens/startup/StartupGateViews.h"

#include "screens/startup/BillingProcessViewController.h"
#include "screens/startup/ServiceStatusViews.h"
#include "screens/startup/StartupStageControllers.h"

#include "framework/views/UIContainer.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "services/core/ServiceLoadingPanel.h"
#include "services/core/ServicesErrorPanel.h"

namespace ui {

using services::ServiceState;

namespace {

template <class View>
void Wire(const platform::WeakRef<platform::Button>& button, bool connect, View* view, void (View::*method)()) {
    platform::Button* b = button.Get();
    if (!b) return;
    if (connect)
        b->onClick.AddListener({view, method});
    else
        b->onClick.RemoveListener({view, method});
}

} // namespace

void UserAgreementView::ApplyState(ServiceState state) { SetActive(state == ServiceState::Initialization); }

void UserAgreementView::ConnectButtons(bool connect) {
    Wire(linkButton, connect, this, &UserAgreementView::OnLink);
    Wire(agreeButton, connect, this, &UserAgreementView::OnAgree);
    Wire(declineButton, connect, this, &UserAgreementView::OnDecline);
}

void UserAgreementView::OnLink() {
    if (auto* controller = GetController()) controller->OpenAgreement();
}
void UserAgreementView::OnAgree() {
    if (auto* controller = GetController()) controller->Agree();
}
void UserAgreementView::OnDecline() {
    if (auto* controller = GetController()) controller->Decline();
}

void SignInChoiceView::ApplyState(ServiceState state) { SetActive(state == ServiceState::Initialization); }

void SignInChoiceView::ConnectButtons(bool connect) {
    Wire(guestButton, connect, this, &SignInChoiceView::OnGuest);
    Wire(signInButton, connect, this, &SignInChoiceView::OnSignIn);
}

void SignInChoiceView::OnGuest() {
    if (auto* controller = GetController()) controller->PlayAsGuest();
}
void SignInChoiceView::OnSignIn() {
    if (auto* controller = GetController()) controller->SignIn();
}

void CheckSpaceView::ApplyState(ServiceState state) {
    if (state != ServiceState::Null) SetActive(state == ServiceState::Failed);
}

void CheckSpaceView::ConnectButtons(bool connect) {
    Wire(retryButton, connect, this, &CheckSpaceView::OnRetry);
    Wire(quitButton, connect, this, &CheckSpaceView::OnQuit);
}

void CheckSpaceView::OnRetry() {
    if (auto* controller = GetController()) controller->Retry();
}
void CheckSpaceView::OnQuit() {
    if (auto* controller = GetController()) controller->Quit();
}

void CheckVersionView::UpdateState(ServiceState state) {
    SetActive(state == ServiceState::Initialization || state == ServiceState::Failed);
    services::ServiceLoadingPanel* loading = Parent() ? Parent()->FindPanel<services::ServiceLoadingPanel>() : nullptr;
    if (loading) loading->SetActive(state == ServiceState::Initialization);
    if (platform::GameObject* failure = failureObject.Get()) failure->SetActive(state == ServiceState::Failed);
}

void CheckVersionView::ConnectButtons(bool connect) { Wire(quitButton, connect, this, &CheckVersionView::OnQuit); }

void CheckVersionView::OnQuit() {
    if (auto* controller = GetController()) controller->Quit();
}

void RegisterStartupGateTypes(platform::TypeRegistry& registry) {
    registry.Register<UserAgreementController>();
    registry.Register<SignInChoiceController>();
    registry.Register<CheckSpaceController>();
    registry.Register<CheckVersionController>();
    registry.Register<LicenseEventController>();
    registry.Register<InternetEventController>();
    registry.Register<CheckVersionEventController>();
    registry.Register<SpaceCheckEventController>();
    registry.Register<AuthenticationEventController>();
    registry.Register<ServiceInitializationUIController>();
    registry.Register<ServiceStateView>();
    registry.Register<BillingProcessViewController>();
}

void RegisterStartupGateComponents() {
    platform::ComponentRegistry::Register<services::ServiceLoadingPanel>();
    platform::ComponentRegistry::Register<services::ServicesErrorPanel>();
    platform::ComponentRegistry::Register<UserAgreementView>();
    platform::ComponentRegistry::Register<SignInChoiceView>();
    platform::ComponentRegistry::Register<CheckSpaceView>();
    platform::ComponentRegistry::Register<CheckVersionView>();
    platform::ComponentRegistry::Register<ServiceInitializationUIController>();
    platform::ComponentRegistry::Register<ServiceStateView>();
    platform::ComponentRegistry::Register<BillingProcessViewController>();
}

} // namespace ui
