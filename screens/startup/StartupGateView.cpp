#include "screens/startup/StartupGateView.h"

namespace ui {

void StartupGateView::Initialize() {
    UIPanel::Initialize();
    Refresh();
}

void StartupGateView::Subscribe() {
    UIPanel::Subscribe();
    if (auto* event = StateEvent())
        state_ = event->Connect([this](services::ServiceState state) { ApplyState(state); });
    ConnectButtons(true);
    Refresh();
}

void StartupGateView::Unsubscribe() {
    UIPanel::Unsubscribe();
    state_.Disconnect();
    ConnectButtons(false);
}

void StartupGateView::Refresh() {
    // A popup without its controller never shows: nothing could answer it.
    if (!HasController())
        SetActive(false);
    else
        ApplyState(CurrentState());
}

} // namespace ui
