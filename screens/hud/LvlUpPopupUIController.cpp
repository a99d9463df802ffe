/*
 * Listens to LevelUp between Subscribe and Unsubscribe and plays the popup animation on each one.
 */
#include "screens/hud/LvlUpPopupUIController.h"

#include "platform/engine/GameObject.h"

namespace ui {

void LvlUpPopupUIController::Subscribe() {
    UIPanel::Subscribe();
    if (game::LvlUpPopupController* controller = GetController())
        levelUp_ = controller->LevelUp.Connect([this] { OnLevelUp(); });
}

void LvlUpPopupUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    levelUp_.Disconnect();
}

void LvlUpPopupUIController::OnLevelUp() {
    platform::Animator* popup = animator.Get();
    if (!popup) return;
    // The object goes active before the trigger is set, so the trigger goes to an animator whose
    // object is on.
    popup->GetGameObject().SetActive(true);
    popup->SetTrigger(triggerName);
}

} // namespace ui
