#include "screens/hud/StickResetView.h"

#include "game/progression/rewards/ActionRelayController.h"
#include "platform/engine/GameObject.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "ui/general/UiControllersLocator.h"

namespace game::hud {

ActionRelayController* StickResetView::Controller() const {
    return general::UiControllersLocator::ActionRelay<ActionRelayController>();
}

void StickResetView::ResetStick() {
    OnScreenStickControl* control = stick.Get();
    if (!control) control = GetGameObject().GetComponent<OnScreenStickControl>();
    if (control) control->ReleaseStick();
    MovementJoystick* pad = joystick.Get();
    if (!pad) pad = GetGameObject().GetComponent<MovementJoystick>();
    if (pad) pad->ResetStick();
}

void StickResetView::Listen() {
    if (reset_.Connected()) return;
    if (ActionRelayController* relay = Controller()) reset_ = relay->Action.Connect([this] { ResetStick(); });
}

// The HUD's relay may wake after the stick's object is enabled: look again once started.
void StickResetView::OnStarted() {
    UIPanel::OnStarted();
    if (IsActiveAndEnabled()) Listen();
}

void StickResetView::Subscribe() {
    UIPanel::Subscribe();
    Listen();
}

void StickResetView::Unsubscribe() {
    UIPanel::Unsubscribe();
    reset_.Disconnect();
}

}  // namespace game::hud
