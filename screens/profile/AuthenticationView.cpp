/*
 * Keeps the sign-in panel's visibility in step with the service state and hands the sign-in button
 * to the controller. Initialize sets it from the state at that moment and the subscription sets it
 * again at each reported change, so a panel the player closed returns with the next notice of
 * Success.
 */
#include "screens/profile/AuthenticationView.h"

#include "platform/ui/widgets/Button.h"

namespace ui {

void AuthenticationView::Initialize() {
    UIPanel::Initialize();
    AuthenticationController* controller = GetController();
    SetActive(controller && controller->State() == services::ServiceState::Success);
}

void AuthenticationView::Subscribe() {
    UIPanel::Subscribe();
    if (auto* button = closeButton.Get()) button->onClick.AddListener({this, &AuthenticationView::OnClose});
    if (auto* button = signInButton.Get()) button->onClick.AddListener({this, &AuthenticationView::OnSignIn});
    if (AuthenticationController* controller = GetController())
        state_ = controller->OnChangeState().Connect(
            [this](services::ServiceState state) { SetActive(state == services::ServiceState::Success); });
}

// Removes the same object and method pairs that Subscribe added, and drops the connection because
// its lambda holds this.
void AuthenticationView::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (auto* button = closeButton.Get()) button->onClick.RemoveListener({this, &AuthenticationView::OnClose});
    if (auto* button = signInButton.Get()) button->onClick.RemoveListener({this, &AuthenticationView::OnSignIn});
    state_.Disconnect();
}

void AuthenticationView::OnClose() { SetActive(false); }

void AuthenticationView::OnSignIn() {
    if (AuthenticationController* controller = GetController()) controller->Authorize();
}

} // namespace ui
