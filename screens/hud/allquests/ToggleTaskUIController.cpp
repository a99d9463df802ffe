/*
 * Draws the toggle's new state first, then passes it to the task controller, if there is one.
 */
#include "screens/hud/allquests/ToggleTaskUIController.h"

#include "screens/hud/allquests/AllQuestControllers.h"

namespace game::hud {

void ToggleTaskUIController::ChangeToggle(bool on) {
    MainToggleView::ChangeToggle(on);
    if (TaskWindowController* controller = BoundOrRegistered<TaskWindowController>(*this)) controller->SetTabActive(on);
}

}  // namespace game::hud
