#pragma once
// The all-quest window's Note tab and the notes found. A note picked up on a
// location (NotePickedUpEvent on the bus) calls NoteFound, which counts it and
// opens the Note tab; the journal follows OnOpenWindow (with the count) and
// OnCloseWindow.
//
// Controller() is the live one, or null once it is destroyed.

#include <cstdint>

#include "framework/controllers/SceneController.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "game/progression/tutorial/allquests/NoteModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct NotePickedUpEvent;

class NoteController : public framework::SceneController<NoteModel> {
    HF_TYPE_BODY(NoteController)
public:
    ~NoteController() override;
    static NoteController* Controller();

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    std::int32_t CountNote() const;
    void SetTabActive(bool active);
    void NoteFound();

    platform::Event<std::int32_t> OnOpenWindow;
    platform::Event<> OnCloseWindow;

protected:
    void OnCreated() override;

private:
    void OnNotePickedUp(const NotePickedUpEvent&) { NoteFound(); }

    platform::WeakRef<AllQuestWindowsController> allQuestWindows_;
    bool subscribed_ = false;
};
HF_TYPE(NoteController, "Patterns.Scripts.AllQuestWindows.DailyTaskNoteWindow.NoteWindow.NoteController",
        HF_BASES(framework::SceneController<NoteModel>), .module = "Game")

}  // namespace game
