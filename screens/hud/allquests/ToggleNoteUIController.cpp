/*
 * Passes the note tab's state to the note controller and hides the toggle while there are no
 * notes.
 */
#include "screens/hud/allquests/ToggleNoteUIController.h"

#include "platform/engine/GameObject.h"
#include "screens/hud/allquests/AllQuestControllers.h"

namespace game::hud {

void ToggleNoteUIController::Subscribe() {
    MainToggleView::Subscribe();
    // The tab exists for the player once a note was found.
    const NoteController* controller = BoundOrRegistered<NoteController>(*this);
    // Checked only in Subscribe, so the count is not followed in between; no controller counts as
    // no notes.
    if (platform::Toggle* own = toggle.Get())
        own->GetGameObject().SetActive(controller && controller->CountNote() > 0);
}

void ToggleNoteUIController::ChangeToggle(bool on) {
    MainToggleView::ChangeToggle(on);
    if (NoteController* controller = BoundOrRegistered<NoteController>(*this)) controller->SetTabActive(on);
}

}  // namespace game::hud
