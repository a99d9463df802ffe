/*
 * Opens and closes a reward preview window on behalf of NextDayController. Both ways in, the
 * controller's open event and a pending preview found at start or on a later enable, end in Init.
 * Showing the window then comes back through OnWindowShown, which marks the preview as opened in
 * the model. Subscribe and Unsubscribe must stay paired, since the listeners hold a plain this.
 */
#include "screens/hud/nextday/NextDayUIController.h"


namespace game::hud {

void NextDayUIController::Subscribe() {
    UIContainer::Subscribe();
    if (NextDayController* controller = GetController())
        openWindow_ = controller->EventOpenWindow.Connect([this](std::int32_t rewardId) { Init(rewardId); });
    if (windows::UIWindow* shown = window.Get()) {
        shown->AddOnShow({this, &NextDayUIController::OnWindowShown});
        // Remembered so that Unsubscribe takes the listener off this same window even if the
        // public field points elsewhere by then.
        listenedWindow_ = shown;
    }
    if (platform::Button* close = closeButton.Get()) {
        close->onClick.AddListener({this, &NextDayUIController::Close});
        listenedClose_ = close;
    }
    // A later enable opens a preview missed meanwhile; the first waits for Start.
    if (started_) OpenIfPending();
}

void NextDayUIController::Unsubscribe() {
    UIContainer::Unsubscribe();
    openWindow_.Disconnect();
    if (windows::UIWindow* shown = listenedWindow_.Get()) shown->RemoveOnShow({this, &NextDayUIController::OnWindowShown});
    listenedWindow_ = {};
    if (platform::Button* close = listenedClose_.Get()) close->onClick.RemoveListener({this, &NextDayUIController::Close});
    listenedClose_ = {};
}

void NextDayUIController::OnStarted() {
    UIContainer::OnStarted();
    started_ = true;
    OpenIfPending();
    if (NextDayController* controller = GetController()) controller->TryShowReward();
}

void NextDayUIController::OpenIfPending() {
    NextDayController* controller = GetController();
    NextDayModel* model = controller ? controller->GetModel() : nullptr;
    if (model && model->GetConfig() && model->IsWindowPending()) Init(model->GetConfig()->ShowRewardId);
}

void NextDayUIController::Init(std::int32_t rewardId) {
    // The panel is filled before the window is shown, so the window does not appear with an
    // earlier reward.
    if (RewardsUIElement* panel = rewardsPanel.Get()) panel->InitializeReward(rewardId, -1);
    if (windows::UIWindow* shown = window.Get()) shown->Show();
}

void NextDayUIController::OnWindowShown() {
    NextDayController* controller = GetController();
    if (NextDayModel* model = controller ? controller->GetModel() : nullptr) model->MarkWindowOpened();
}

void NextDayUIController::Close() {
    if (windows::UIWindow* shown = window.Get()) shown->Hide();
}

bool NextDayUIController::IsShown() const {
    const windows::UIWindow* shown = window.Get();
    return shown && shown->IsVisible();
}

}  // namespace game::hud
