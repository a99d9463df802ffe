#pragma once
// The tab toggle of the Note tab: the journal opens or closes; the toggle shows only once a note was found.

#include "framework/views/IControllerHandler.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/allquests/MainToggleView.h"

namespace game::hud {

class ToggleNoteUIController : public MainToggleView, public framework::IControllerHandler<NoteController> {
    HF_TYPE_BODY(ToggleNoteUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<NoteController>(*this); }

    void ChangeToggle(bool on) override;

protected:
    void Subscribe() override;
};
HF_TYPE(ToggleNoteUIController, "Patterns.Scripts.AllQuestWindows.DailyTaskNoteWindow.NoteWindow.ToggleNoteUIController", HF_BASES(MainToggleView), .module = "Game")
HF_RECORD_DERIVED(ToggleNoteUIController, MainToggleView)

}  // namespace game::hud
