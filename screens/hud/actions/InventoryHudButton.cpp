/*
 * Runs the shared HUD button press first, then asks the game manager's inventory controller for
 * its windows; without a manager or controller nothing opens.
 */
#include "screens/hud/actions/InventoryHudButton.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"

namespace game::hud {

void InventoryHudButton::OnClick() {
    HudActionButton::OnClick();
    GameManager* manager = GameManager::Instance();
    if (GameManagerInventoryController* inventory = manager ? manager->InventoryController() : nullptr)
        inventory->ShowInventoryWindows();
}

} // namespace game::hud
