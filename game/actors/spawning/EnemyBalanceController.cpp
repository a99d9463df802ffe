#include "game/actors/spawning/EnemyBalanceController.h"

#include "ui/general/UiControllersLocator.h"

namespace game {

EnemyBalanceController::~EnemyBalanceController() { general::UiControllersLocator::Leave(this); }

void EnemyBalanceController::OnCreated() { general::UiControllersLocator::Enter(this); }

} // namespace game
