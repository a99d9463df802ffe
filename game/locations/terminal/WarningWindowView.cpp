/*
 * Ties the warning's button to the terminal's typewriter while the view is enabled.
 */
#include "game/locations/terminal/WarningWindowView.h"

#include "game/locations/terminal/PCLockController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void WarningWindowView::OnEnable() {
    if (platform::Button* clicked = button.Get()) clicked->onClick.AddListener({this, &WarningWindowView::OnButton});
}

void WarningWindowView::OnDisable() {
    // Takes off the same object and method pair that OnEnable added, so enabling again does not
    // leave two listeners.
    if (platform::Button* clicked = button.Get()) clicked->onClick.RemoveListener({this, &WarningWindowView::OnButton});
}

void WarningWindowView::OnButton() {
    if (platform::Button* clicked = button.Get()) clicked->GetGameObject().SetActive(false);
    if (platform::Button* next = nextButton.Get()) next->GetGameObject().SetActive(true);
    PCLockController* terminal = PCLockController::Instance();
    // The terminal runs the routine, not this view, so the typing does not hang on this view's own
    // routines.
    if (terminal && messageText.Get()) terminal->StartRoutine(terminal->CharWordShow(messageText, 0.05f));
}

} // namespace game
