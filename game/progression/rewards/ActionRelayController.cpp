#include "game/progression/rewards/ActionRelayController.h"

#include "ui/general/UiControllersLocator.h"

namespace game {

ActionRelayController* ActionRelayController::Current() {
    return general::UiControllersLocator::ActionRelay<ActionRelayController>();
}

void ActionRelayController::Raise() { Action.Invoke(); }

void ActionRelayController::Awake() {
    general::UiControllersLocator::Enter(this);
    general::UiControllersLocator::Enter<IActionRelay>(this);
    IActionRelay::SetCurrent(this);
}

void ActionRelayController::OnDestroy() {
    general::UiControllersLocator::Leave(this);
    general::UiControllersLocator::Leave<IActionRelay>(this);
    if (IActionRelay::Current() == this) IActionRelay::SetCurrent(nullptr);
}

} // namespace game
