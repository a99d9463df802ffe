/*
 * Redraws the toggle through the base class, then hands the state to the quest window controller,
 * if found.
 */
#include "screens/hud/allquests/ToggleQuestUIController.h"

#include "screens/hud/allquests/AllQuestControllers.h"

namespace game::hud {

void ToggleQuestUIController::ChangeToggle(bool on) {
    MainToggleView::ChangeToggle(on);
    if (QuestUIWindowController* controller = BoundOrRegistered<QuestUIWindowController>(*this))
        controller->SetTabActive(on);
}

}  // namespace game::hud
